#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The binary crossword layout most solving programs read: a 52-byte header,
// the solution and the player's grid row by row, then NUL-terminated strings
// (title, author, copyright, the clues, notes) in the Windows Latin-1 code page.

namespace zentrova::puz {

inline constexpr std::size_t kHeaderSize = 0x34;
inline constexpr char kMagic[] = "ACROSS&DOWN"; // followed by a NUL on disk
inline constexpr std::size_t kMagicOffset = 0x02;
inline constexpr std::size_t kWidthOffset = 0x2C;
inline constexpr std::size_t kHeightOffset = 0x2D;
inline constexpr std::size_t kClueCountOffset = 0x2E;
inline constexpr std::size_t kScrambledOffset = 0x32;
inline constexpr char kBlock = '.';

// The format's running 16-bit checksum over a region.
std::uint16_t checksumRegion(std::string_view bytes, std::uint16_t seed);

// The strings after the grids.
struct PuzStrings {
    std::string title, author, copyright;
    std::vector<std::string> clues;
    std::string notes;
};

// The four checksums of a file's content: header (width..scrambled tag),
// solution, grid, strings; and the file checksum over all of them.
struct PuzChecksums {
    std::uint16_t header = 0, solution = 0, grid = 0, strings = 0, file = 0;
    // The eight masked bytes at 0x10..0x17, as the format hides them.
    std::uint8_t masked[8]{};
};
PuzChecksums computeChecksums(std::string_view header, std::string_view solution, std::string_view grid,
                              const PuzStrings& strings);

// UTF-8 to the code page; nothing when a character has no byte there.
std::optional<std::string> toCodePage(std::string_view utf8);
std::string fromCodePage(std::string_view bytes);

} // namespace zentrova::puz
