#pragma once

#include <cstdint>
#include <string>

namespace zentrova {

// A font record with the fields, widths and meanings of the classic logical font.
// Negative height: character (em) height; positive: cell height.
struct FontSpec {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[32] = {};

    std::string faceName() const { return std::string(lfFaceName); }
    // Copies at most 31 bytes, never splitting a UTF-8 sequence.
    void setFaceName(const std::string& face);

    friend bool operator==(const FontSpec& a, const FontSpec& b);
};

enum FontWeight : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

// The item fonts' common defaults: Arial, TrueType precision, proof quality,
// variable-pitch Swiss family.
FontSpec defaultArialFont(std::int32_t height, std::int32_t weight = 0);

} // namespace zentrova
