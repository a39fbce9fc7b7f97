#pragma once

#include <QImage>

#include <optional>

#include "output/DibFile.h"

namespace zentrova {

// A device-independent bitmap of an image: 24 bits per pixel, no colour
// table, bottom row first. Only uncompressed bitmaps are made; any other
// compression, or a null image, gives nothing.
std::optional<Dib> bitmapToDib(const QImage& image, std::uint32_t compression = 0);

} // namespace zentrova
