#include "output/PictureSizeLimit.h"

namespace zentrova {

std::optional<std::string> rasterSizeRefusal(const DeviceSize& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0)
        return "The page is too small to be drawn as a picture.";
    const long long area = static_cast<long long>(pixels.width) * pixels.height;
    if (pixels.width <= kMaxPictureSide && pixels.height <= kMaxPictureSide && area <= kMaxPicturePixels)
        return std::nullopt;
    return "The picture would be " + std::to_string(pixels.width) + " x " + std::to_string(pixels.height) +
           " pixels; a bitmap can have at most 32767 pixels a side and 200 million pixels in all.\n"
           "Make the page smaller in Page Setup, or export it as PDF, SVG or an enhanced metafile, "
           "which have no such limit.";
}

} // namespace zentrova
