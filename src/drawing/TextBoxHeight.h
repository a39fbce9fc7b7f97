#pragma once

#include <string_view>

#include "drawing/DrawingContext.h"
#include "foundation/FontRecord.h"

namespace zentrova {

// The height in millimetres of a box that holds `text` word-wrapped to its
// width, laid out as text boxes and clue lists draw it: inside a border of
// `borderMm` and a margin of a fifth of the font height. `font` has its
// height in points, as items store it; `measure` supplies the metrics (its
// selected font is put back). A little spare room covers printers whose
// metrics run slightly wider than the measuring context's.
float textBoxHeightMm(DrawingContext& measure, std::string_view text, const FontSpec& font, float borderMm,
                      float widthMm);

// Where nothing else measures text (headless placing, fuzzing): each
// character 0.6 em wide, lines 1.2 em high; draws nothing.
class EstimatedTextMeasure : public DrawingContext {
public:
    Pen selectPen(const Pen& p) override { return p; }
    Brush selectBrush(const Brush& b) override { return b; }
    FontSpec selectFont(const FontSpec& f) override;
    void rectangle(const DeviceRect&) override {}
    void fillRect(const DeviceRect&, const Brush&) override {}
    void moveTo(DevicePoint) override {}
    void lineTo(DevicePoint) override {}
    void textOut(DevicePoint, std::string_view) override {}
    DeviceSize textExtent(std::string_view text) override;
    TextMetrics textMetrics() override;
    Colour setTextColour(Colour c) override { return c; }
    void setTransparentBackground(bool) override {}
    void clipTo(const DeviceRect&) override {}
    void save() override {}
    void restore() override {}

private:
    FontSpec font;
    long long em() const;
};

} // namespace zentrova
