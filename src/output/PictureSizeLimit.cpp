/*
 * Decides whether a raster picture of a given pixel size can be made, and returns a translated
 * reason when it cannot.
 */
#include "output/PictureSizeLimit.h"

#include "foundation/Translate.h"

namespace zentrova {

std::optional<std::string> rasterSizeRefusal(const DeviceSize& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0)
        return ztr("PictureSizeLimit", "The page is too small to be drawn as a picture.");
    // long long keeps 32767 × 32767 from overflowing int. A 20000 × 20000 picture passes the side
    // limit but is refused for its 400 million pixels.
    const long long area = static_cast<long long>(pixels.width) * pixels.height;
    if (pixels.width <= kMaxPictureSide && pixels.height <= kMaxPictureSide && area <= kMaxPicturePixels)
        return std::nullopt;
    return withArgs(ztr("PictureSizeLimit", "The picture would be %1 x %2 pixels; a bitmap can have at most 32767 "
                                            "pixels a side and 200 million pixels in all.\nMake the page smaller in "
                                            "Page Setup, or export it as PDF, SVG or an enhanced metafile, which have "
                                            "no such limit."),
                    {std::to_string(pixels.width), std::to_string(pixels.height)});
}

} // namespace zentrova
