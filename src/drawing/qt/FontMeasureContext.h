#pragma once

#include "drawing/TextBoxHeight.h"
#include "drawing/qt/FontMeasure.h"

namespace zentrova {

// Measures text with the screen's font metrics and draws nothing: what the
// core uses to size boxes for their text (an imported puzzle's clue lists).
class FontMeasureContext : public EstimatedTextMeasure {
public:
    FontSpec selectFont(const FontSpec& font) override;
    DeviceSize textExtent(std::string_view text) override;
    TextMetrics textMetrics() override { return measure.metrics(); }

private:
    FontSpec font;
    FontMeasure measure;
};

} // namespace zentrova
