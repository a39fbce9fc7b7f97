/*
 * Classifies and upper-cases the letters of word lists. ASCII follows fixed rules; past ASCII, a
 * C.UTF-8 locale created once on first use supplies letter classes, the "combining" class and
 * upper-case maps. Without that locale no code point past ASCII is a letter or mark, and
 * upper-casing falls back to asciiUpper. readWordOfLetters trims the line, takes a fast path when
 * every byte is ASCII, and otherwise decodes, trims again and accepts letters each optionally
 * followed by combining marks.
 */
#include "crossword/WordLetters.h"

#include <algorithm>
#include <locale.h>
#include <wctype.h>

#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// The C.UTF-8 locale carries full Unicode character classes and case maps, and
// using it explicitly leaves the program's own locale alone. Without it
// (another C library), ASCII rules stand in.
struct UnicodeClasses {
    // newlocale gives a null locale_t when the locale is not available.
    locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    // The combining class is looked up only with a locale; 0 means none, and isCombiningMark is
    // then false.
    wctype_t combining = locale ? wctype_l("combining", locale) : 0;
};

const UnicodeClasses& classes()
{
    // Built on first call, once even when called from several threads; the locale is kept for the
    // program's life.
    static const UnicodeClasses c;
    return c;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xFEFF || c == 0xA0; }
bool isAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
} // namespace

bool isLetter(char32_t c)
{
    if (c < 0x80)
        return isAsciiLetter(c);
    const UnicodeClasses& u = classes();
    // With no locale every code point past ASCII fails.
    return u.locale && iswalpha_l(static_cast<wint_t>(c), u.locale) != 0;
}

bool isCombiningMark(char32_t c)
{
    if (c < 0x80)
        return false;
    const UnicodeClasses& u = classes();
    // A nonzero class implies the locale it came from exists.
    return u.combining && iswctype_l(static_cast<wint_t>(c), u.combining, u.locale) != 0;
}

char32_t upperLetter(char32_t c)
{
    if (c < 0x80)
        return asciiUpper(c);
    const UnicodeClasses& u = classes();
    // towupper_l leaves code points without an upper-case form unchanged.
    return u.locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), u.locale)) : asciiUpper(c);
}

std::u32string upperLetters(std::u32string_view word)
{
    std::u32string out(word);
    for (char32_t& c : out)
        c = upperLetter(c);
    return out;
}

bool readWordOfLetters(std::string_view line, std::u32string& word)
{
    std::size_t first = 0, last = line.size();
    // Tabs, spaces and a trailing carriage return go first, so both paths see the bare word.
    while (first < last && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    while (last > first && (line[last - 1] == ' ' || line[last - 1] == '\t' || line[last - 1] == '\r'))
        --last;
    line = line.substr(first, last - first);
    word.clear();
    // Most lines of most lists are ASCII: no decoding, no table.
    if (std::all_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // "cat\r" gives "CAT"; "don't" stops at the apostrophe and is refused.
        for (char c : line) {
            if (!isAsciiLetter(char32_t(c)))
                return false;
            word.push_back(asciiUpper(char32_t(c)));
        }
        return !word.empty();
    }
    std::u32string decoded = decodeUtf8(line);
    std::size_t from = 0, to = decoded.size();
    // A second trim for blanks past ASCII, which the byte trim did not know.
    while (from < to && isSpace(decoded[from]))
        ++from;
    while (to > from && isSpace(decoded[to - 1]))
        --to;
    // A word must begin with a letter: an empty line or a leading mark is refused.
    if (from == to || !isLetter(decoded[from]))
        return false;
    for (std::size_t i = from; i < to; ++i) {
        const char32_t c = decoded[i];
        if (isLetter(c))
            word.push_back(upperLetter(c));
        else if (isCombiningMark(c))
            word.push_back(c);
        else
            return false;
    }
    // Always non-empty here, since the first code point was checked as a letter.
    return true;
}

std::optional<std::u32string> wordOfLetters(std::string_view line)
{
    std::u32string word;
    if (!readWordOfLetters(line, word))
        return std::nullopt;
    return word;
}

} // namespace zentrova
