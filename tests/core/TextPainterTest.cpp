#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "drawing/TextPainter.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using test::DrawCall;
using test::RecordingContext;

namespace {

struct Line {
    std::string text;
    DevicePoint at;
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Line& l)
    {
        return os << '"' << l.text << "\" at (" << l.at.x << ", " << l.at.y << ')';
    }
};

// Characters are 5 units wide and lines 10 high.
std::vector<Line> draw(std::string_view text, int flags, DeviceRect rect = {0, 100, 40, 0}, int length = -2)
{
    RecordingContext dc;
    dc.font.lfHeight = -10;
    TextPainter painter;
    EXPECT_EQ(painter.drawTextBlock(dc, text, length == -2 ? int(text.size()) : length, rect, flags), 1);
    std::vector<Line> lines;
    for (const DrawCall& c : dc.ofKind(DrawCall::TextOut))
        lines.push_back({c.text, c.point});
    return lines;
}

std::vector<std::string> texts(const std::vector<Line>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        out.push_back(l.text);
    return out;
}

bool validUtf8(const std::string& s)
{
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

} // namespace

TEST(TextPainter, AlignsEachLineHorizontally)
{
    struct Case { const char* text; DeviceRect rect; int flags; int x; };
    const Case cases[] = {
        {"ab", {0, 100, 20, 0}, DT_LEFT, 0},
        {"ab", {0, 100, 20, 0}, DT_CENTER, 5},
        {"ab", {0, 100, 20, 0}, DT_RIGHT, 10},
        {"ab", {0, 100, 20, 0}, DT_RIGHT | DT_CENTER, 10},
        {"a", {10, 100, 14, 0}, DT_CENTER, 10}, // (4 - 5) / 2 truncates to 0
        {"ab", {10, 100, 17, 0}, DT_CENTER, 9}, // (7 - 10) / 2 truncates to -1
        {"abc", {0, 100, 20, 0}, DT_CENTER | DT_NOPREFIX, 2},
    };
    for (const auto& c : cases) {
        const auto lines = draw(c.text, c.flags, c.rect);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].at, (DevicePoint{c.x, 100})) << c.text << " flags " << c.flags;
    }
}

TEST(TextPainter, BreaksAtLineBreaksWithoutWrapping)
{
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\n\rcd", {"ab", "cd"}},
        {"ab\r\rcd", {"ab", "", "cd"}},
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"ab\r\n", {"ab"}},
        {"\ncd", {"", "cd"}},
        {"a long line that does not wrap", {"a long line that does not wrap"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(draw(c.text, DT_LEFT)), c.lines) << c.text;

    // An empty line takes a line's height.
    EXPECT_EQ(draw("ab\r\rcd", DT_CENTER),
              (std::vector<Line>{{"ab", {15, 100}}, {"", {17, 90}}, {"cd", {15, 80}}}));
}

TEST(TextPainter, WrapsAtSpacesWithinTheWidth)
{
    // 40 units hold eight characters.
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"one two three", {"one two", "three"}},
        {"one   two three", {"one", "two", "three"}},
        {"one two    three", {"one two", "three"}},
        {"extraordinarily long", {"extraordinarily", "long"}},
        {"  ab cd", {"  ab cd"}},
        {"  abcd efgh", {"  abcd", "efgh"}},
        {"ab\r\ncd", {"ab", "cd"}},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}},
        {"ab\n", {"ab"}},
        {"ab   ", {"ab   "}}, // trailing spaces of the text stay
        {"      ", {"      "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(texts(draw(c.text, DT_WORDBREAK)), c.lines) << c.text;

    // A word wider than the rectangle starts at the left and runs past the edge.
    EXPECT_EQ(draw("extraordinarily long", DT_WORDBREAK | DT_CENTER),
              (std::vector<Line>{{"extraordinarily", {-17, 100}}, {"long", {10, 90}}}));
}

TEST(TextPainter, SingleLineKeepsBreaksAndDrawsNothingForNoText)
{
    EXPECT_EQ(texts(draw("ab\r\ncd ef gh ij", DT_SINGLELINE | DT_WORDBREAK)),
              (std::vector<std::string>{"ab\r\ncd ef gh ij"}));
    EXPECT_TRUE(draw("", DT_SINGLELINE).empty());
}

TEST(TextPainter, LengthLimitsTheTextAndNeverSplitsACharacter)
{
    EXPECT_EQ(texts(draw("abcdef", DT_LEFT, {0, 100, 40, 0}, 3)), (std::vector<std::string>{"abc"}));
    // "é" is two bytes: a length ending between them drops it.
    EXPECT_EQ(texts(draw("a\xC3\xA9z", DT_LEFT, {0, 100, 40, 0}, 2)), (std::vector<std::string>{"a"}));
    EXPECT_EQ(texts(draw("ab", DT_LEFT, {0, 100, 40, 0}, 99)), (std::vector<std::string>{"ab"}));
    // The text ends at a NUL; wrapping used to loop on it forever.
    EXPECT_EQ(texts(draw(std::string_view("ab\0cd ef", 8), DT_WORDBREAK)), (std::vector<std::string>{"ab"}));

    // Multi-byte words wrap whole and are measured in characters.
    const auto lines = draw("h\xC3\xA9llo w\xC3\xB6rld \xE6\x97\xA5\xE6\x9C\xAC", DT_WORDBREAK, {0, 100, 30, 0});
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"h\xC3\xA9llo", "w\xC3\xB6rld", "\xE6\x97\xA5\xE6\x9C\xAC"}));
    for (const auto& l : lines)
        EXPECT_TRUE(validUtf8(l.text)) << l;
}

TEST(TextPainter, AbsurdRectanglesSaturateInsteadOfOverflowing)
{
    const DeviceRect huge{INT_MIN + 1, INT_MIN + 5, INT_MAX, INT_MIN};
    for (int flags : {DT_CENTER | DT_WORDBREAK, int(DT_RIGHT)}) {
        const std::vector<Line> lines = draw("ab\r\ncd", flags, huge);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].at.y, INT_MIN) << "the second line stops at the bottom of the range";
    }
}

// A pasted word list in one wide box: wrapping measures each line a few
// times, not once per word, so the bytes measured stay a small multiple of
// the text's length.
TEST(TextPainter, WrappingALongTextMeasuresNearLinearly)
{
    struct CountingContext : RecordingContext {
        long long measuredBytes = 0;
        DeviceSize textExtent(std::string_view text) override
        {
            measuredBytes += static_cast<long long>(text.size());
            return RecordingContext::textExtent(text);
        }
    };
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += (i % 7 == 0 ? "elephant " : "ox ");
    text.pop_back();
    CountingContext dc;
    dc.font.lfHeight = -10;
    // 5 units a character: 8,000 characters to a line.
    TextPainter().drawTextBlock(dc, text, {0, 0, 40000, -1000000}, DT_WORDBREAK);

    const std::vector<DrawCall> lines = dc.ofKind(DrawCall::TextOut);
    ASSERT_GT(lines.size(), 30u);
    std::string joined;
    for (const DrawCall& c : lines) {
        EXPECT_LE(c.text.size(), 8000u);
        joined += c.text + ' ';
    }
    EXPECT_TRUE(joined == text + ' ') << "every word once, in order, one space at each break";
    // Each line fits the width, and adding its next word would not.
    EXPECT_GT(lines[0].text.size() + 9, 8000u);
    // Lines of one text hold alike numbers of words, so each line's search
    // starts where the last one ended: about two measurements of a line.
    EXPECT_LT(dc.measuredBytes, 8LL * static_cast<long long>(text.size()));
}
