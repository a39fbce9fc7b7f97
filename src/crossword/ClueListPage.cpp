/*
 * Shows a model's words as text lines for a list control and writes edits back. loadControls
 * splits the words into across, down and unlisted vectors, sorts the first two by number and
 * builds one line per listed word, so a line index reaches its word through wordOfLine.
 * editSelected changes that word in place, and onOk puts all three vectors back into the model.
 */
#include "crossword/ClueListPage.h"

#include <algorithm>

#include "crossword/EditClueDialog.h"
#include "foundation/Translate.h"

namespace zentrova {

std::string clueListLine(const CrosswordWord& word)
{
    const std::string number = std::to_string(word.number), length = std::to_string(word.length);
    if (word.answer.empty())
        return withArgs(word.down ? ztr("ClueListPage", "%1 Down   %2 (%3)") : ztr("ClueListPage", "%1 Across %2 (%3)"),
                        {number, word.clue, length});
    return withArgs(word.down ? ztr("ClueListPage", "%1 Down   %2 (%3) = %4")
                              : ztr("ClueListPage", "%1 Across %2 (%3) = %4"),
                    {number, word.clue, length, word.answer});
}

void ClueListPage::loadControls()
{
    // Numbers are recomputed first, so the split and the sort use current numbers; a word numbered
    // 0 or below is kept but not listed.
    model.recompute();
    across.clear();
    down.clear();
    unlisted.clear();
    for (const CrosswordWord& w : model.words) {
        if (w.number <= 0)
            unlisted.push_back(w);
        else
            (w.down ? down : across).push_back(w);
    }
    auto byNumber = [](const CrosswordWord& a, const CrosswordWord& b) { return a.number < b.number; };
    // The stable sort keeps the model's order among words with equal numbers.
    std::stable_sort(across.begin(), across.end(), byNumber);
    std::stable_sort(down.begin(), down.end(), byNumber);
    lines.clear();
    for (const auto* list : {&across, &down})
        for (const CrosswordWord& w : *list)
            lines.push_back(clueListLine(w));
    selectedLine = -1;
}

CrosswordWord& ClueListPage::wordOfLine(int line)
{
    const std::size_t i = std::size_t(line);
    return i < across.size() ? across[i] : down[i - across.size()];
}

bool ClueListPage::editSelected()
{
    if (!editEnabled())
        return false;
    CrosswordWord& word = wordOfLine(selectedLine);
    if (!editClue(userInterface, word))
        return false;
    lines[std::size_t(selectedLine)] = clueListLine(word);
    return true;
}

void ClueListPage::onOk()
{
    std::vector<CrosswordWord> words = across;
    words.insert(words.end(), down.begin(), down.end());
    words.insert(words.end(), unlisted.begin(), unlisted.end());
    // The model's words end up in the order across, down, unlisted.
    model.words = std::move(words);
    model.recompute();
}

} // namespace zentrova
