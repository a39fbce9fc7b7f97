#include "drawing/qt/FontMeasure.h"

#include <cmath>

#include "foundation/qt/FontMapping.h"

namespace zentrova {

namespace {
// As the painting context does: sixteenths of a logical unit keep fractional
// sizes, fewer for huge fonts to stay within font engine limits.
double fontUnitsFor(double em)
{
    constexpr double kUnits = 16.0;
    constexpr double kMaxPixels = 4096.0;
    return em * kUnits <= kMaxPixels ? kUnits : kMaxPixels / em;
}
} // namespace

FontMeasure::FontMeasure(const FontSpec& font)
    : font_(), units_(fontUnitsFor(emHeight(font)))
{
    font_ = mapFont(font, units_);
}

DeviceSize FontMeasure::extent(const QString& text) const
{
    const QFontMetricsF m(font_);
    return {int(std::lround(m.horizontalAdvance(text) / units_)), int(std::lround((m.ascent() + m.descent()) / units_))};
}

TextMetrics FontMeasure::metrics() const
{
    const QFontMetricsF m(font_);
    return {int(std::lround((m.ascent() + m.descent()) / units_)), int(std::lround(averageCharWidth(m) / units_))};
}

std::vector<int> FontMeasure::advances(const QString& text) const
{
    const QFontMetricsF m(font_);
    std::vector<int> out;
    out.reserve(std::size_t(text.size()));
    double position = 0;
    long placed = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        position += m.horizontalAdvance(text.mid(i, pair ? 2 : 1)) / units_;
        const long next = std::lround(position);
        out.push_back(int(next - placed));
        placed = next;
        if (pair) {
            out.push_back(0);
            ++i;
        }
    }
    return out;
}

} // namespace zentrova
