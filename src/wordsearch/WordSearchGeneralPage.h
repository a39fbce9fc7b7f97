#pragma once

#include <string>

#include "dialogs/PuzzleGeneralPage.h"
#include "foundation/Translate.h"

namespace zentrova {

// The grid size, the difficulty, two display choices and the hidden message of a word search.
class WordSearchGeneralPage : public PuzzleGeneralPage {
public:
    static constexpr int kResource = 150;
    enum Choice : int { kEasy = 1023, kMedium = 1024, kHard = 1025, kLowerCase = 1022, kMessageEdit = 1027 };
    static constexpr const char* kDifficultyTexts[3] = {ZT_NOOP("WordSearchGeneralPage", "&Easy"),
                                                        ZT_NOOP("WordSearchGeneralPage", "&Medium"),
                                                        ZT_NOOP("WordSearchGeneralPage", "&Hard")};
    static constexpr const char* kDifficultyHelp =
        ZT_NOOP("WordSearchGeneralPage", "Select how difficult the puzzle should be. Difficult puzzles have more diagonal and reversed words.");
    static constexpr const char* kLowerCaseText = ZT_NOOP("WordSearchGeneralPage", "&Lower case");
    static constexpr const char* kLowerCaseHelp =
        ZT_NOOP("WordSearchGeneralPage", "Check this box to force the puzzle to use lower case characters, rather than upper case");
    static constexpr const char* kMessageLabel = ZT_NOOP("WordSearchGeneralPage", "Hidden me&ssage");
    static constexpr const char* kMessageHelp =
        ZT_NOOP("WordSearchGeneralPage", "Its letters fill the free squares row by row, for the pupils to read once every word is found");

    // The height is checked before the width.
    WordSearchGeneralPage() : PuzzleGeneralPage(kResource, 10, CheckedFirst::Height) {}

    int difficulty = 1;
    bool forcelowercase = false;
    std::string message;

    // The controls while the page is open.
    int difficultyChoice = -1; // the ticked radio button, -1 for none
    bool lowerCaseChecked = false;
    std::string messageText;

    void loadControls() override;
    void storeControls() override;
};

} // namespace zentrova
