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

} // namespace zentrova
