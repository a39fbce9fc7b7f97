/*
 * Turns a Dib into the little-endian bytes of a Windows bitmap. dibBlock writes the 40-byte
 * information header, then the colour table as four-byte entries, then the pixel rows as given.
 * bitmapFileBytes puts the 14-byte file header in front of that block. The helpers emit the low
 * byte first, so the bytes are the same on any machine.
 */
#include "output/DibFile.h"

#include <cstdlib>

namespace zentrova {

namespace {
// Only the low 16 bits of v are written; put32 passes it each half in turn, low half first.
void put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
} // namespace

std::size_t dibRowBytes(std::int32_t width, int bitsPerPixel)
{
    // The absolute width lets a negative width still give a positive row size.
    const std::size_t bits = std::size_t(std::abs(width)) * std::size_t(bitsPerPixel);
    // Rounds the bits up to whole 32-bit words. For example, width 3 at 24 bits gives 72 bits, (72
    // + 31) / 32 = 3 words, so 12 bytes.
    return (bits + 31) / 32 * 4;
}

std::string dibBlock(const Dib& dib)
{
    std::string out;
    out.reserve(kBitmapInfoHeaderSize + 4 * dib.colourTable.size() + dib.pixels.size());
    put32(out, kBitmapInfoHeaderSize);
    put32(out, std::uint32_t(dib.width));
    put32(out, std::uint32_t(dib.height));
    put16(out, 1); // planes
    put16(out, dib.bitsPerPixel);
    put32(out, dib.compression);
    // The image size is taken from the pixel string's length, not worked out from width and
    // height.
    put32(out, std::uint32_t(dib.pixels.size()));
    put32(out, 0); // horizontal resolution
    put32(out, 0); // vertical resolution
    put32(out, 0); // colours used: all the depth allows
    put32(out, 0); // colours important: all
    for (std::uint32_t c : dib.colourTable) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>((c >> 8) & 0xFF));
        out.push_back(static_cast<char>((c >> 16) & 0xFF));
        out.push_back(0);
    }
    out += dib.pixels;
    return out;
}

std::string bitmapFileBytes(const Dib& dib)
{
    const std::string block = dibBlock(dib);
    std::string out;
    out.reserve(kBitmapFileHeaderSize + block.size());
    out += "BM";
    put32(out, std::uint32_t(kBitmapFileHeaderSize + block.size()));
    put16(out, 0);
    put16(out, 0);
    // The pixel offset is 14 + 40 + 4 per colour entry; a two-colour table gives 62.
    put32(out, std::uint32_t(kBitmapFileHeaderSize + kBitmapInfoHeaderSize + 4 * dib.colourTable.size()));
    out += block;
    return out;
}

} // namespace zentrova
