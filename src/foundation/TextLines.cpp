/*
 * Text helpers for reading line-based input: blank trimming, removing a UTF-8 byte order mark,
 * finding control characters in UTF-8 text, naming a character by its code, and splitting off one
 * line at a time.
 */
#include "foundation/TextLines.h"

#include <cstdio>

#include "foundation/Utf8.h"

namespace zentrova {

std::string_view trimBlanks(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    // On text shorter than three bytes, substr returns the shorter text, so the comparison simply
    // fails.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}

bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::optional<char32_t> firstControlCharacter(std::string_view text, bool tabIsText)
{
    for (std::size_t i = 0; i < text.size();) {
        if (const auto b = static_cast<unsigned char>(text[i]); b < 0x80) { // most text: no decoding
            if (isControlCharacter(b) && !(tabIsText && b == '\t'))
                return b;
            ++i;
            continue;
        }
        const Utf8Char next = decodeUtf8Char(text.substr(i));
        // A malformed byte is skipped alone and never reported; the scan picks up again at the
        // next byte.
        if (next.length == 0) {
            ++i;
            continue;
        }
        if (isControlCharacter(next.c) && !(tabIsText && next.c == U'\t'))
            return next.c;
        i += next.length;
    }
    return std::nullopt;
}

std::string characterCode(char32_t c)
{
    char code[16];
    // %04X pads to at least four digits: 0xB gives "U+000B", while 0x1F600 gives "U+1F600".
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

std::size_t lineEnd(std::string_view text, std::size_t& next)
{
    // One pass for either end: searching for each in turn would run past
    // every line of a file that has only the other.
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r')
        ++end;
    next = end;
    if (end < text.size())
        next += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
    return end;
}

} // namespace zentrova
