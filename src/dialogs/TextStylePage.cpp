#include "dialogs/TextStylePage.h"

#include <limits>

namespace zentrova {

namespace {

// a × b ÷ c to the nearest integer, halves away from zero, saturated.
std::int32_t mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    std::int64_t num = a * b;
    bool negative = (num < 0) != (c < 0);
    std::int64_t n = num < 0 ? -num : num;
    std::int64_t d = c < 0 ? -c : c;
    std::int64_t q = (n + d / 2) / d;
    if (negative)
        q = -q;
    if (q > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (q < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(q);
}

} // namespace

std::int32_t pointsToScreenPixels(std::int32_t height, int pixelsPerInch)
{
    if (pixelsPerInch <= 0)
        return height;
    return mulDivRounded(height, pixelsPerInch, 72);
}

std::int32_t screenPixelsToPoints(std::int32_t height, int pixelsPerInch)
{
    if (pixelsPerInch <= 0)
        return height;
    return mulDivRounded(height, 72, pixelsPerInch);
}

void TextStylePage::loadControls()
{
    justificationChoice = justification >= 0 && justification <= 2 ? justification : -1;
}

FontSpec TextStylePage::fontForChooser(int pixelsPerInch) const
{
    FontSpec f = font;
    f.lfHeight = pointsToScreenPixels(f.lfHeight, pixelsPerInch);
    return f;
}

void TextStylePage::takeChosenFont(const FontSpec& chosen, int pixelsPerInch)
{
    font = chosen;
    font.lfHeight = screenPixelsToPoints(chosen.lfHeight, pixelsPerInch);
}

} // namespace zentrova
