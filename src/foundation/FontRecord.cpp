/*
 * Fills, compares and builds the fixed-size font record. The face name is stored cut to a
 * character boundary and padded with zeros. Equality compares every numeric field and the name
 * only up to its terminator. The factory sets the shared Arial defaults over a zeroed record.
 */
#include "foundation/FontRecord.h"

#include <cstring>

namespace zentrova {

void FontSpec::setFaceName(const std::string& face)
{
    // 31 leaves at least one zero byte, so faceName() always finds a terminator. For a 33-byte
    // name whose bytes 30–32 are one three-byte character, face[31] is a continuation byte, so n
    // drops to 30 and that character is left out whole.
    std::size_t n = std::min<std::size_t>(face.size(), 31);
    // Back off to a character boundary so a multi-byte name is never cut mid-character.
    while (n > 0 && n < face.size() && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(lfFaceName, face.data(), n);
    std::memset(lfFaceName + n, 0, sizeof(lfFaceName) - n);
}

bool operator==(const FontSpec& a, const FontSpec& b)
{
    return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfEscapement == b.lfEscapement &&
           a.lfOrientation == b.lfOrientation && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
           a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut && a.lfCharSet == b.lfCharSet &&
           a.lfOutPrecision == b.lfOutPrecision && a.lfClipPrecision == b.lfClipPrecision &&
           a.lfQuality == b.lfQuality && a.lfPitchAndFamily == b.lfPitchAndFamily &&
           std::strncmp(a.lfFaceName, b.lfFaceName, sizeof(a.lfFaceName)) == 0;
}

FontSpec defaultArialFont(std::int32_t height, std::int32_t weight)
{
    FontSpec f;
    f.lfHeight = height;
    f.lfWeight = weight;
    f.lfOutPrecision = 4;
    f.lfClipPrecision = 0;
    f.lfQuality = 2;
    f.lfPitchAndFamily = 34;
    f.setFaceName("Arial");
    return f;
}

} // namespace zentrova
