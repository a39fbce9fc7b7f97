#include "crossword/WordLetters.h"

#include <locale.h>
#include <wctype.h>

#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// The C.UTF-8 locale carries full Unicode character classes and case maps, and
// using it explicitly leaves the program's own locale alone. Without it
// (another C library), ASCII rules stand in.
struct UnicodeClasses {
    locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    wctype_t combining = locale ? wctype_l("combining", locale) : 0;
};

const UnicodeClasses& classes()
{
    static const UnicodeClasses c;
    return c;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xFEFF || c == 0xA0; }
} // namespace

bool isLetter(char32_t c)
{
    const UnicodeClasses& u = classes();
    if (!u.locale)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return iswalpha_l(static_cast<wint_t>(c), u.locale) != 0;
}

bool isCombiningMark(char32_t c)
{
    const UnicodeClasses& u = classes();
    return u.combining && iswctype_l(static_cast<wint_t>(c), u.combining, u.locale) != 0;
}

char32_t upperLetter(char32_t c)
{
    const UnicodeClasses& u = classes();
    return u.locale ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), u.locale)) : asciiUpper(c);
}

std::u32string upperLetters(std::u32string_view word)
{
    std::u32string out(word);
    for (char32_t& c : out)
        c = upperLetter(c);
    return out;
}

std::optional<std::u32string> wordOfLetters(std::string_view line)
{
    std::u32string word = decodeUtf8(line);
    std::size_t first = 0, last = word.size();
    while (first < last && isSpace(word[first]))
        ++first;
    while (last > first && isSpace(word[last - 1]))
        --last;
    if (first == last || !isLetter(word[first]))
        return std::nullopt;
    word = word.substr(first, last - first);
    for (char32_t& c : word) {
        if (isLetter(c))
            c = upperLetter(c);
        else if (!isCombiningMark(c))
            return std::nullopt;
    }
    return word;
}

} // namespace zentrova
