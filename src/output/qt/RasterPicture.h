#pragma once

#include <QImage>

#include <optional>
#include <string>

#include "foundation/DeviceGeometry.h"

namespace zentrova {

// A white picture of `size` pixels recording `dpi` as its resolution; null
// when the memory for it cannot be had.
QImage whitePicture(const DeviceSize& size, double dpi);

// The picture, taken as opaque, as the bytes of a PNG file recording its
// resolution; nothing when it cannot be encoded.
std::optional<std::string> pngBytes(const QImage& image);

} // namespace zentrova
