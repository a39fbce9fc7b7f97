#pragma once

#include <optional>
#include <string>

#include "dialogs/CSAPrefsSubDlg.h"

namespace zentrova {

// The grid size, the difficulty and two display choices of a word search.
class WordSearchGeneralPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 150;
    enum Control : int {
        kWidthEdit = 1002,
        kHeightEdit = 1003,
        kEasy = 1023,
        kMedium = 1024,
        kHard = 1025,
        kLowerCase = 1022,
        kAutoFont = 1026,
    };
    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 50;
    static constexpr const char* kWidthLabel = "&Width";
    static constexpr const char* kHeightLabel = "&Height";
    static constexpr const char* kSizeHelp = "Set the number of characters in the puzzle grid";
    static constexpr const char* kDifficultyTexts[3] = {"&Easy", "&Medium", "&Hard"};
    static constexpr const char* kDifficultyHelp =
        "Select how difficult the puzzle should be. Difficult puzzles have more diagonal and reversed words.";
    static constexpr const char* kLowerCaseText = "&Lower case";
    static constexpr const char* kLowerCaseHelp =
        "Check this box to force the puzzle to use lower case characters, rather than upper case";
    static constexpr const char* kAutoFontText = "&Automatic font size";
    static constexpr const char* kAutoFontHelp = "Set the font size automatically to match the size of the grid";

    WordSearchGeneralPage() : CSAPrefsSubDlg(kResource) {}

    int charwidth = 10;
    int charheight = 10;
    int difficulty = 1;
    bool forcelowercase = false;
    bool autofont = true;

    // The controls while the page is open.
    std::string widthText;
    std::string heightText;
    int difficultyChoice = -1; // the ticked radio button, -1 for none
    bool lowerCaseChecked = false;
    bool autoFontChecked = false;

    void loadControls() override;
    // The height is checked before the width.
    std::optional<Refusal> validate() const override;
    void storeControls() override;
};

} // namespace zentrova
