/*
 * Converts between UTF-8 bytes and code points. decodeUtf8Char strictly reads one character.
 * decodeUtf8 walks text with it and puts U+FFFD for each byte it refuses. appendUtf8 writes a code
 * point back, replacing what it cannot encode. Counting and checking build on this pair, and the
 * ASCII case helpers change only A–Z and a–z.
 */
#include "foundation/Utf8.h"

#include <algorithm>

namespace zentrova {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }
} // namespace

Utf8Char decodeUtf8Char(std::string_view s)
{
    if (s.empty())
        return {};
    const auto b0 = static_cast<unsigned char>(s[0]);
    std::size_t len = 0;
    char32_t c = 0;
    char32_t min = 0;
    // The lead byte sets the length and its payload bits. A continuation byte or a byte of 0xF8 or
    // above matches no branch, so len stays 0 and decoding fails.
    if (b0 < 0x80) {
        len = 1;
        c = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        c = b0 & 0x1F;
        // min is the smallest value that needs this length; anything below it is an overlong form.
        // C0 80 decodes to 0, which is less than 0x80, and is refused.
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        c = b0 & 0x07;
        min = 0x10000;
    }
    // Checking the length refuses a character cut off at the end of the text.
    bool ok = len != 0 && len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        ok = isContinuation(b);
        // Each continuation adds six bits. E2 82 AC gives (2 << 12) | (2 << 6) | 0x2C = 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
        ok = false;
    return ok ? Utf8Char{c, len} : Utf8Char{};
}

std::u32string decodeUtf8(std::string_view s)
{
    std::u32string out;
    // Each character takes at least one byte, so the byte count bounds the character count.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const Utf8Char next = decodeUtf8Char(s.substr(i));
        if (next.length != 0) {
            out.push_back(next.c);
            i += next.length;
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    // NUL is replaced too, so the output never holds a zero byte.
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = kReplacement;
    // Below 0x80 takes one byte, below 0x800 two, below 0x10000 three, else four. For example,
    // 0xE9 gives C3 A9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(char32_t c)
{
    std::string s;
    appendUtf8(s, c);
    return s;
}

std::string asciiUpper(std::string_view text)
{
    std::string out(text);
    // Every byte of a multi-byte UTF-8 character is 0x80 or above, so those bytes are never
    // altered.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return out;
}

std::string asciiLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    return out;
}

int characterCount(std::string_view text)
{
    // Text is measured a piece at a time while it is wrapped: ASCII, the usual case, needs no decoding.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return static_cast<int>(text.size());
    // Each malformed byte counts as one character, the U+FFFD it decodes to.
    return static_cast<int>(decodeUtf8(text).size());
}

bool isUtf8(std::string_view text)
{
    // Decoding replaces each malformed byte, and encoding refuses NUL, so only
    // text that is already clean survives the round trip unchanged.
    std::string again;
    again.reserve(text.size());
    for (char32_t c : decodeUtf8(text))
        appendUtf8(again, c);
    return again == text;
}

} // namespace zentrova
