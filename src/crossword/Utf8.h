#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// Answers, clues and grid letters are UTF-8; a crossword letter is one code point.
// Bytes that do not form a valid sequence each decode to U+FFFD, so no input
// can make a letter swallow its neighbours.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t codePoint);
// The number of letters (code points) in the text, as decodeUtf8 counts them.
int characterCount(std::string_view text);

} // namespace zentrova
