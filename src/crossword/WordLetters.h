#pragma once

#include <optional>
#include <string_view>

namespace zentrova {

// Letters of every script, as the C.UTF-8 character classes know them. A word
// of letters starts with a letter; the combining marks that some scripts write
// on their letters (vowel signs, viramas, accents) may follow one.
bool isLetter(char32_t c);
bool isCombiningMark(char32_t c);
// The code point's upper-case form (one code point for one, so lengths keep).
char32_t upperLetter(char32_t c);
std::u32string upperLetters(std::u32string_view word);

// The line as a word of letters, upper-cased, with the white space around it
// removed; nothing when it holds anything but letters (digits, an apostrophe,
// a hyphen, a space inside) or nothing at all.
std::optional<std::u32string> wordOfLetters(std::string_view line);
// The same into `word`, whose storage is reused; false for no word.
bool readWordOfLetters(std::string_view line, std::u32string& word);

} // namespace zentrova
