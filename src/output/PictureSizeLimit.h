#pragma once

#include <optional>
#include <string>

#include "foundation/DeviceGeometry.h"

namespace zentrova {

// Raster pictures (bitmap files, PNG, the clipboard's bitmap) are held whole
// in memory: beyond these a page would take gigabytes and minutes to draw.
inline constexpr int kMaxPictureSide = 32767;
inline constexpr long long kMaxPicturePixels = 200'000'000;

// Why a raster picture of `pixels` cannot be made, telling the user how to get
// a smaller one; nothing when it can.
std::optional<std::string> rasterSizeRefusal(const DeviceSize& pixels);

// Vector pictures hold no pixels; only their coordinates must stay in range.
inline bool usableVectorSize(const DeviceSize& pixels)
{
    return pixels.width > 0 && pixels.height > 0 && pixels.width <= kMaxPictureSide && pixels.height <= kMaxPictureSide;
}

} // namespace zentrova
