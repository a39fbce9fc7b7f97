#include "wordsearch/WordsPage.h"

#include <algorithm>

#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/Collation.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {

// Simple case folding for the scripts a word list is likely to hold: ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic capitals map to small letters.
char32_t foldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    // Latin Extended-A: capital and small letters alternate.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c % 2 == 0 ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return c % 2 == 1 ? c + 1 : c;
    if (c == 0x178)
        return 0xFF;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

std::u32string folded(const std::string& text)
{
    std::u32string s = decodeUtf8(text);
    for (char32_t& c : s)
        c = foldCase(c);
    return s;
}

// Line 0 is a single word.
std::string controlCharacterMessage(char32_t c, int line)
{
    if (line > 0)
        return withArgs(ztr("WordsPage", "Line %1 of the pasted words holds the control character %2, which a puzzle "
                                         "cannot keep. Remove it and add the word again."),
                        {std::to_string(line), characterCode(c)});
    return withArgs(ztr("WordsPage", "The word holds the control character %1, which a puzzle cannot keep. Remove it "
                                     "and add the word again."),
                    {characterCode(c)});
}

} // namespace

bool wordLessIgnoringCase(const std::string& a, const std::string& b) { return Collation::user().less(a, b); }

bool wordEqualIgnoringCase(const std::string& a, const std::string& b) { return folded(a) == folded(b); }

void WordsPage::loadControls()
{
    list.clear();
    for (const PlacedWord& w : words)
        list.push_back(w.text);
    std::stable_sort(list.begin(), list.end(), wordLessIgnoringCase);
    edit.clear();
    selected = -1;
    canAdd = canRemove = false;
    changed = false;
}

void WordsPage::storeControls()
{
    // Only a list the user changed is taken from the page; otherwise the
    // caller's words stay as they came.
    if (!changed)
        return;
    words.clear();
    for (const std::string& entry : list)
        words.push_back(PlacedWord{entry});
}

void WordsPage::setWordText(std::string text)
{
    edit = std::move(text);
    canAdd = !edit.empty();
}

std::optional<Refusal> WordsPage::addWord()
{
    // A pasted list arrives as one text: each line is a word of its own,
    // without the blanks a copied column brings along. Lines already listed
    // stay in the field for the refusal to point at.
    const bool pastedList = edit.find_first_of("\r\n") != std::string::npos;
    std::string refusedLines;
    std::optional<Refusal> refusal;
    forEachLine(edit, [&](std::string_view line, int number) {
        const std::string word(pastedList ? trimBlanks(line) : line);
        if (word.empty())
            return;
        // A saved document could not carry it: the grid would come back garbled.
        if (const std::optional<char32_t> control = firstControlCharacter(word)) {
            refusedLines += (refusedLines.empty() ? "" : "\n") + word;
            if (!refusal)
                refusal = Refusal{controlCharacterMessage(*control, pastedList ? number : 0), kWordEdit};
            return;
        }
        for (const std::string& entry : list) {
            if (wordEqualIgnoringCase(entry, word)) {
                refusedLines += (refusedLines.empty() ? "" : "\n") + word;
                return;
            }
        }
        const auto at = std::upper_bound(list.begin(), list.end(), word, wordLessIgnoringCase);
        // The selection follows its entry, as a list box keeps it.
        if (selected >= 0 && at - list.begin() <= selected)
            ++selected;
        list.insert(at, word);
        changed = true;
    });
    edit = std::move(refusedLines);
    canAdd = !edit.empty();
    if (canAdd && !refusal)
        refusal = Refusal{ztr("WordsPage", kDuplicateMessage), kWordEdit};
    return refusal;
}

void WordsPage::removeWord()
{
    if (selected >= 0 && selected < int(list.size())) {
        list.erase(list.begin() + selected);
        changed = true;
    }
    selected = -1;
    canRemove = false;
}

void WordsPage::selectEntry(int index)
{
    selected = index >= 0 && index < int(list.size()) ? index : -1;
    canRemove = selected >= 0;
}

} // namespace zentrova
