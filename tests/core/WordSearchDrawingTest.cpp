/*
 * Pins down how a word-search puzzle, its word list and its solution draw themselves. Each item is
 * drawn into a recording context, and the recorded rectangles, lines, texts, pens, brushes and
 * fonts are checked. Device units are tenths of a millimetre, with y running downward as negative
 * numbers, so a 100.5 mm wide rect spans 1005 units. Group sets up a 10 x 10 grid of 'a' whose
 * cells come out 100 by 50 units. ShowSolution sets the global show-solution preference for one
 * scope and restores the old value on exit, so no test leaks it to another.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "model/DocumentModel.h"
#include "support/RecordingContext.h"
#include "settings/Preferences.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;
using test::DrawCall;
using test::RecordingContext;

namespace {

class ShowSolution {
public:
    explicit ShowSolution(bool on) : old_(Preferences::instance().showSolution())
    {
        Preferences::instance().setShowSolution(on);
    }
    ~ShowSolution() { Preferences::instance().setShowSolution(old_); }

private:
    bool old_;
};

// A 10 x 10 grid whose cells are exactly 10 mm wide and 5 mm high: the rect
// is the cells plus the 0.5 mm cell-line width.
struct Group {
    DocumentModel model;
    WordSearch* ws;
    WordSearchClue* clue;
    WordSearchAnswer* answer;
    ViewTransform transform;

    Group()
    {
        // The rect arguments run top, bottom, left, right, as the device rects in these tests
        // show: 50.5 mm tall and 100.5 mm wide.
        ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(0, 50.5f, 0, 100.5f)));
        clue = static_cast<WordSearchClue*>(ws->getChild(0));
        answer = static_cast<WordSearchAnswer*>(ws->getChild(1));
        // Every cell holds a letter, so each cell in the shape draws exactly one text.
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y)
                ws->letters[x][y] = U'a';
    }

    RecordingContext draw(PageItem& item)
    {
        RecordingContext dc;
        item.draw(dc, transform);
        return dc;
    }
};

// Each LineTo recorded, which is how a strike-through shows up.
std::vector<DrawCall> linesOf(const RecordingContext& dc) { return dc.ofKind(DrawCall::LineTo); }

} // namespace

TEST(WordSearchDrawing, CellsFillTheRectLessHalfACellLineEachSide)
{
    Group g;
    // One cell out of the shape leaves 99 cells to draw.
    g.ws->inPuzzle[4][6] = false;
    RecordingContext dc = g.draw(*g.ws);
    const auto rects = dc.ofKind(DrawCall::Rectangle);
    ASSERT_EQ(rects.size(), 99u + 1u); // the cells in the shape, then the frame
    // The 5-unit cell line gives a 2-unit inset: left 2, right 2 + 100 = 102, top -2, bottom -2 -
    // 50 = -52.
    EXPECT_EQ(rects[0].rect, (DeviceRect{2, -2, 102, -52}));
    EXPECT_EQ(rects[1].rect, (DeviceRect{2, -52, 102, -102})); // column by column
    // Cells go column by column, 10 to a column, and the missing cell (4, 6) comes later, so index
    // 37 is column 3, row 7: left 2 + 300, top -2 - 350.
    EXPECT_EQ(rects[10 * 3 + 7].rect, (DeviceRect{302, -352, 402, -402}));
    // Hidden cell lines: a null pen over a white brush.
    EXPECT_EQ(rects[0].pen.style, PenStyle::Null);
    EXPECT_EQ(rects[0].brush, Brush::solid(kWhite));
    // The frame: 0.5 mm black pen, no fill, around the whole item.
    EXPECT_EQ(rects.back().rect, (DeviceRect{0, 0, 1005, -505}));
    EXPECT_EQ(rects.back().pen, Pen::solid(5, kBlack));
    EXPECT_EQ(rects.back().brush.style, BrushStyle::Null);
    // One letter per cell in the shape.
    EXPECT_EQ(dc.texts().size(), 99u);
    // What was selected before is selected again.
    EXPECT_EQ(dc.pen, Pen{});
    EXPECT_EQ(dc.brush, Brush{});
    EXPECT_EQ(dc.font, FontSpec{});
}

TEST(WordSearchDrawing, LetterSizeFollowsTheRowPitchWhenAutomatic)
{
    struct Case {
        const char* name;
        float bottom, right;
        bool autofont;
        int fontHeight;
        int expected;
    };
    // Automatic size is 0.7 of the row pitch (50 units gives 35, 100 gives 70), and width has no
    // effect. A fixed negative lfHeight is a point size: 10 points gives 35 units and 20 gives 70.
    const Case cases[] = {
        {"5 mm rows", 50.5f, 100.5f, true, -10, 35},
        {"only wider", 50.5f, 200.5f, true, -10, 35},
        {"taller", 100.5f, 100.5f, true, -10, 70},
        {"fixed 10 points", 100.5f, 100.5f, false, -10, 35},
        {"fixed 20 points", 50.5f, 100.5f, false, -20, 70},
        // Heights a file may hold saturate instead of overflowing.
        {"the most negative height", 50.5f, 100.5f, false, INT_MIN, INT_MAX},
        {"the largest height", 50.5f, 100.5f, false, INT_MAX, -INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group g;
        g.ws->setRect(LengthRect::mm(0, c.bottom, 0, c.right));
        g.ws->autofont = c.autofont;
        g.ws->style.font.lfHeight = c.fontHeight;
        RecordingContext dc = g.draw(*g.ws);
        const auto texts = dc.ofKind(DrawCall::TextOut);
        ASSERT_FALSE(texts.empty());
        // The drawn height is the stored one negated and scaled; INT_MIN cannot be negated, so it
        // saturates to INT_MAX.
        EXPECT_EQ(texts[0].font.lfHeight, c.expected);
        EXPECT_EQ(texts[0].font.faceName(), "Arial");
    }
}

TEST(WordSearchDrawing, LettersAreCentredInTheirCells)
{
    Group g;
    g.ws->letters[0][0] = U'q';
    g.ws->letters[2][1] = U'é';
    g.ws->style.textColour = 0x0000FF;
    RecordingContext dc = g.draw(*g.ws);
    const auto texts = dc.ofKind(DrawCall::TextOut);
    // Cell (0, 0) is 100 x 50 units; a 35-unit letter 17 units wide.
    EXPECT_EQ(texts[0].text, "Q");
    // Offsets come from the cell less the letter: (100 - 17) / 2 = 41 across and (50 - 35) / 2 = 7
    // down, giving (43, -9).
    EXPECT_EQ(texts[0].point, (DevicePoint{2 + (100 - 17) / 2, -2 - (50 - 35) / 2}));
    EXPECT_EQ(texts[0].textColour, 0x0000FFu);
    EXPECT_TRUE(texts[0].transparent);
    EXPECT_EQ(texts[10 * 2 + 1].text, "É"); // every script's letters take their capital
    // Index 21 is column 2, row 1, whose cell starts at (202, -52); the same 41 and 7 offsets
    // apply.
    EXPECT_EQ(texts[10 * 2 + 1].point, (DevicePoint{202 + 41, -52 - 7}));

    g.ws->forcelowercase = true;
    g.ws->letters[0][0] = U'Q';
    // The lower-case flag lowers even a letter stored as a capital.
    EXPECT_EQ(g.draw(*g.ws).texts()[0], "q");
}

TEST(WordSearchDrawing, StrikeThroughRunsFromFirstToLastCentre)
{
    Group g;
    // Each entry is text, x, y, xdir, ydir; "failed" has no direction, so it found no place.
    g.ws->words = {{"CAT", 1, 2, 1, 1}, {"failed", 0, 0, 0, 0}, {"OFF", 8, 0, 1, 0}, {"", 3, 3, 1, 0}};
    ShowSolution on(true);
    RecordingContext dc = g.draw(*g.ws);
    const auto moves = dc.ofKind(DrawCall::MoveTo);
    const auto lines = linesOf(dc);
    // "OFF" would leave the grid, the empty word has nothing to strike and the
    // word that found no place leaves no dot on the top-left letter.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(moves.size(), 1u);
    // Centre of CAT's first cell (1, 2): 2 + 100 + 50 = 152 across, -2 - 100 - 25 = -127 down; its
    // last cell (3, 4) gives (352, -227).
    EXPECT_EQ(moves[0].point, (DevicePoint{152, -127}));
    EXPECT_EQ(lines[0].point, (DevicePoint{352, -227}));
}

TEST(WordSearchDrawing, StrikeThroughPenAndPreference)
{
    struct Case {
        const char* name;
        bool showSolution, borderShown, gridShown;
        bool onGrid;
        Pen expected;
    };
    const Colour red = 0x0000FF, blue = 0xFF0000;
    // Pen choice: the frame colour when the frame shows, else the cell-line colour when cell lines
    // show, else a null pen in the cell-line colour; the width stays 5 units in each case.
    const Case cases[] = {
        {"frame pen", true, true, false, true, Pen::solid(5, red)},
        {"frame pen over cell lines", true, true, true, true, Pen::solid(5, red)},
        {"cell-line pen", true, false, true, true, Pen::solid(5, blue)},
        {"invisible", true, false, false, true, Pen{PenStyle::Null, 5, blue}},
        {"preference off: answer only", false, true, false, false, Pen::solid(5, red)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group g;
        g.ws->words = {{"CAT", 1, 2, 1, 1}};
        // Both styles are set alike, so the grid and the answer must choose the same pen.
        for (GridStyle* s : {&g.ws->style, &g.answer->style}) {
            s->borderColour = red;
            s->gridColour = blue;
            s->borderShown = c.borderShown;
            s->gridShown = c.gridShown;
        }
        ShowSolution pref(c.showSolution);
        const auto onGrid = linesOf(g.draw(*g.ws));
        // With the preference off the grid draws no strike, while the answer always draws one.
        ASSERT_EQ(onGrid.size(), c.onGrid ? 1u : 0u);
        if (c.onGrid) {
            EXPECT_EQ(onGrid[0].pen, c.expected);
        }
        const auto onAnswer = linesOf(g.draw(*g.answer));
        ASSERT_EQ(onAnswer.size(), 1u);
        EXPECT_EQ(onAnswer[0].pen, c.expected);
    }
}

TEST(WordSearchDrawing, AnswerDrawsTheParentsGridInItsOwnPlaceAndStyle)
{
    Group g;
    g.answer->setRect(LengthRect::mm(0, 50.5f, 200, 300.5f));
    g.answer->style.fillColour = 0x00FFFF;
    g.ws->inPuzzle[0][0] = false;
    g.ws->forcelowercase = true;
    RecordingContext dc = g.draw(*g.answer);
    const auto rects = dc.ofKind(DrawCall::Rectangle);
    // 99 cells plus the frame.
    ASSERT_EQ(rects.size(), 100u);
    // The answer sits 200 mm to the right, so cells start at 2002; cell (0, 0) is out of the
    // shape, so the first rect is (0, 1).
    EXPECT_EQ(rects[0].rect, (DeviceRect{2002, -52, 2102, -102}));
    EXPECT_EQ(rects[0].brush, Brush::solid(0x00FFFF));
    // The parent's lower-case flag also applies to the answer.
    EXPECT_EQ(dc.texts()[0], "a");
}

TEST(WordSearchDrawing, CompanionWithoutItsPuzzleDrawsOnlyItsFrameAndFill)
{
    DocumentModel model;
    for (const char* name : {"wordsearchanswer", "wordsearchclue"}) {
        SCOPED_TRACE(name);
        PageItem* item = model.createItem(name, LengthRect::mm(0, 10, 0, 20), 0);
        // This parent id names no item in this model.
        item->setParentId(31000);
        RecordingContext dc;
        item->draw(dc, ViewTransform{});
        const auto rects = dc.ofKind(DrawCall::Rectangle);
        ASSERT_EQ(rects.size(), 1u);
        // A 20 mm by 10 mm item gives 200 by 100 units.
        EXPECT_EQ(rects[0].rect, (DeviceRect{0, 0, 200, -100}));
        EXPECT_EQ(rects[0].pen, Pen::solid(5, kBlack));
        EXPECT_EQ(rects[0].brush, Brush::solid(kWhite));
        EXPECT_TRUE(dc.texts().empty());
        // Edit and Recalc both report no change when there is no puzzle to hand them to.
        EXPECT_FALSE(item->edit());
        EXPECT_FALSE(item->recalc());
    }
}

TEST(WordSearchDrawing, CompanionsHandTheirCommandsToThePuzzle)
{
    Group g;
    g.ws->words = {{"DOG"}};
    g.model.random().seed(1);
    // Recalc on the answer lays out the parent's words; seed 1 puts DOG at (4, 1), running across.
    EXPECT_TRUE(g.answer->recalc());
    EXPECT_EQ(g.ws->words[0], (PlacedWord{"DOG", 4, 1, 1, 0}));
    EXPECT_TRUE(g.clue->recalc());
    EXPECT_FALSE(g.clue->edit());
    // Command codes 0 to 6 are supported by all three items, and 7 is refused by the puzzle.
    for (int code : {0, 1, 2, 3, 4, 5, 6})
        EXPECT_TRUE(g.clue->supportsCommand(code) && g.answer->supportsCommand(code) && g.ws->supportsCommand(code));
    EXPECT_FALSE(g.ws->supportsCommand(7));
}

TEST(WordSearchDrawing, WordListRunsInAsManyColumnsAsFit)
{
    Group g;
    // A 9-point font is 31 units high and 15 wide here; the widest word is 19
    // characters, so a column is 285 + 15 = 300 units. No frame: the margin is
    // (31 + 4) / 5 = 7, leaving a text area 1,000 units wide.
    g.clue->setRect(LengthRect::mm(0, 30, 0, 101.4f));
    g.clue->borderWidth = Length::mm(0);
    g.clue->font.lfHeight = -9;
    g.clue->textColour = 0x00FF00;
    g.ws->words = {{"ABCDEFGHIJKLMNOPQRS"}, {"two"}, {"Three"}, {"four"}};
    RecordingContext dc = g.draw(*g.clue);
    const auto texts = dc.ofKind(DrawCall::TextOut);
    ASSERT_EQ(texts.size(), 4u);
    // The 7-unit margin applies on both axes.
    EXPECT_EQ(texts[0].point, (DevicePoint{7, -7}));
    // A 1000-unit area holds three 300-unit columns (1000 / 300 = 3), spaced 1000 / 3 = 333 apart.
    EXPECT_EQ(texts[1].point, (DevicePoint{7 + 333, -7}));
    EXPECT_EQ(texts[2].point, (DevicePoint{7 + 666, -7}));
    // 31 * 5 / 4 = 38.75, truncated to 38.
    EXPECT_EQ(texts[3].point, (DevicePoint{7, -7 - 38})); // next row: 5/4 of the line height
    EXPECT_EQ(texts[1].text, "TWO");
    EXPECT_EQ(texts[1].textColour, 0x00FF00u);
    // 9 points is drawn 31 units high.
    EXPECT_EQ(texts[1].font.lfHeight, 31);

    g.ws->forcelowercase = true;
    // Index 2 is "Three", lowered by the flag at draw time.
    EXPECT_EQ(g.draw(*g.clue).texts()[2], "three");
}

TEST(WordSearchDrawing, WordListWiderThanItsAreaUsesOneColumnAndWraps)
{
    Group g;
    g.clue->setRect(LengthRect::mm(0, 30, 0, 20));
    g.ws->words = {{"wide words here"}, {"x"}};
    RecordingContext dc = g.draw(*g.clue);
    const auto texts = dc.ofKind(DrawCall::TextOut);
    // 35-unit font, frame 5: margin 5 + 7; area 200 - 24 = 176 units wide.
    ASSERT_EQ(texts.size(), 3u);
    // The line breaks at a space; the wrapped part goes one line height (35 units) lower.
    EXPECT_EQ(texts[0].text, "WIDE WORDS");
    EXPECT_EQ(texts[1].text, "HERE");
    EXPECT_EQ(texts[1].point, (DevicePoint{12, -12 - 35}));
    EXPECT_EQ(texts[2].text, "X");
    // 35 * 5 / 4 = 43.75, truncated to 43 below the first row.
    EXPECT_EQ(texts[2].point, (DevicePoint{12, -12 - 43})); // one row below, not below the wrapped line
}

TEST(WordSearchDrawing, WordListFontHeightsAtTheIntLimitsSaturate)
{
    // The same saturation as the grid's letters: INT_MIN flips to INT_MAX, and INT_MAX to
    // -INT_MAX.
    for (const auto& [stored, drawn] : {std::pair{INT_MIN, INT_MAX}, std::pair{INT_MAX, -INT_MAX}}) {
        Group g;
        g.ws->words = {{"OTTER"}};
        g.clue->font.lfHeight = stored;
        const auto texts = g.draw(*g.clue).ofKind(DrawCall::TextOut);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].font.lfHeight, drawn) << stored;
    }
}

TEST(WordSearchDrawing, EmptyWordListShowsAPlaceholder)
{
    Group g;
    g.clue->fillShown = false;
    g.clue->borderShown = false;
    RecordingContext dc = g.draw(*g.clue);
    // With neither fill nor frame shown, no rectangle is drawn at all.
    EXPECT_TRUE(dc.ofKind(DrawCall::Rectangle).empty());
    ASSERT_EQ(dc.texts(), std::vector<std::string>{"<<Words>>"});
    // No frame shown: its width still counts in the margin.
    EXPECT_EQ(dc.ofKind(DrawCall::TextOut)[0].point, (DevicePoint{12, -505 - 12}));
}
