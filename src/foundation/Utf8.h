#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// Puzzle cells hold one character each, so words and cell texts are handled as
// code points. Malformed bytes decode to U+FFFD, one per byte.
std::u32string decodeUtf8(std::string_view text);
// The character the text starts with and its length in bytes; a length of 0
// when the bytes there are not a well-formed character (overlong forms,
// surrogates and values past U+10FFFF included).
struct Utf8Char {
    char32_t c = 0;
    std::size_t length = 0;
};
Utf8Char decodeUtf8Char(std::string_view text);
void appendUtf8(std::string& out, char32_t c);
std::string encodeUtf8(char32_t c);
// The number of characters (code points) in the text, as decodeUtf8 counts them.
int characterCount(std::string_view text);
// Whether the bytes are well-formed UTF-8 text (a NUL is not text).
bool isUtf8(std::string_view text);

// Case mapping of the ASCII letters only, for names such as file extensions;
// every other character is unchanged.
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);

} // namespace zentrova
