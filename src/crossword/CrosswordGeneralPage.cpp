#include "crossword/CrosswordGeneralPage.h"

#include <utility>
#include <variant>

namespace zentrova {

void CrosswordGeneralPage::loadControls()
{
    widthText = std::to_string(charwidth);
    heightText = std::to_string(charheight);
    autofontChecked = autofont;
}

std::optional<Refusal> CrosswordGeneralPage::validate() const
{
    for (auto [text, field] : {std::pair{&widthText, int(kWidthEdit)}, std::pair{&heightText, int(kHeightEdit)}}) {
        auto parsed = parseIntField(*text, kMinCells, kMaxCells, field);
        if (auto* refusal = std::get_if<Refusal>(&parsed))
            return *refusal;
    }
    return std::nullopt;
}

void CrosswordGeneralPage::storeControls()
{
    auto w = parseIntField(widthText, kMinCells, kMaxCells, kWidthEdit);
    if (auto* value = std::get_if<int>(&w))
        charwidth = *value;
    auto h = parseIntField(heightText, kMinCells, kMaxCells, kHeightEdit);
    if (auto* value = std::get_if<int>(&h))
        charheight = *value;
    autofont = autofontChecked;
}

} // namespace zentrova
