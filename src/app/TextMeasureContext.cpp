#include "app/TextMeasureContext.h"

namespace zentrova {

namespace {
// Fine enough that rounding to pixels does not change line breaks.
constexpr double kMeasureDpi = 600.0;
} // namespace

TextMeasureContext::TextMeasureContext()
{
    image.setDotsPerMeterX(int(kMeasureDpi / 0.0254));
    image.setDotsPerMeterY(int(kMeasureDpi / 0.0254));
    painter.begin(&image);
    dc = std::make_unique<QPainterContext>(painter, kMeasureDpi);
}

} // namespace zentrova
