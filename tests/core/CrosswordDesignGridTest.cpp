#include <gtest/gtest.h>

#include <vector>

#include "crossword/CrosswordDesignGrid.h"

using namespace zentrova;
using Cell = CrosswordDesignGrid::Cell;

namespace {

// The default 7 by 7 pattern in a 250 x 250 control: squares of 35 pixels.
class DesignGrid : public ::testing::Test {
protected:
    DesignGrid() { grid.setClientSize(250, 250); }

    // The middle of a square, in the control's pixels.
    static int mid(int cell) { return cell * 35 + 17; }

    void drag(Cell from, Cell to, bool shift = false)
    {
        grid.leftButtonDown(mid(from.x), mid(from.y), shift);
        grid.mouseMove(mid(to.x), mid(to.y));
        grid.leftButtonUp(mid(to.x), mid(to.y));
    }
    void rightClick(Cell c)
    {
        grid.rightButtonDown(mid(c.x), mid(c.y));
        grid.rightButtonUp(mid(c.x), mid(c.y));
    }

    CrosswordDesignGrid grid;
};

TEST_F(DesignGrid, CellSizeFollowsTheControlAndLeavesAStrip)
{
    EXPECT_EQ(grid.cellSize(), 35);
    grid.setClientSize(500, 400); // a larger or HiDPI control
    EXPECT_EQ(grid.cellSize(), 57);
    grid.setClientSize(250, 250);
    grid.model.resize(7, 3);
    EXPECT_EQ(grid.cellSize(), 35);
    // A press in the strip below the grid does nothing.
    EXPECT_FALSE(grid.leftButtonDown(100, 200, false));
    EXPECT_EQ(grid.dragMode, CrosswordDesignGrid::Idle);
    EXPECT_FALSE(grid.leftButtonUp(100, 200));
    EXPECT_EQ(grid.model.words.size(), 8u);
}

TEST_F(DesignGrid, DrawingAWordRunsRightOrDownFromItsFirstSquare)
{
    struct Case {
        int dx, dy;
        bool added, down;
        int length;
    };
    const Case cases[] = {
        {3, 1, true, false, 4},  // three right and one down: across 4
        {3, 3, true, false, 4},  // a tie goes across
        {1, 3, true, true, 4},   // more down than right: down 4
        {-2, 0, false, false, 0}, // left: nothing
        {0, -1, false, false, 0}, // up: nothing
        {-1, -1, false, false, 0},
        {0, 0, false, false, 0},  // a plain click
        {20, 0, true, false, 6},  // past the right edge: stops there
        {0, 20, true, true, 6},   // past the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag by " << c.dx << "," << c.dy);
        grid.model.clear();
        const Cell anchor{1, 1};
        grid.leftButtonDown(mid(anchor.x), mid(anchor.y), false);
        EXPECT_EQ(grid.dragMode, CrosswordDesignGrid::DrawingWord);
        EXPECT_EQ(grid.dragRect, (CrosswordDesignGrid::PixelRect{35, 35, 70, 70}));
        const int px = mid(anchor.x + c.dx), py = mid(anchor.y + c.dy);
        grid.mouseMove(px, py);
        EXPECT_TRUE(grid.leftButtonUp(px, py));
        EXPECT_EQ(grid.dragMode, CrosswordDesignGrid::Idle);
        EXPECT_EQ(grid.selectedWord, -1);
        ASSERT_EQ(grid.model.words.size(), c.added ? 1u : 0u);
        if (c.added) {
            const CrosswordWord& w = grid.model.words[0];
            EXPECT_EQ(w.x, 1);
            EXPECT_EQ(w.y, 1);
            EXPECT_EQ(w.down, c.down);
            EXPECT_EQ(w.length, c.length);
            EXPECT_EQ(w.number, 1);
            EXPECT_TRUE(grid.model.inWord[c.down ? 1 : c.length][c.down ? c.length : 1]);
        }
    }
}

TEST_F(DesignGrid, TheDragFrameFollowsTheClampedEndSquare)
{
    grid.model.clear();
    grid.leftButtonDown(mid(2), mid(2), false);
    grid.mouseMove(mid(5), mid(3));
    EXPECT_EQ(grid.currentCell, (Cell{5, 2}));
    EXPECT_EQ(grid.dragRect, (CrosswordDesignGrid::PixelRect{70, 70, 210, 105}));
    grid.mouseMove(-40, mid(2)); // captured, left of the control
    EXPECT_EQ(grid.currentCell, (Cell{2, 2}));
}

TEST_F(DesignGrid, ADraggedWordStopsAtEveryEdge)
{
    struct Case {
        Cell grab; // a square of the word to pick up
        int dx, dy;
        int x, y; // where the word ends up
    };
    const Case cases[] = {
        {{1, 0}, -5, 0, 0, 0},  // across 1 (0,0) length 4, pushed left
        {{1, 0}, 10, 0, 3, 0},  // right: its last square in column 6
        {{1, 0}, 0, 10, 0, 6},  // down to the last row
        {{1, 0}, 0, -3, 0, 0},  // up
        {{6, 1}, 0, 10, 6, 3},  // down 4 at (6,0): its last square in row 6
        {{6, 1}, -10, -10, 0, 0},
        {{3, 4}, 2, -2, 1, 2},  // across (0,4) length 6: the right edge stops it, up is free
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grab " << c.grab.x << "," << c.grab.y << " by " << c.dx << "," << c.dy);
        grid.model.reset();
        grid.leftButtonDown(mid(c.grab.x), mid(c.grab.y), false);
        ASSERT_EQ(grid.dragMode, CrosswordDesignGrid::MovingWord);
        const int picked = grid.selectedWord;
        ASSERT_GE(picked, 0);
        const CrosswordDesignGrid::PixelRect start = grid.wordRect(picked);
        const int fromX = grid.model.words[std::size_t(picked)].x, fromY = grid.model.words[std::size_t(picked)].y;
        EXPECT_EQ(grid.dragRect, start);
        const int px = mid(c.grab.x + c.dx), py = mid(c.grab.y + c.dy);
        grid.mouseMove(px, py);
        // The frame moves only as far as the word will.
        EXPECT_EQ(grid.dragRect.left - start.left, (c.x - fromX) * 35);
        EXPECT_EQ(grid.dragRect.top - start.top, (c.y - fromY) * 35);
        grid.leftButtonUp(px, py);
        const CrosswordWord& w = grid.model.words[std::size_t(picked)];
        EXPECT_EQ(w.x, c.x);
        EXPECT_EQ(w.y, c.y);
        EXPECT_EQ(grid.selectedWord, picked);
    }
}

TEST_F(DesignGrid, TheCrossingSquarePicksTheAcrossWordAndShiftPicksNothing)
{
    // (2,0) is where across 1 and down 2 cross.
    grid.leftButtonDown(mid(2), mid(0), false);
    EXPECT_EQ(grid.selectedWord, 0);
    EXPECT_FALSE(grid.model.words[0].down);
    grid.leftButtonUp(mid(2), mid(0));
    EXPECT_EQ(grid.model.words[0].x, 0); // picked up and put back

    drag({2, 0}, {2, 3}, true);
    EXPECT_EQ(grid.selectedWord, -1);
    ASSERT_EQ(grid.model.words.size(), 9u);
    EXPECT_EQ(grid.model.words[8], (CrosswordWord{"", "", 2, 0, 4, true, 2}));
}

TEST_F(DesignGrid, RightButtonTogglesTheShapeOfABlockOnly)
{
    using Look = CrosswordDesignGrid::Look;
    EXPECT_EQ(grid.look(4, 0), Look::Block);
    rightClick({4, 0});
    EXPECT_FALSE(grid.model.inPuzzle[4][0]);
    EXPECT_EQ(grid.look(4, 0), Look::Void);
    rightClick({4, 0});
    EXPECT_EQ(grid.look(4, 0), Look::Block);

    rightClick({0, 0}); // a letter square stays
    EXPECT_TRUE(grid.model.inPuzzle[0][0]);
    EXPECT_EQ(grid.look(0, 0), Look::Letter);

    // A right press during a left drag is not a second gesture.
    grid.leftButtonDown(mid(4), mid(0), false);
    EXPECT_FALSE(grid.rightButtonDown(mid(4), mid(0)));
    EXPECT_FALSE(grid.rightButtonUp(mid(4), mid(0)));
    EXPECT_TRUE(grid.model.inPuzzle[4][0]);
}

TEST_F(DesignGrid, DeleteSelectsTheNextWordOrNoneAfterTheLast)
{
    grid.leftButtonDown(mid(4), mid(3), false); // only down 4 at (4,1), the last word
    grid.leftButtonUp(mid(4), mid(3));
    ASSERT_EQ(grid.selectedWord, 7);
    EXPECT_TRUE(grid.deleteSelected());
    EXPECT_EQ(grid.model.words.size(), 7u);
    EXPECT_EQ(grid.selectedWord, -1);
    EXPECT_FALSE(grid.deleteSelected());

    grid.leftButtonDown(mid(1), mid(2), false); // across (1,2), the second word
    grid.leftButtonUp(mid(1), mid(2));
    ASSERT_EQ(grid.selectedWord, 1);
    const CrosswordWord next = grid.model.words[2];
    EXPECT_TRUE(grid.deleteSelected());
    EXPECT_EQ(grid.selectedWord, 1);
    EXPECT_EQ(grid.model.words[1].x, next.x);
    EXPECT_EQ(grid.model.words[1].y, next.y);
    EXPECT_FALSE(grid.model.inWord[5][2]); // recomputed

    grid.clear();
    EXPECT_TRUE(grid.model.words.empty());
    EXPECT_EQ(grid.selectedWord, -1);
}

TEST_F(DesignGrid, ACommandDuringADragEndsItAndTheReleaseMovesNoWord)
{
    struct Case {
        const char* name;
        Cell pressed; // on the word to drag
        bool (*command)(CrosswordDesignGrid&);
    };
    const Case cases[] = {
        {"Delete of the last word", {4, 3}, [](CrosswordDesignGrid& g) { return g.deleteSelected(); }},
        {"Delete of a word with one after it", {1, 2}, [](CrosswordDesignGrid& g) { return g.deleteSelected(); }},
        {"Clear", {1, 2}, [](CrosswordDesignGrid& g) { g.clear(); return true; }},
    };
    for (const Case& c : cases) {
        grid = CrosswordDesignGrid();
        grid.setClientSize(250, 250);
        ASSERT_TRUE(grid.leftButtonDown(mid(c.pressed.x), mid(c.pressed.y), false)) << c.name;
        ASSERT_EQ(grid.dragMode, CrosswordDesignGrid::MovingWord) << c.name;
        grid.mouseMove(mid(c.pressed.x - 1), mid(c.pressed.y + 1));
        EXPECT_TRUE(c.command(grid)) << c.name;
        const std::vector<CrosswordWord> after = grid.model.words;
        EXPECT_EQ(grid.dragMode, CrosswordDesignGrid::Idle) << c.name;
        EXPECT_FALSE(grid.leftButtonUp(mid(c.pressed.x - 1), mid(c.pressed.y + 1))) << c.name;
        ASSERT_EQ(grid.model.words.size(), after.size()) << c.name;
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(grid.model.words[i].x == after[i].x && grid.model.words[i].y == after[i].y) << c.name;
    }
}

TEST_F(DesignGrid, DifferentLettersOnACrossingShowAsAClash)
{
    grid.model.words[0].answer = "ABCD";
    grid.model.words[6].answer = "XYZXYZ"; // down (2,0)
    grid.model.recompute();
    EXPECT_EQ(grid.look(2, 0), CrosswordDesignGrid::Look::Clash);
    EXPECT_EQ(grid.look(1, 0), CrosswordDesignGrid::Look::Letter);
}

} // namespace
