#include "output/qt/RasterPicture.h"

#include <QBuffer>

#include <cmath>

namespace zentrova {

QImage whitePicture(const DeviceSize& size, double dpi)
{
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

std::optional<std::string> pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace zentrova
