#pragma once

#include <optional>
#include <string>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"

namespace zentrova {

// The General page of a puzzle grid: its size in squares and whether the
// letters follow the square size. A kind adds choices of its own.
class PuzzleGeneralPage : public CSAPrefsSubDlg {
public:
    enum Control : int { kWidthEdit = 1002, kHeightEdit = 1003, kAutoFontCheck = 1026 };
    static constexpr const char* kWidthLabel = ZT_NOOP("PuzzleGeneralPage", "&Width");
    static constexpr const char* kHeightLabel = ZT_NOOP("PuzzleGeneralPage", "&Height");
    static constexpr const char* kSizeHelp = ZT_NOOP("PuzzleGeneralPage", "Set the number of characters in the puzzle grid");
    static constexpr const char* kAutoFontText = ZT_NOOP("PuzzleGeneralPage", "&Automatic font size");
    static constexpr const char* kAutoFontHelp = ZT_NOOP("PuzzleGeneralPage", "Set the font size automatically to match the size of the grid");
    static constexpr int kMinCells = 1;
    static constexpr int kMaxCells = 50;

    int charwidth;
    int charheight;
    bool autofont = true;

    // The controls while the page is open.
    std::string widthText;
    std::string heightText;
    bool autoFontChecked = false;

    void loadControls() override;
    std::optional<Refusal> validate() const override;
    void storeControls() override;

protected:
    // The size field whose refusal comes first when both are wrong.
    enum class CheckedFirst { Width, Height };
    PuzzleGeneralPage(int resource, int cells, CheckedFirst first);

private:
    CheckedFirst checkedFirst;
};

} // namespace zentrova
