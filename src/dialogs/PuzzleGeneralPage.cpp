#include "dialogs/PuzzleGeneralPage.h"

#include <utility>
#include <variant>

namespace zentrova {

PuzzleGeneralPage::PuzzleGeneralPage(int resource, int cells, CheckedFirst first)
    : CSAPrefsSubDlg(resource), charwidth(cells), charheight(cells), checkedFirst(first)
{
}

void PuzzleGeneralPage::loadControls()
{
    widthText = std::to_string(charwidth);
    heightText = std::to_string(charheight);
    autoFontChecked = autofont;
}

std::optional<Refusal> PuzzleGeneralPage::validate() const
{
    std::pair<const std::string*, int> fields[] = {{&widthText, kWidthEdit}, {&heightText, kHeightEdit}};
    if (checkedFirst == CheckedFirst::Height)
        std::swap(fields[0], fields[1]);
    for (auto [text, field] : fields) {
        auto parsed = parseIntField(*text, kMinCells, kMaxCells, field);
        if (auto* refusal = std::get_if<Refusal>(&parsed))
            return *refusal;
    }
    return std::nullopt;
}

void PuzzleGeneralPage::storeControls()
{
    auto w = parseIntField(widthText, kMinCells, kMaxCells, kWidthEdit);
    if (auto* value = std::get_if<int>(&w))
        charwidth = *value;
    auto h = parseIntField(heightText, kMinCells, kMaxCells, kHeightEdit);
    if (auto* value = std::get_if<int>(&h))
        charheight = *value;
    autofont = autoFontChecked;
}

} // namespace zentrova
