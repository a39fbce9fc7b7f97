#pragma once

#include <cstdint>

namespace zentrova {

// 0x00BBGGRR, the layout stored in files.
using Colour = std::uint32_t;

inline constexpr Colour rgb(int r, int g, int b)
{
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
inline constexpr int redOf(Colour c) { return int(c & 0xFF); }
inline constexpr int greenOf(Colour c) { return int((c >> 8) & 0xFF); }
inline constexpr int blueOf(Colour c) { return int((c >> 16) & 0xFF); }

inline constexpr Colour kBlack = 0;
inline constexpr Colour kWhite = 16777215;

} // namespace zentrova
