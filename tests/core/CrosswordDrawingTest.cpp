/*
 * Checks how a crossword group paints itself by drawing each item into a RecordingContext and
 * inspecting the recorded calls: letter and number text, clash fills, cell outlines, the clue list
 * frame and its wrapping, and the frame-only fallback of companions with no crossword. The fixture
 * builds an 80 mm crossword whose cells are 114 units wide and gives two crossing words answers
 * that disagree. It saves the process-wide show-solution preference so that each test can set it
 * and TearDown can restore it. Coordinates are logical units with y growing downwards as negative
 * values, so the cell at column 2, row 0 spans x 228 to 342 and y 0 to -114.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crossword/CrosswordGridPainter.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "model/DocumentModel.h"
#include "support/RecordingContext.h"
#include "settings/Preferences.h"

using namespace zentrova;
using zentrova::test::DrawCall;
using zentrova::test::RecordingContext;

namespace {
// An 80 mm default crossword group at the origin, drawn at zoom 1: cells of
// 114 logical units.
class CrosswordDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The preference is global, so it is saved before any test changes it and put back in
        // TearDown.
        savedShowSolution = Preferences::instance().showSolution();
        x = dynamic_cast<XWord*>(doc.createPuzzle("xword", LengthRect::mm(0, 80, 0, 80)));
        ASSERT_TRUE(x);
        // Child 2 of the group is taken as the solution item; words 0 and 6 get answers whose
        // letters meet in cell (2,0), so that one cell is the clash square every test can count.
        answer = dynamic_cast<XWordAnswer*>(x->getChild(2));
        x->model.words[0].answer = "ABCD";   // across 1
        x->model.words[6].answer = "XYZXYZ"; // down 2, clashing at (2,0)
        // The derived clue lists are refreshed after the answers change; the clue test below
        // repeats this call after editing a clue.
        x->updateClueLists();
    }
    void TearDown() override { Preferences::instance().setShowSolution(savedShowSolution); }

    RecordingContext drawn(PageItem& item)
    {
        // A fresh recording for each draw at the identity view transform, so calls from one test
        // step never mix with another.
        RecordingContext dc;
        item.draw(dc, ViewTransform{});
        return dc;
    }

    static std::vector<DrawCall> texts(const RecordingContext& dc)
    {
        return dc.ofKind(DrawCall::TextOut);
    }

    static std::vector<DrawCall> fillsIn(const RecordingContext& dc, Colour c)
    {
        // Only solid fills count, so a fill of the same colour with another brush style is
        // ignored.
        std::vector<DrawCall> out;
        for (const auto& call : dc.ofKind(DrawCall::FillRect))
            if (call.brush.colour == c && call.brush.style == BrushStyle::Solid)
                out.push_back(call);
        return out;
    }

    DocumentModel doc;
    XWord* x = nullptr;
    XWordAnswer* answer = nullptr;
    bool savedShowSolution = false;
};

// Single digits sort as strings in numeric order, so the output of sorted() compares with this
// list directly.
const std::vector<std::string> kNumbers = {"1", "2", "3", "4", "5", "6", "7", "8"};

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

TEST_F(CrosswordDrawing, FontsFollowTheCellHeightAndTextSitsInsideTheSquare)
{
    Preferences::instance().setShowSolution(true);
    RecordingContext dc = drawn(*x);
    const auto calls = texts(dc);
    // Seventeen texts: four letters of ABCD, five of XYZXYZ because the shared clash square is
    // drawn once, and the eight clue numbers.
    ASSERT_EQ(calls.size(), 4u + 5u + 8u); // ABCD, YZXYZ below the crossing, eight numbers
    const DrawCall& a = calls.front();
    EXPECT_EQ(a.text, "A");
    // With autofont on, letters get a font of 80 and numbers 40, both taken from the 114-unit
    // cell.
    EXPECT_EQ(a.font.lfHeight, 80);
    EXPECT_EQ(a.font.faceName(), "Arial");
    EXPECT_EQ(a.point, (DevicePoint{37, -17})); // centred in 114 units, 17 below the top
    EXPECT_TRUE(a.transparent);
    // Index 9 is the first number because the 4 + 5 letters are drawn first.
    const DrawCall& one = calls[9]; // numbers in word order
    EXPECT_EQ(one.text, "1");
    EXPECT_EQ(one.font.lfHeight, 40);
    EXPECT_EQ(one.point, (DevicePoint{11, -11}));
    // Numbers come after every square.
    std::size_t lastOutline = 0, firstNumber = dc.calls.size();
    // The last LineTo ends the last cell outline and the first 40-high TextOut is the first
    // number, so comparing their indices shows that numbers follow all outlines.
    for (std::size_t i = 0; i < dc.calls.size(); ++i) {
        if (dc.calls[i].kind == DrawCall::LineTo)
            lastOutline = i;
        if (dc.calls[i].kind == DrawCall::TextOut && dc.calls[i].font.lfHeight == 40)
            firstNumber = std::min(firstNumber, i);
    }
    EXPECT_LT(lastOutline, firstNumber);
    // Everything selected is put back.
    EXPECT_EQ(dc.pen, RecordingContext().pen);
    EXPECT_EQ(dc.brush, RecordingContext().brush);
    EXPECT_EQ(dc.font, RecordingContext().font);

    // With autofont off, the letter font drops to 35 while the numbers, the last texts, still
    // measure 40.
    x->autofont = false;
    const auto fixed = texts(drawn(*x));
    EXPECT_EQ(fixed.front().font.lfHeight, 35); // ten points whatever the cell size
    EXPECT_EQ(fixed.back().font.lfHeight, 40);
}

TEST_F(CrosswordDrawing, PuzzleShowsLettersOnlyOnRequestAndTheSolutionAlways)
{
    Preferences::instance().setShowSolution(false);
    // With the preference off, the puzzle draws nothing but its numbers.
    EXPECT_EQ(sorted(drawn(*x).texts()), kNumbers);

    // The solution item draws all 17 letters whatever the preference says, in its own text colour.
    answer->textColour = rgb(0, 0, 200);
    const auto solution = texts(drawn(*answer));
    EXPECT_EQ(solution.size(), 17u);
    EXPECT_EQ(solution.front().text, "A");
    EXPECT_EQ(solution.front().textColour, rgb(0, 0, 200));
    // The solution grid lies over its own rectangle: right of the crossword, half its size.
    EXPECT_EQ(solution.front().point.x, 800 + (57 - 20) / 2);
}

TEST_F(CrosswordDrawing, ClashSquaresAreRedInPuzzleAndSolution)
{
    // Column 2, row 0: x from 2 × 114 = 228 to 342, y from 0 down to -114.
    const DeviceRect clashCell{228, 0, 342, -114};
    for (PageItem* item : std::vector<PageItem*>{x, answer}) {
        const auto red = fillsIn(drawn(*item), kClashColour);
        // Exactly one red fill per item, since only one cell clashes; the position is checked only
        // on the puzzle, whose geometry is fixed here.
        ASSERT_EQ(red.size(), 1u) << item->typeName();
        if (item == x) {
            EXPECT_EQ(red[0].rect, clashCell);
        }
    }
}

TEST_F(CrosswordDrawing, CellOutlinesTakeTheBorderPenWhenTheBorderIsShown)
{
    struct Case {
        bool border, grid, fill;
        int squares;    // cells drawn: 32 letter squares and 17 blocks
        Colour outline; // colour of the cell outlines
    };
    const Colour borderColour = rgb(0, 0, 255), gridColour = rgb(0, 255, 0);
    // A 7 × 7 grid has 49 cells, and with the grid off only the 32 letter squares get a MoveTo.
    // The outlines take the border colour whenever the border is shown. The single Rectangle is
    // the border, and the 17 blocks are filled black only when fill is shown.
    const Case cases[] = {
        {true, true, true, 49, borderColour},
        {false, true, true, 49, gridColour},
        {true, false, false, 32, borderColour},
        {false, false, false, 32, gridColour}, // grid pen even with the grid off
        {false, true, false, 49, gridColour},  // blocks outlined, not filled
    };
    for (const auto& c : cases) {
        x->borderShown = c.border;
        x->gridShown = c.grid;
        x->fillShown = c.fill;
        // Colours are set on every pass so that the cases differ only in the three flags.
        x->borderColour = borderColour;
        x->gridColour = gridColour;
        RecordingContext dc = drawn(*x);
        const auto moves = dc.ofKind(DrawCall::MoveTo);
        EXPECT_EQ(moves.size(), std::size_t(c.squares)) << c.border << c.grid << c.fill;
        for (const auto& m : moves)
            EXPECT_EQ(m.pen.colour, c.outline);
        EXPECT_EQ(dc.ofKind(DrawCall::Rectangle).size(), c.border ? 1u : 0u);
        EXPECT_EQ(fillsIn(dc, kBlack).size(), c.fill ? 17u : 0u);
    }
}

TEST_F(CrosswordDrawing, VoidCellsAreSkippedButKeepTheirNumber)
{
    // Cell (0,0), where word 1 starts, and the block at (5,0) leave the shape, so 49 − 2 = 47
    // cells are outlined.
    x->model.inPuzzle[0][0] = false;
    x->model.inPuzzle[5][0] = false; // a block out of the shape
    RecordingContext dc = drawn(*x);
    EXPECT_EQ(dc.ofKind(DrawCall::MoveTo).size(), 47u);
    for (const auto& m : dc.ofKind(DrawCall::MoveTo))
        EXPECT_NE(m.point, (DevicePoint{0, 0}));
    // Number 1 is still drawn although its cell is not.
    EXPECT_EQ(sorted(dc.texts()), kNumbers);
}

TEST_F(CrosswordDrawing, WordsPastTheGridAreDrawnOnlyInside)
{
    Preferences::instance().setShowSolution(true);
    // A 10-letter across word from column 4, row 3, and a 3-square across word from column −1, row
    // 0; after the 5 × 5 resize, only A of the first and Y of the second lie inside.
    x->model.words = {{"", "ABCDEFGHIJ", 4, 3, 10, false, 0}, {"", "XY", -1, 0, 3, false, 0}};
    x->model.resize(5, 5); // the grid shrinks under the words
    x->updateClueLists();
    RecordingContext dc = drawn(*x);
    EXPECT_EQ(dc.texts(), (std::vector<std::string>{"Y", "A", "1"})); // word 2 starts outside: no number
    // No LineTo may reach past x = 800, the right edge of the group.
    for (const auto& c : dc.calls)
        if (c.kind == DrawCall::LineTo) {
            EXPECT_LE(c.point.x, 800);
        }
}

TEST_F(CrosswordDrawing, ANumberStartingAnAcrossAndADownWordIsDrawnOnce)
{
    // CAT and COW both start at (0,0) and share number 1, and TOE, starting at (2,0), takes 2.
    x->model.words = {{"", "CAT", 0, 0, 3, false, 0}, {"", "COW", 0, 0, 3, true, 0}, {"", "TOE", 2, 0, 3, true, 0}};
    x->updateClueLists();
    EXPECT_EQ(sorted(drawn(*x).texts()), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CrosswordDrawing, ClueListWrapsItsTextInsideTheMargin)
{
    // The 61-character clue cannot fit the 800-unit width, so it wraps at the space between the
    // two 30-letter runs.
    x->model.words[0].clue = std::string(30, 'w') + " " + std::string(30, 'v');
    x->clueTextColour = rgb(9, 9, 9);
    x->updateClueLists();
    XWordClue& across = *dynamic_cast<XWordClue*>(x->getChild(0));
    RecordingContext dc = drawn(across);

    const auto frame = dc.ofKind(DrawCall::Rectangle);
    ASSERT_EQ(frame.size(), 1u);
    // The across list's frame lies below the crossword, from y −800 to −1200, drawn with a 1-wide
    // black pen on white.
    EXPECT_EQ(frame[0].rect, (DeviceRect{0, -800, 800, -1200}));
    EXPECT_EQ(frame[0].pen, Pen::solid(1, kBlack));
    EXPECT_EQ(frame[0].brush, Brush::solid(kWhite));

    const auto lines = texts(dc);
    ASSERT_EQ(lines.size(), 6u); // heading, a clue in two lines, three more clues
    EXPECT_EQ(lines[0].text, "Across");
    EXPECT_EQ(lines[0].point, (DevicePoint{8, -808})); // margin 1 + (35 + 4) / 5
    EXPECT_EQ(lines[0].font.lfHeight, 35);
    EXPECT_EQ(lines[0].textColour, rgb(9, 9, 9));
    EXPECT_EQ(lines[1].text, "1. " + std::string(30, 'w'));
    // The first clue line is one 35-unit line below the heading: −808 − 35 = −843.
    EXPECT_EQ(lines[1].point, (DevicePoint{8, -843}));
    EXPECT_EQ(lines[2].text, std::string(30, 'v') + " (4)");
    // An empty clue still shows its number and its length.
    EXPECT_EQ(lines[3].text, "5.  (6)");
}

TEST(CrosswordCompanions, WithoutTheirCrosswordDrawOnlyAFrame)
{
    DocumentModel doc;
    for (const char* name : {"xwordclue", "xwordanswer"}) {
        PageItem* item = doc.createItem(name, LengthRect::mm(0, 10, 0, 10), 0);
        // Parent 999 names no item in the document, so each companion finds no crossword, draws
        // only an unfilled frame and refuses editing.
        item->setParentId(999);
        RecordingContext dc;
        item->draw(dc, ViewTransform{});
        ASSERT_EQ(dc.calls.size(), 1u) << name;
        EXPECT_EQ(dc.calls[0].kind, DrawCall::Rectangle);
        EXPECT_EQ(dc.calls[0].brush.style, BrushStyle::Null);
        EXPECT_FALSE(item->edit());
    }
}
