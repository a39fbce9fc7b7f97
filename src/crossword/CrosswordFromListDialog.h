#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/AnswerList.h"
#include "crossword/CrosswordFromList.h"
#include "crossword/CrosswordModel.h"
#include "foundation/Translate.h"

namespace zentrova {

// "Crossword from Word List": a list of answers and clues, laid out again as
// it is typed, the preview showing the crossword OK takes.
class CrosswordFromListDialog {
public:
    static constexpr const char* kTitle = ZT_NOOP("CrosswordFromListDialog", "Crossword from Word List");
    static constexpr const char* kListLabel =
        ZT_NOOP("CrosswordFromListDialog",
                "&Answers and clues, one a line (answer, then a tab or \":\", then the clue):");
    static constexpr const char* kOpenText = ZT_NOOP("CrosswordFromListDialog", "&Open...");
    static constexpr const char* kShuffleText = ZT_NOOP("CrosswordFromListDialog", "&Shuffle");
    static constexpr const char* kBlocksText = ZT_NOOP("CrosswordFromListDialog", "Empty squares as black &blocks");
    static constexpr const char* kTitleLabel =
        ZT_NOOP("CrosswordFromListDialog", "&Title over the crossword (none when empty):");
    static constexpr const char* kFileFilter =
        ZT_NOOP("CrosswordFromListDialog", "Word lists (*.txt *.csv);;All files (*)");

    // The grid is laid out in the shape that suits `page` with its clues
    // (see layOutForPage): by default an A4 page less a 10 mm margin. The
    // clue lists are measured with their headings in `language`, the
    // document's.
    explicit CrosswordFromListDialog(std::string text = {}, const CrosswordGroupSpace& page = defaultPage(),
                                     std::string language = interfaceLanguage());
    static CrosswordGroupSpace defaultPage();

    // The list as it stands; every change lays the crossword out again.
    void setText(std::string text);
    const std::string& text() const { return listText; }
    void setBlocks(bool blocks);
    bool blocks() const { return emptyAsBlocks; }
    // A line printed over the crossword; none when empty. Asked for only
    // where a new crossword is placed.
    bool asksTitle = false;
    void setTitle(std::string text) { titleText = std::move(text); }
    const std::string& title() const { return titleText; }
    // Another layout of the same list, from the next seed.
    void shuffle();
    std::uint32_t seed() const { return layoutSeed; }

    // Takes the list held by a file's bytes (text or CSV, by the name); a file
    // that cannot be read leaves the text as it was and says why. True when
    // the text was taken.
    bool openFile(std::string_view bytes, std::string_view name);

    // Whether the text is a list that lays out (some answers may be left out).
    bool valid() const { return entries.has_value(); }
    // What is wrong with the list, or which answers found no place; empty when all is well.
    const std::string& message() const { return problem; }
    // The crossword OK takes: the preview's grid, words, numbers and clues.
    const CrosswordModel& crossword() const { return result; }
    // True when the list lays out; OK is refused otherwise.
    bool pressOk() const { return valid(); }

private:
    void layOut();

    std::string listText;
    std::string titleText;
    CrosswordGroupSpace page;
    std::string language;
    bool emptyAsBlocks = false;
    std::uint32_t layoutSeed = 1;
    std::optional<std::vector<AnswerEntry>> entries;
    std::string problem;
    CrosswordModel result;
};

} // namespace zentrova
