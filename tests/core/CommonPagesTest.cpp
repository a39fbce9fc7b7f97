/*
 * Tests shared dialog helpers. parseFloatField and parseIntField turn field text into a value or
 * into a Refusal that carries a message and the control id. formatShortFloat writes floats
 * briefly. TextStylePage converts font heights between points and screen pixels at a given
 * pixels-per-inch, and TextPage converts line endings between stored text and the editor.
 */
#include <gtest/gtest.h>

#include "dialogs/FieldExchange.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "foundation/Length.h"

using namespace zentrova;

namespace {

// One input to the width field: whether it is accepted, the value expected if so, and the refusal
// message if not.
struct FloatCase {
    const char* text;
    bool accepted;
    float value;
    const char* message;
};

TEST(FieldExchange, WidthFieldAcceptsNumbersFromATenThousandthToAThousand)
{
    const char* notNumber = "Please enter a number.";
    const char* outOfRange = "Please enter a number between 0.0001 and 1000.";
    // Both bounds are inclusive, so 0.0001 and 1000 pass. Surrounding blanks, a plus sign and
    // exponents are accepted. Commas, units, nan, inf and hex count as not a number, while
    // out-of-range or overflowing values such as 1e400 get the range message.
    const FloatCase cases[] = {
        {"1000", true, 1000.0f, ""},        {"0.0001", true, 0.0001f, ""},  {" 2.5\t", true, 2.5f, ""},
        {"+3", true, 3.0f, ""},             {"1e2", true, 100.0f, ""},      {"0", false, 0, outOfRange},
        {"-1", false, 0, outOfRange},       {"1000.5", false, 0, outOfRange}, {"1e400", false, 0, outOfRange},
        {"", false, 0, notNumber},          {"abc", false, 0, notNumber},   {"1,5", false, 0, notNumber},
        {"2 mm", false, 0, notNumber},      {"nan", false, 0, notNumber},   {"inf", false, 0, notNumber},
        {"0x10", false, 0, notNumber},
    };
    for (const FloatCase& c : cases) {
        // The last argument comes back as the field of every Refusal.
        auto result = parseFloatField(c.text, kMinLineWidth, kMaxLineWidth, 1013);
        if (c.accepted) {
            ASSERT_TRUE(std::holds_alternative<float>(result)) << c.text;
            EXPECT_EQ(std::get<float>(result), c.value) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<Refusal>(result)) << c.text;
            EXPECT_EQ(std::get<Refusal>(result), (Refusal{c.message, 1013})) << c.text;
        }
    }
}

TEST(FieldExchange, IntegerFieldsAndTheShortFloatForm)
{
    EXPECT_EQ(std::get<int>(parseIntField(" 50 ", 1, 50, 7)), 50);
    EXPECT_EQ(std::get<Refusal>(parseIntField("51", 1, 50, 7)).message,
              "Please enter an integer between 1 and 50.");
    // A number too large for an int gets the range message, not the not-an-integer one.
    EXPECT_EQ(std::get<Refusal>(parseIntField("99999999999999999999", 1, 50, 7)).message,
              "Please enter an integer between 1 and 50.");
    EXPECT_EQ(std::get<Refusal>(parseIntField("4.5", 1, 50, 7)).message, "Please enter an integer.");

    // Six significant digits are kept and trailing zeros dropped, so 1234567 falls into exponent
    // form.
    EXPECT_EQ(formatShortFloat(0.5f * kMmToInches), "0.019685");
    EXPECT_EQ(formatShortFloat(1000.0f), "1000");
    EXPECT_EQ(formatShortFloat(0.1f), "0.1");
    EXPECT_EQ(formatShortFloat(1234567.0f), "1.23457e+06");
}

TEST(TextStylePage, FontHeightsGoToScreenPixelsAndBackRoundingHalvesAwayFromZero)
{
    struct Case {
        int points, ppi, pixels;
    };
    // Worked cases: -12 points at 96 ppi is -12 × 96 / 72 = -16 pixels. -10 gives -13.33, which
    // rounds to -13. -1 at 108 ppi is -1.5, which rounds away from zero to -2. A ppi of 0 returns
    // the height unchanged.
    const Case toPixels[] = {{-12, 96, -16}, {-10, 96, -13}, {12, 96, 16}, {-1, 108, -2}, {1, 108, 2}, {-7, 0, -7}};
    for (const Case& c : toPixels)
        EXPECT_EQ(pointsToScreenPixels(c.points, c.ppi), c.pixels) << c.points << " at " << c.ppi;
    const Case toPoints[] = {{-12, 96, -16}, {-10, 96, -13}, {-2, 96, -2}, {2, 96, 2}, {-1, 108, -2}};
    for (const Case& c : toPoints)
        EXPECT_EQ(screenPixelsToPoints(c.pixels, c.ppi), c.points) << c.pixels << " at " << c.ppi;
    // Results beyond the int range are clamped to its ends rather than overflowing.
    EXPECT_EQ(pointsToScreenPixels(INT32_MIN, 96), INT32_MIN);
    EXPECT_EQ(pointsToScreenPixels(INT32_MAX, 96), INT32_MAX);

    TextStylePage page;
    page.font = defaultArialFont(-12);
    FontSpec offered = page.fontForChooser(96);
    EXPECT_EQ(offered.lfHeight, -16);
    // Taking back the offered -16 pixels at 96 ppi gives exactly the stored -12 point font, so the
    // round trip loses nothing.
    page.takeChosenFont(offered, 96);
    EXPECT_EQ(page.font, defaultArialFont(-12));

    FontSpec chosen = offered;
    chosen.setFaceName("Liberation Serif");
    chosen.lfWeight = FW_BOLD;
    chosen.lfItalic = 1;
    chosen.lfHeight = -32;
    page.takeChosenFont(chosen, 96);
    EXPECT_EQ(page.font.faceName(), "Liberation Serif");
    EXPECT_EQ(page.font.lfWeight, FW_BOLD);
    EXPECT_EQ(page.font.lfItalic, 1);
    // The chosen -32 pixels at 96 ppi are stored as -32 × 72 / 96 = -24 points.
    EXPECT_EQ(page.font.lfHeight, -24);
}

TEST(TextStylePage, JustificationOutsideTheRadioGroupShowsNoButton)
{
    TextStylePage page;
    for (int j : {-1, 0, 1, 2, 7}) {
        page.justification = j;
        page.loadControls();
        // Values from -1 to 2 pass through as the choice. 7 lies outside the radio group and gives
        // -1.
        EXPECT_EQ(page.justificationChoice, j == 7 ? -1 : j);
    }
}

TEST(TextPage, EditorTextUsesSingleLineFeeds)
{
    // toEditorText turns CRLF into LF and leaves a lone CR as it is. fromEditorText turns every
    // LF, alone or after a CR, into CRLF, so stored CRLF text survives the round trip.
    EXPECT_EQ(TextPage::toEditorText("a\r\nb\nc\r"), "a\nb\nc\r");
    EXPECT_EQ(TextPage::fromEditorText("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(TextPage::fromEditorText(TextPage::toEditorText("x & <y>\r\n\r\nz")), "x & <y>\r\n\r\nz");
}

} // namespace
