#pragma once

#include <optional>
#include <string>

#include "dialogs/CSAPrefsSubDlg.h"

namespace zentrova {

// The grid's size in squares and whether the letters follow the square size.
class CrosswordGeneralPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 155;
    enum Control : int { kWidthEdit = 1002, kHeightEdit = 1003, kAutofontCheck = 1026 };
    static constexpr const char* kWidthLabel = "&Width";
    static constexpr const char* kHeightLabel = "&Height";
    static constexpr const char* kSizeHelp = "Set the number of characters in the puzzle grid";
    static constexpr const char* kAutofontText = "&Automatic font size";
    static constexpr const char* kAutofontHelp = "Set the font size automatically to match the size of the grid";
    static constexpr int kMinCells = 1;
    static constexpr int kMaxCells = 50;

    CrosswordGeneralPage() : CSAPrefsSubDlg(kResource) {}

    int charwidth = 7;
    int charheight = 7;
    bool autofont = true;

    std::string widthText;
    std::string heightText;
    bool autofontChecked = false;

    void loadControls() override;
    std::optional<Refusal> validate() const override;
    void storeControls() override;
};

} // namespace zentrova
