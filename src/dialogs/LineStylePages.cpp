#include "dialogs/LineStylePages.h"

namespace zentrova {

void LineControls::load(int shown, float width)
{
    shownChecked = shown != 0;
    widthText = formatShortFloat(width);
}

std::optional<Refusal> LineControls::validate() const
{
    auto parsed = parseFloatField(widthText, kMinLineWidth, kMaxLineWidth, kWidthEdit);
    if (auto* refusal = std::get_if<Refusal>(&parsed))
        return *refusal;
    return std::nullopt;
}

void LineControls::store(int& shown, float& width) const
{
    shown = shownChecked ? 1 : 0;
    auto parsed = parseFloatField(widthText, kMinLineWidth, kMaxLineWidth, kWidthEdit);
    if (auto* value = std::get_if<float>(&parsed))
        width = *value;
}

} // namespace zentrova
