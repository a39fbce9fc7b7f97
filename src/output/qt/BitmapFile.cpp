/*
 * Turns a QImage into the uncompressed 24-bit device-independent bitmap layout, with rows stored
 * bottom first.
 */
#include "output/qt/BitmapFile.h"

namespace zentrova {

std::optional<Dib> bitmapToDib(const QImage& image, std::uint32_t compression)
{
    if (compression != 0 || image.isNull())
        return std::nullopt;
    // Converting to RGB32 gives one QRgb word per pixel to read from, whatever the source format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return std::nullopt;
    Dib dib;
    dib.width = rgb.width();
    dib.height = rgb.height();
    dib.bitsPerPixel = 24;
    const std::size_t stride = dibRowBytes(dib.width, dib.bitsPerPixel);
    // Each row is padded to dibRowBytes, and the buffer starts zero-filled, so the padding bytes
    // are zero.
    dib.pixels.assign(stride * std::size_t(dib.height), '\0');
    for (int y = 0; y < dib.height; ++y) {
        // DIB row y comes from image row height-1-y, so the bottom row is first. Each pixel is
        // written as blue, green, red.
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(dib.height - 1 - y));
        char* out = dib.pixels.data() + stride * std::size_t(y);
        for (int x = 0; x < dib.width; ++x) {
            *out++ = static_cast<char>(qBlue(line[x]));
            *out++ = static_cast<char>(qGreen(line[x]));
            *out++ = static_cast<char>(qRed(line[x]));
        }
    }
    return dib;
}

} // namespace zentrova
