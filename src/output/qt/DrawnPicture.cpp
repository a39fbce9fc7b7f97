/*
 * Runs one drawing callback through QPainterContext into either a white raster image or an SVG
 * generator, so both outputs share the same drawing code.
 */
#include "output/qt/DrawnPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "drawing/qt/QPainterContext.h"
#include "output/qt/RasterPicture.h"

namespace zentrova {

QImage drawnImage(const DeviceSize& size, double dpi, QPointF origin, const PictureDrawing& draw)
{
    QImage image = whitePicture(size, dpi);
    if (image.isNull())
        return image;
    QPainter painter(&image);
    {
        QPainterContext dc(painter, dpi, origin);
        draw(dc);
    }
    painter.end();
    return image;
}

std::optional<std::string> drawnSvg(const DeviceSize& hundredthsMm, int frameDpi, double dpi, QPointF origin,
                                    const QString& title, const PictureDrawing& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    if (!title.isEmpty())
        generator.setTitle(title);
    generator.setResolution(frameDpi);
    // At 254 dpi, a frame 21000 x 29700 hundredths of a millimetre states 2100 x 2970, which is
    // tenths of a millimetre. The qint64 keeps the product from overflowing int.
    generator.setSize(QSize(int(hundredthsMm.width * qint64(frameDpi) / 2540),
                            int(hundredthsMm.height * qint64(frameDpi) / 2540)));
    // The view box is in drawing pixels at dpi, so the pixel drawing is scaled to fill the stated
    // frame.
    generator.setViewBox(QRectF(0, 0, hundredthsMm.width * dpi / 2540.0, hundredthsMm.height * dpi / 2540.0));
    QPainter painter;
    if (!painter.begin(&generator))
        return std::nullopt;
    {
        QPainterContext dc(painter, dpi, origin);
        draw(dc);
    }
    if (!painter.end())
        return std::nullopt;
    return byteString(bytes);
}

// Copies exactly size() bytes, so NUL bytes inside the data are kept.
std::string byteString(const QByteArray& bytes) { return std::string(bytes.constData(), std::size_t(bytes.size())); }

} // namespace zentrova
