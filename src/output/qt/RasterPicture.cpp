/*
 * Makes the white RGB pictures that pages are drawn onto, and turns a drawn picture into PNG
 * bytes; both keep the resolution as dots per metre.
 */
#include "output/qt/RasterPicture.h"

#include <cmath>

#include "output/PngFile.h"

namespace zentrova {

QImage whitePicture(const DeviceSize& size, double dpi)
{
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    // An inch is 0.0254 m, so 96 dpi gives 96 / 0.0254 ≈ 3779.5, which rounds to 3780.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

std::optional<std::string> pngBytes(const QImage& image)
{
    // The conversion hands the encoder one known 32-bit layout, whatever format the picture came
    // in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return std::nullopt;
    return pngFileBytes({rgb.width(), rgb.height(), std::size_t(rgb.bytesPerLine()), rgb.constBits(),
                         rgb.dotsPerMeterX(), rgb.dotsPerMeterY()});
}

} // namespace zentrova
