#include "crossword/CrosswordFromList.h"

#include <algorithm>
#include <optional>

#include "crossword/XWordClue.h"
#include "foundation/Translate.h"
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

std::pair<std::string, std::string> clueListTexts(const CrosswordModel& crossword, std::string_view language)
{
    std::vector<CrosswordWord> across, down;
    for (const CrosswordWord& w : crossword.words)
        if (w.number > 0)
            (w.down ? down : across).push_back(w);
    const auto byNumber = [](const CrosswordWord& a, const CrosswordWord& b) { return a.number < b.number; };
    std::stable_sort(across.begin(), across.end(), byNumber);
    std::stable_sort(down.begin(), down.end(), byNumber);
    return {clueListText(clueListHeading(language, false), across),
            clueListText(clueListHeading(language, true), down)};
}

CrosswordLayout layOutForPage(const std::vector<AnswerEntry>& entries, CrosswordLayoutOptions options,
                              DrawingContext& measure, const CrosswordGroupSpace& space, std::string_view language,
                              const CrosswordClueStyle& style)
{
    // Before the layout numbers them, the clues are guessed half across and
    // half down, numbered in turn: near enough to size the lists.
    std::vector<CrosswordWord> guessed[2];
    for (std::size_t i = 0; i < entries.size(); ++i)
        guessed[i % 2].push_back({entries[i].clue, entries[i].letters, 0, 0, characterCount(entries[i].letters),
                                  i % 2 == 1, int(i) + 1});
    const GridRoomShapes shapes =
        gridRoomShapes(measure, clueListText(clueListHeading(language, false), guessed[0]),
                       clueListText(clueListHeading(language, true), guessed[1]), style, space);
    options.timeLimit /= 2;
    std::optional<CrosswordLayout> best;
    CrosswordGroupLayout bestGroup;
    for (const double aspect : {shapes.underLists, shapes.besideLists}) {
        options.aspect = aspect;
        CrosswordLayout layout = layOutAnswers(entries, options);
        const CrosswordModel crossword = crosswordFromLayout(entries, layout);
        const auto [across, down] = clueListTexts(crossword, language);
        const CrosswordGroupLayout group =
            fitCrosswordGroup(measure, crossword.columns(), crossword.rows(), across, down, style, space);
        if (!best || layout.placedCount() > best->placedCount() ||
            (layout.placedCount() == best->placedCount() &&
             betterGroupLayout(group, crossword.columns(), bestGroup, best->width))) {
            best = std::move(layout);
            bestGroup = group;
        }
    }
    return *best;
}

namespace {
// "\"CAT\" (line 1), \"DOG\" (line 3)"
std::string namedWithLines(const std::vector<AnswerEntry>& entries, const std::vector<int>& which)
{
    std::string text;
    for (const int i : which) {
        const AnswerEntry& e = entries[std::size_t(i)];
        text += (text.empty() ? "" : ", ") +
                withArgs(ztr("CrosswordFromList", "\"%1\" (line %2)"), {e.answer, std::to_string(e.line)});
    }
    return text;
}
} // namespace

std::string unplacedMessage(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout)
{
    std::vector<int> unconnected, pastLimit;
    for (const int i : layout.unplaced())
        if (std::size_t(i) < entries.size())
            (layout.placements[std::size_t(i)].pastSizeLimit ? pastLimit : unconnected).push_back(i);
    std::string text;
    if (!unconnected.empty())
        text = withArgs(unconnected.size() == 1
                            ? ztr("CrosswordFromList", "This answer could not be connected to the others: %1.")
                            : ztr("CrosswordFromList", "These answers could not be connected to the others: %1."),
                        {namedWithLines(entries, unconnected)});
    if (!pastLimit.empty()) {
        text += (text.empty() ? "" : " ") +
                withArgs(pastLimit.size() == 1 ? ztr("CrosswordFromList", "This answer was left out because the grid "
                                                                          "would pass the %1 × %1 limit: %2.")
                                               : ztr("CrosswordFromList", "These answers were left out because the "
                                                                          "grid would pass the %1 × %1 limit: %2."),
                         {std::to_string(layout.maxSide), namedWithLines(entries, pastLimit)});
    }
    return text;
}

} // namespace zentrova
