#include "crossword/CrosswordFromList.h"

#include <algorithm>

#include "foundation/Utf8.h"

namespace zentrova {

CrosswordLayout layOutAnswers(const std::vector<AnswerEntry>& entries, const CrosswordLayoutOptions& options)
{
    std::vector<std::string> letters;
    letters.reserve(entries.size());
    for (const AnswerEntry& e : entries)
        letters.push_back(e.letters);
    return layOutCrossword(letters, options);
}

CrosswordModel crosswordFromLayout(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout,
                                   EmptySquares empty)
{
    CrosswordModel m;
    m.charwidth = std::clamp(layout.width, 1, kMaxCrosswordCells);
    m.charheight = std::clamp(layout.height, 1, kMaxCrosswordCells);
    m.words.clear();
    const std::size_t n = std::min(entries.size(), layout.placements.size());
    for (std::size_t i = 0; i < n; ++i) {
        const CrosswordPlacement& p = layout.placements[i];
        if (p.placed)
            m.words.push_back({entries[i].clue, entries[i].letters, p.x, p.y, characterCount(entries[i].letters),
                               p.down, 0});
    }
    m.recompute();
    for (int x = 0; x < m.columns(); ++x)
        for (int y = 0; y < m.rows(); ++y)
            m.inPuzzle[std::size_t(x)][std::size_t(y)] = empty == EmptySquares::Blocks || m.inWord[std::size_t(x)][std::size_t(y)];
    std::stable_sort(m.words.begin(), m.words.end(), [](const CrosswordWord& a, const CrosswordWord& b) {
        return a.down != b.down ? b.down : a.number < b.number;
    });
    return m;
}

std::string unplacedMessage(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout)
{
    const std::vector<int> left = layout.unplaced();
    if (left.empty())
        return {};
    std::string text = left.size() == 1 ? "This answer could not be connected to the others: "
                                        : "These answers could not be connected to the others: ";
    bool first = true;
    for (const int i : left) {
        if (std::size_t(i) >= entries.size())
            continue;
        const AnswerEntry& e = entries[std::size_t(i)];
        text += (first ? "\"" : ", \"") + e.answer + "\" (line " + std::to_string(e.line) + ")";
        first = false;
    }
    return text + ".";
}

} // namespace zentrova
