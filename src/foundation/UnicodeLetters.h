#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// Whether the character may stand in a word square: a letter of any script,
// or a combining mark, which several scripts write their vowels with.
bool isWordCharacter(char32_t c);

// The simple (one character to one character) upper-case mapping of every
// script: "ä" becomes "Ä", "ς" becomes "Σ"; "ß" stays as it is.
char32_t upperCase(char32_t c);
std::u32string upperCase(std::u32string_view text);
// The simple lower-case mapping, the same way: "Ä" becomes "ä", "Σ" becomes "σ".
char32_t lowerCase(char32_t c);
// UTF-8 text mapped per character.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

} // namespace zentrova
