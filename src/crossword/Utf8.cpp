/*
 * Converts between UTF-8 and code points. decodeOne reads a lead byte for the sequence length and
 * payload bits, adds 6 bits from each continuation byte, and returns U+FFFD for overlong forms,
 * surrogates and values past U+10FFFF. A rejected sequence consumes only its lead byte, so the
 * bytes after it are decoded afresh. decodeUtf8 and characterCount both step through decodeOne, so
 * their counts always agree.
 */
#include "crossword/Utf8.h"

namespace zentrova {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at text[i], advancing i past it.
char32_t decodeOne(std::string_view text, std::size_t& i)
{
    // The caller keeps i below text.size().
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte, or a lead of 0xF8 or above, is replaced on its own.
        return kReplacement;
    }
    std::size_t j = i;
    for (int k = 0; k < extra; ++k, ++j) {
        if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80)
            return kReplacement;
        // For "é", C3 A9: cp starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 would give 0, below 0x80.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    // i moves past the continuation bytes only once the whole sequence is accepted.
    i = j;
    return cp;
}
} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string out;
    // Each code point takes at least one byte, so the byte count bounds the result.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(decodeOne(text, i));
    return out;
}

std::string encodeUtf8(char32_t cp)
{
    // Values that cannot be encoded come out as the 3-byte replacement.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    std::string out;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

int characterCount(std::string_view text)
{
    int n = 0;
    // n grows once per decoded sequence, so each invalid byte counts as one letter.
    for (std::size_t i = 0; i < text.size(); ++n)
        decodeOne(text, i);
    return n;
}

} // namespace zentrova
