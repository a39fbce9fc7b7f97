#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// PNG files of opaque pictures, written byte for byte over zlib.

namespace zentrova {

// Rows of 32-bit pixels 0xAARRGGBB in the machine's byte order, the alpha
// byte ignored: the layout of an opaque 32-bit raster image.
struct OpaqueRows {
    int width = 0;
    int height = 0;
    std::size_t stride = 0; // bytes from one row's start to the next
    const unsigned char* top = nullptr;
    // Recorded so viewers and printers show the picture at its size; 0: none.
    int dotsPerMetreX = 0;
    int dotsPerMetreY = 0;
};

// The pixels as a PNG file that decodes to exactly these colours, in the
// smallest layout that holds them: a palette of 1, 2 or 4 bits a pixel for up
// to 16 colours, grey when every pixel is grey, an 8-bit palette for up to 256
// colours, RGB otherwise. Nothing for an empty picture or when zlib fails.
std::optional<std::string> pngFileBytes(const OpaqueRows& rows);

} // namespace zentrova
