/*
 * Tests fitCrosswordGroup, which sizes a crossword grid and places it with its Across and Down
 * clue lists in a page area, and clueListHeightMm, which measures a list at a given width. kA4
 * gives the printable area and a 297 mm page height; a layout may push a list onto the next page,
 * and the checks then shift the area down by that height. The list helper builds clue text, and
 * holds draws text the way a clue list draws it to confirm it ends inside the box chosen for it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "crossword/CrosswordGroupFit.h"
#include "drawing/TextPainter.h"
#include "foundation/ViewTransform.h"
#include "support/GroupLayoutChecks.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using zentrova::test::overlap;

namespace {
// Area 20 mm to 277 mm down and 20 mm to 190 mm across, then the page height used to reach the
// next page.
const CrosswordGroupSpace kA4{LengthRect::mm(20, 277, 20, 190), 297};

// Heading, then each clue after "\n\r" with its number and " (5)": list("Down", 2, "Short") gives
// "Down\n\r1. Short (5)\n\r2. Short (5)".
std::string list(const std::string& heading, int clues, const std::string& clue)
{
    std::string text = heading;
    for (int i = 1; i <= clues; ++i)
        text += "\n\r" + std::to_string(i) + ". " + clue + " (5)";
    return text;
}

// down moves the area by a page for a list put on the next page; 0.01 mm allows for float
// rounding.
bool inside(const LengthRect& r, const LengthRect& area, float down = 0)
{
    return r.left.millimetres >= area.left.millimetres - 0.01f && r.right.millimetres <= area.right.millimetres + 0.01f &&
           r.top.millimetres >= area.top.millimetres + down - 0.01f &&
           r.bottom.millimetres <= area.bottom.millimetres + down + 0.01f;
}

// Whether the text, drawn as a clue list draws it, ends inside the box.
bool holds(const LengthRect& box, const std::string& text, int points)
{
    test::RecordingContext dc;
    const ViewTransform t;
    const DeviceRect r = t.toDeviceRect(box);
    const int font = deviceFontHeight(t, float(points));
    // The inner margin is the clue border width plus a fifth of the font height rounded up: a
    // height of 40 gives (40 + 4) / 5 = 8.
    const int margin = t.toDeviceLength(CrosswordClueStyle{}.clueBorderWidth.millimetres) + (std::abs(font) + 4) / 5;
    dc.selectFont(defaultArialFont(font));
    TextPainter().drawTextBlock(dc, text, DeviceRect{r.left + margin, r.top - margin, r.right - margin, r.bottom + margin},
                                DT_WORDBREAK | DT_NOPREFIX);
    const std::vector<test::DrawCall> lines = dc.ofKind(test::DrawCall::TextOut);
    // y grows upward, so the last line's lower edge must stay at or above the inner bottom; text
    // that draws no line does not count as held.
    return !lines.empty() && lines.back().point.y - dc.lineHeight() >= r.bottom + margin;
}
} // namespace

TEST(CrosswordGroupFit, ListsHoldTheirTextAndTheGroupStaysOnThePageWithoutOverlap)
{
    struct Case {
        const char* name;
        int columns, rows, acrossClues, downClues;
        std::string clue;
        bool nextPage;
        // Clue points are negative like a font height, so this bound is checked against
        // -cluePoints.
        int minPoints; // the font never shrinks below this for the case
    };
    const std::vector<Case> cases = {
        {"mini", 5, 5, 5, 5, "Short", false, 10},
        {"fifteen", 15, 15, 38, 40, "A clue of middling length, as most are", false, 7},
        {"twenty-one with 140 clues", 21, 21, 70, 70, "A long clue that runs to several words and wraps", true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingContext dc;
        const std::string across = list("Across", c.acrossClues, c.clue), down = list("Down", c.downClues, c.clue);
        CrosswordClueStyle style;
        const CrosswordGroupLayout l = fitCrosswordGroup(dc, c.columns, c.rows, across, down, style, kA4);
        EXPECT_TRUE(l.fits);
        EXPECT_EQ(l.downOnNextPage, c.nextPage);
        // The font may shrink from the style's size but never grow past it.
        EXPECT_LE(-l.cluePoints, -style.clueFont.lfHeight);
        EXPECT_GE(-l.cluePoints, c.minPoints);
        // Cells never get smaller than kGroupMinCellMm across.
        EXPECT_GE(l.grid.widthMm() / float(c.columns), kGroupMinCellMm - 0.01f);
        EXPECT_NEAR(l.grid.widthMm() / float(c.columns), l.grid.heightMm() / float(c.rows), 0.01f);
        EXPECT_TRUE(inside(l.grid, kA4.area));
        // The Across list may also move to the next page; the case table fixes only where Down
        // goes.
        EXPECT_TRUE(inside(l.across, kA4.area, l.acrossOnNextPage ? kA4.pageHeightMm : 0));
        EXPECT_TRUE(inside(l.down, kA4.area, c.nextPage ? kA4.pageHeightMm : 0));
        EXPECT_FALSE(overlap(l.grid, l.across));
        EXPECT_FALSE(overlap(l.grid, l.down));
        EXPECT_FALSE(overlap(l.across, l.down));
        EXPECT_TRUE(holds(l.across, across, l.cluePoints));
        EXPECT_TRUE(holds(l.down, down, l.cluePoints));
        // Fitting changes the context's font to measure and must restore the empty FontSpec it
        // started with.
        EXPECT_EQ(dc.font, FontSpec{}) << "the measuring context's font is put back";
    }
}

TEST(CrosswordGroupFit, TheGridShrinksBeforeTheFontAndListsTooLongForAPageAreSaid)
{
    test::RecordingContext dc;
    CrosswordClueStyle style;
    // Room for the lists at the full font once the squares are smaller than the largest.
    const std::string across = list("Across", 30, "Clue"), down = list("Down", 30, "Clue");
    // Thirty short clues a side fit at the style's full size once the grid is smaller than its
    // largest cells.
    const CrosswordGroupLayout shrunk = fitCrosswordGroup(dc, 15, 15, across, down, style, kA4);
    EXPECT_EQ(shrunk.cluePoints, style.clueFont.lfHeight);
    EXPECT_LT(shrunk.grid.widthMm(), 15 * kGroupMaxCellMm);

    // Four hundred long clues a list cannot fit: the result says so, moves Down to the next page
    // and reaches the smallest font.
    const std::string endless = list("Across", 400, "A clue far too long for any page at all, however small");
    const CrosswordGroupLayout over = fitCrosswordGroup(dc, 15, 15, endless, endless, style, kA4);
    EXPECT_FALSE(over.fits);
    EXPECT_TRUE(over.downOnNextPage);
    // kGroupMinCluePoints is a positive size, so it is negated to compare with the negative
    // cluePoints.
    EXPECT_EQ(over.cluePoints, -kGroupMinCluePoints);
}

// Clue columns are made wide enough for most clues to take one line at a
// readable size, the grid giving up room for them; the place asked for the
// lists is kept where it reads so.
TEST(CrosswordGroupFit, ClueColumnsAreWideEnoughToReadInThePlaceAsked)
{
    struct Case {
        const char* name;
        int columns, rows, clues;
        const char* clue;
        ClueListPlace place;
    };
    const char* const longClue = "A clue of a good few words, as a teacher writes them";
    const std::vector<Case> cases = {
        {"square grid, long clues", 12, 12, 10, longClue, ClueListPlace::BestFit},
        {"tall grid, long clues", 12, 18, 10, longClue, ClueListPlace::BestFit},
        {"wide grid, many clues", 24, 15, 30, "The path of a moon around its planet", ClueListPlace::BestFit},
        {"mini, under as asked", 5, 5, 5, "Short", ClueListPlace::UnderGrid},
        {"mini, beside as asked", 5, 5, 5, "Short", ClueListPlace::BesideGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RecordingContext dc;
        const std::string across = list("Across", c.clues, c.clue), down = list("Down", c.clues, c.clue);
        const CrosswordClueStyle style;
        CrosswordGroupSpace space = kA4;
        // Asks for the lists under the grid, beside it, or wherever fits best.
        space.lists = c.place;
        const CrosswordGroupLayout l = fitCrosswordGroup(dc, c.columns, c.rows, across, down, style, space);
        EXPECT_TRUE(l.fits && l.readable);
        EXPECT_GE(-l.cluePoints, kReadableCluePoints);
        for (const auto& [box, text] : {std::pair(l.across, across), std::pair(l.down, down)}) {
            // A 2000 mm width lets each clue take one line, giving the list's unwrapped height.
            const float unwrapped = clueListHeightMm(dc, text, style, l.cluePoints, 2000);
            // At the width chosen the list may be at most kReadableWrap times its unwrapped
            // height.
            EXPECT_LE(clueListHeightMm(dc, text, style, l.cluePoints, box.widthMm()), kReadableWrap * unwrapped);
            EXPECT_TRUE(holds(box, text, l.cluePoints));
            EXPECT_FALSE(overlap(l.grid, box));
            EXPECT_TRUE(inside(box, kA4.area));
            if (c.place == ClueListPlace::UnderGrid) {
                EXPECT_GE(box.top.millimetres, l.grid.bottom.millimetres);
            } else if (c.place == ClueListPlace::BesideGrid) {
                EXPECT_GE(box.left.millimetres, l.grid.right.millimetres);
            }
        }
        EXPECT_FALSE(overlap(l.across, l.down));
    }
}
