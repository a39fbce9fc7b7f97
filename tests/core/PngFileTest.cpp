#include <gtest/gtest.h>

#include <png.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/ObjectPicture.h"
#include "output/PngFile.h"

using namespace zentrova;

namespace {

// A picture in the layout of a 32-bit raster image, rows padded past their
// pixels and alpha bytes left as noise, as the encoder must ignore both.
struct Picture {
    Picture(int w, int h, const std::function<std::uint32_t(int, int)>& colour) : width(w), height(h)
    {
        stride = std::size_t(w) * 4 + 12;
        bytes.assign(stride * std::size_t(h), 0xA5);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t pixel = (colour(x, y) & 0xFFFFFFu) | std::uint32_t((x * 7 + y) & 0xFF) << 24;
                std::memcpy(bytes.data() + stride * std::size_t(y) + std::size_t(x) * 4, &pixel, 4);
            }
    }
    std::uint32_t colourAt(int x, int y) const
    {
        std::uint32_t pixel;
        std::memcpy(&pixel, bytes.data() + stride * std::size_t(y) + std::size_t(x) * 4, 4);
        return pixel & 0xFFFFFFu;
    }
    OpaqueRows rows(int dpmX = 0, int dpmY = 0) const { return {width, height, stride, bytes.data(), dpmX, dpmY}; }

    int width;
    int height;
    std::size_t stride;
    std::vector<unsigned char> bytes;
};

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    std::string error;
};

// Read back by libpng, which checks every CRC and the zlib stream.
Decoded decode(const std::string& png)
{
    Decoded out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        out.error = image.message;
        return out;
    }
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        out.error = image.message;
        return out;
    }
    out.width = int(image.width);
    out.height = int(image.height);
    return out;
}

// The first pixel that differs, or "" when all are the same.
std::string firstDifference(const Picture& picture, const Decoded& decoded)
{
    if (decoded.width != picture.width || decoded.height != picture.height)
        return "size " + std::to_string(decoded.width) + " x " + std::to_string(decoded.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned char* p = decoded.rgb.data() + (std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 3;
            const std::uint32_t got = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
            if (got != picture.colourAt(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

unsigned char bitDepth(const std::string& png) { return static_cast<unsigned char>(png[24]); }
unsigned char colourType(const std::string& png) { return static_cast<unsigned char>(png[25]); }

// A chunk's data by its type; "" when the file has none.
std::string chunk(const std::string& png, const std::string& type)
{
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = std::size_t(static_cast<unsigned char>(png[at])) << 24 |
                                   std::size_t(static_cast<unsigned char>(png[at + 1])) << 16 |
                                   std::size_t(static_cast<unsigned char>(png[at + 2])) << 8 |
                                   std::size_t(static_cast<unsigned char>(png[at + 3]));
        if (png.compare(at + 4, 4, type) == 0)
            return png.substr(at + 8, length);
        at += 12 + length;
    }
    return "";
}

std::uint32_t noise(int x, int y)
{
    std::uint32_t v = std::uint32_t(x) * 2654435761u ^ std::uint32_t(y) * 2246822519u;
    v ^= v >> 15;
    return v * 2654435761u;
}

} // namespace

TEST(PngFile, DecodesToTheSamePixelsInTheSmallestLayoutThatHoldsThem)
{
    struct Case {
        const char* what;
        int width, height;
        std::function<std::uint32_t(int, int)> colour;
        unsigned char colourType, bitDepth;
    };
    const Case cases[] = {
        {"a blank page", 794, 1123, [](int, int) { return 0xFFFFFFu; }, 3, 1},
        {"one pixel", 1, 1, [](int, int) { return 0x123456u; }, 3, 1},
        {"black text on white with a grey edge",
         301, 200, [](int x, int y) { return (x / 3 + y / 5) % 9 == 0 ? 0x000000u : (x + y) % 17 == 0 ? 0x7F7F7Fu : 0xFFFFFFu; }, 3, 2},
        {"a grid with coloured squares", 303, 203,
         [](int x, int y) {
             const std::uint32_t fills[] = {0xFFEE00u, 0xFFFFFFu, 0xE03020u, 0x2040C0u};
             return x % 20 == 0 || y % 20 == 0 ? 0x000000u : fills[(x / 20 + y / 20) % 4];
         },
         3, 4},
        {"text smoothed in 40 greys",
         299, 101, [](int x, int y) { return (x * 3 + y) % 40 * 0x060606u + (x + y) % 2 * 0x010101u; }, 0, 8},
        {"256 colours, the most a palette holds",
         256, 3, [](int x, int y) { return std::uint32_t((x + y) % 256) << 16 | 0x40u; }, 3, 8},
        {"257 colours", 257, 2, [](int x, int) { return x < 256 ? std::uint32_t(x) << 16 : 0x00FF00u; }, 2, 8},
        {"noise, compressed past one data chunk", 700, 700, noise, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture picture(c.width, c.height, c.colour);
        const std::optional<std::string> png = pngFileBytes(picture.rows());
        ASSERT_TRUE(png);
        const Decoded decoded = decode(*png);
        ASSERT_EQ(decoded.error, "");
        EXPECT_EQ(firstDifference(picture, decoded), "");
        EXPECT_EQ(colourType(*png), c.colourType);
        EXPECT_EQ(bitDepth(*png), c.bitDepth);
    }
}

TEST(PngFile, RecordsTheResolutionAndCarriesADocument)
{
    const Picture picture(40, 30, [](int x, int) { return x < 20 ? 0xFF0000u : 0x0000FFu; });
    const std::optional<std::string> png = pngFileBytes(picture.rows(3780, 3780));
    ASSERT_TRUE(png);
    // 96 pixels per inch, in pixels per metre.
    EXPECT_EQ(chunk(*png, "pHYs"), std::string("\0\0\x0e\xc4\0\0\x0e\xc4\x01", 9));
    EXPECT_EQ(chunk(*pngFileBytes(picture.rows()), "pHYs"), "");

    const std::optional<std::string> object = object_picture::embedInPng(*png, "<zentrova/>");
    ASSERT_TRUE(object);
    EXPECT_EQ(decode(*object).error, "");
    EXPECT_EQ(object_picture::documentTextOf(*object), "<zentrova/>");
}

TEST(PngFile, EmptyPicturesHaveNoFile)
{
    const Picture picture(4, 4, [](int, int) { return 0u; });
    for (OpaqueRows rows : {OpaqueRows{0, 4, 16, picture.bytes.data()}, OpaqueRows{4, 0, 16, picture.bytes.data()},
                            OpaqueRows{4, 4, 16, nullptr}, OpaqueRows{4, 4, 15, picture.bytes.data()}})
        EXPECT_FALSE(pngFileBytes(rows)) << rows.width << " x " << rows.height << ", stride " << rows.stride;
}
