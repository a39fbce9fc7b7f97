#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The Windows bitmap file layout, written byte for byte. All integers are
// little-endian whatever the machine.

namespace zentrova {

// A device-independent bitmap: the fields of its information header, its
// colour table and its pixel rows, bottom row first, each padded to 4 bytes.
struct Dib {
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: bottom-up rows
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> colourTable; // 0x00RRGGBB, stored as blue, green, red, 0
    std::string pixels;
};

inline constexpr std::size_t kBitmapFileHeaderSize = 14;
inline constexpr std::size_t kBitmapInfoHeaderSize = 40;

// Bytes per pixel row, padded to a multiple of 4.
std::size_t dibRowBytes(std::int32_t width, int bitsPerPixel);

// The information header, the colour table and the pixels.
std::string dibBlock(const Dib& dib);

// A whole bitmap file: the 14-byte file header, then the block.
std::string bitmapFileBytes(const Dib& dib);

} // namespace zentrova
