#include "foundation/UnicodeLetters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace zentrova {

namespace {

struct LetterRange {
    char32_t first, last;
};

struct UpperRun {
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

char32_t upperCase(char32_t c)
{
    if (c < 0x80)
        return c >= U'a' && c <= U'z' ? c - 32 : c;
    // The last run starting at or before c.
    const auto* it = std::upper_bound(std::begin(kUpperRuns), std::end(kUpperRuns), c,
                                      [](char32_t v, const UpperRun& r) { return v < r.first; });
    if (it == std::begin(kUpperRuns))
        return c;
    --it;
    if (c > it->last || (c - it->first) % static_cast<char32_t>(it->stride) != 0)
        return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + it->delta);
}

std::u32string upperCase(std::u32string_view text)
{
    std::u32string out(text);
    for (char32_t& c : out)
        c = upperCase(c);
    return out;
}

} // namespace zentrova
