#include "drawing/qt/FontMeasureContext.h"

namespace zentrova {

FontSpec FontMeasureContext::selectFont(const FontSpec& f)
{
    const FontSpec old = font;
    font = f;
    measure = FontMeasure(font);
    return old;
}

DeviceSize FontMeasureContext::textExtent(std::string_view text)
{
    return measure.extent(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

} // namespace zentrova
