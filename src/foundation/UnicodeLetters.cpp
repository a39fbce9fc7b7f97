/*
 * Answers letter and case questions from sorted range tables in the included data file. Word
 * characters are found by binary search over closed ranges. Case is mapped by finding the run that
 * starts at or before a character and adding its delta when the character falls on the run's
 * stride. ASCII is mapped directly. UTF-8 text is decoded, mapped per character and re-encoded.
 */
#include "foundation/UnicodeLetters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "foundation/Utf8.h"

namespace zentrova {

namespace {

// A closed range; the table must be ordered by last for the lower_bound in isWordCharacter to find
// the right range.
struct LetterRange {
    char32_t first, last;
};

// first, first + stride, … up to last map to c + delta, and the characters between them stay. A
// run with first 0x100, stride 2 and delta 1 maps 0x102 to 0x103 and leaves 0x103 unchanged.
struct CaseRun {
    char32_t first, last;
    std::int32_t delta;
    std::int32_t stride;
};

#include "foundation/UnicodeLetterData.inc"

} // namespace

bool isWordCharacter(char32_t c)
{
    // The first range whose end is not before c.
    const auto* it = std::lower_bound(std::begin(kWordCharacters), std::end(kWordCharacters), c,
                                      [](const LetterRange& r, char32_t v) { return r.last < v; });
    return it != std::end(kWordCharacters) && it->first <= c;
}

namespace {
// The mapping of c by the last run starting at or before it, or c itself.
template <std::size_t N>
char32_t mapped(const CaseRun (&runs)[N], char32_t c)
{
    const auto* it = std::upper_bound(std::begin(runs), std::end(runs), c,
                                      [](char32_t v, const CaseRun& r) { return v < r.first; });
    // c lies before every run, so no mapping applies.
    if (it == std::begin(runs))
        return c;
    --it;
    // The run found may have ended before c; a gap between runs leaves c unchanged.
    if (c > it->last || (c - it->first) % static_cast<char32_t>(it->stride) != 0)
        return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + it->delta);
}
} // namespace

char32_t upperCase(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z' ? c - 32 : c;
    return mapped(kUpperRuns, c);
}

char32_t lowerCase(char32_t c)
{
    if (c < 0x80)
        return c >= U'A' && c <= U'Z' ? c + 32 : c;
    return mapped(kLowerRuns, c);
}

std::u32string upperCase(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t& c : out)
        c = upperCase(c);
    return out;
}

namespace {
template <class Map>
std::string mappedText(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    // Malformed bytes come back as U+FFFD, one each, and a NUL also becomes U+FFFD, so the output
    // can differ from the input in more than case.
    for (char32_t c : decodeUtf8(text))
        appendUtf8(out, map(c));
    return out;
}
} // namespace

std::string upperCase(std::string_view text)
{
    return mappedText(text, [](char32_t c) { return upperCase(c); });
}

std::string lowerCase(std::string_view text)
{
    return mappedText(text, [](char32_t c) { return lowerCase(c); });
}

} // namespace zentrova
