#include "drawing/TextBoxHeight.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawing/TextPainter.h"
#include "foundation/Utf8.h"
#include "foundation/ViewTransform.h"

namespace zentrova {

namespace {
// Lets TextPainter lay a text out against another context's metrics and
// keeps where its last line went: nothing is drawn.
class TextHeightProbe : public EstimatedTextMeasure {
public:
    explicit TextHeightProbe(DrawingContext& inner) : inner(inner) {}
    FontSpec selectFont(const FontSpec& f) override { return inner.selectFont(f); }
    void textOut(DevicePoint p, std::string_view text) override
    {
        lastY = p.y;
        lastText = text;
    }
    DeviceSize textExtent(std::string_view text) override { return inner.textExtent(text); }
    TextMetrics textMetrics() override { return inner.textMetrics(); }

    std::optional<int> lastY;
    std::string lastText;

private:
    DrawingContext& inner;
};

constexpr int kSlackUnits = 10; // 1 mm across and down
constexpr int kNoRoom = 1 << 24;
} // namespace

float textBoxHeightMm(DrawingContext& measure, std::string_view text, const FontSpec& font, float borderMm,
                      float widthMm)
{
    const ViewTransform t;
    FontSpec scaled = font;
    scaled.lfHeight = deviceFontHeight(t, float(font.lfHeight));
    const int margin = t.toDeviceLength(borderMm) + (std::abs(scaled.lfHeight) + 4) / 5;
    const int textWidth = t.toDeviceLength(widthMm) - 2 * margin - kSlackUnits;
    int height = kNoRoom;
    if (textWidth > 0) {
        ScopedFont selected(measure, scaled);
        TextHeightProbe probe(measure);
        TextPainter().drawTextBlock(probe, text, DeviceRect{0, 0, textWidth, -kNoRoom}, DT_WORDBREAK | DT_NOPREFIX);
        height = 0;
        if (probe.lastY) {
            const std::string_view last = probe.lastText.empty() ? std::string_view(" ") : probe.lastText;
            height = -*probe.lastY + measure.textExtent(last).height;
        }
        // A line's worth in a hundred lines, for the printer's rounding.
        height += height / 100 + kSlackUnits;
    }
    return t.fromDeviceLength(height + 2 * margin);
}

FontSpec EstimatedTextMeasure::selectFont(const FontSpec& f)
{
    const FontSpec old = font;
    font = f;
    return old;
}

long long EstimatedTextMeasure::em() const { return std::max<long long>(1, std::llabs(font.lfHeight)); }

DeviceSize EstimatedTextMeasure::textExtent(std::string_view text)
{
    const long long chars = characterCount(text);
    return {clampToInt((chars * em() * 6 + 9) / 10), clampToInt((em() * 12 + 9) / 10)};
}

TextMetrics EstimatedTextMeasure::textMetrics()
{
    return {clampToInt((em() * 12 + 9) / 10), clampToInt((em() * 6 + 9) / 10)};
}

} // namespace zentrova
