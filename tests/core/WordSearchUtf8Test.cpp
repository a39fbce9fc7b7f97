/*
 * Checks the UTF-8 helpers: decoding gives one U+FFFD per byte of any malformed sequence, encoding
 * round-trips one- to four-byte characters and never yields a NUL, and the case helpers change
 * only ASCII letters.
 */
#include <gtest/gtest.h>

#include "foundation/Utf8.h"

using namespace zentrova;

TEST(WordSearchUtf8, DecodesCharactersAndReplacesMalformedBytesOneByOne)
{
    // Each bad byte is replaced on its own, so the four-byte sequence past the last code point
    // expects four replacement characters, not one.
    const struct {
        const char* name;
        std::string bytes;
        std::u32string chars;
    } cases[] = {
        {"ascii", "CAT", U"CAT"},
        {"two, three and four bytes", "ß中😀", U"ß中😀"},
        {"truncated sequence", "a\xC3", U"a\uFFFD"},
        {"stray continuation", "\x80z", U"\uFFFDz"},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"beyond the last code point", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeUtf8(c.bytes), c.chars);
    }
    std::string round;
    for (char32_t ch : std::u32string(U"aß中😀"))
        appendUtf8(round, ch);
    EXPECT_EQ(round, "aß中😀");
    EXPECT_EQ(encodeUtf8(0), "\uFFFD"); // never a NUL inside text
    EXPECT_EQ(asciiUpper("straße"), "STRAßE");
    EXPECT_EQ(asciiLower("ÉCOLE"), "École");
}
