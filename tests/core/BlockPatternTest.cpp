#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossword/BlockPattern.h"
#include "crossword/CrosswordDesignGrid.h"
#include "support/CrosswordGridText.h"

using namespace zentrova;

namespace {

// The grid row by row: '#' a block, '.' a square of a word, ',' an open
// square in no word, ' ' out of the shape.
std::vector<std::string> picture(const CrosswordModel& m, const BlockPattern& blocks)
{
    std::vector<std::string> rows;
    for (int y = 0; y < m.rows(); ++y) {
        std::string row;
        for (int x = 0; x < m.columns(); ++x)
            row += !m.inPuzzle[x][y] ? ' ' : m.inWord[x][y] ? '.' : blocks.isOpen(x, y) ? ',' : '#';
        rows.push_back(row);
    }
    return rows;
}

// "1A5" for 1 Across of five letters, in the order of the words.
std::vector<std::string> slots(const CrosswordModel& m)
{
    std::vector<std::string> names;
    for (const CrosswordWord& w : m.words)
        names.push_back(std::to_string(w.number) + (w.down ? "D" : "A") + std::to_string(w.length));
    return names;
}

const CrosswordWord* wordAt(const CrosswordModel& m, int x, int y, bool down)
{
    for (const CrosswordWord& w : m.words)
        if (w.x == x && w.y == y && w.down == down)
            return &w;
    return nullptr;
}

} // namespace

TEST(BlockPattern, APlacedBlockTakesItsPartnerUnderTheSymmetry)
{
    struct Case {
        const char* name;
        BlockSymmetry symmetry;
        int x, y;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"rotational", BlockSymmetry::Rotational, 0, 1, {".....", "#....", ".....", "....#", "....."}},
        {"mirror", BlockSymmetry::MirrorLeftRight, 0, 1, {".....", "#...#", ".....", ".....", "....."}},
        {"none", BlockSymmetry::None, 0, 1, {".....", "#....", ".....", ".....", "....."}},
        {"the centre is its own partner", BlockSymmetry::Rotational, 2, 2, {".....", ".....", "..#..", ".....", "....."}},
        {"the middle column under the mirror", BlockSymmetry::MirrorLeftRight, 2, 0, {"..#..", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrosswordModel m;
        BlockPattern blocks(m);
        blocks.startOpen(m, 5, 5);
        ASSERT_TRUE(blocks.toggle(m, c.x, c.y, c.symmetry));
        EXPECT_EQ(picture(m, blocks), c.rows);
        // Again, and the grid is open as it was.
        ASSERT_TRUE(blocks.toggle(m, c.x, c.y, c.symmetry));
        EXPECT_EQ(picture(m, blocks), (std::vector<std::string>(5, ".....")));
        EXPECT_EQ(m.words.size(), 10u);
    }
}

TEST(BlockPattern, APairOutOfLineComesIntoLineAndTheShapeStays)
{
    CrosswordModel m;
    BlockPattern blocks(m);
    blocks.startOpen(m, 5, 5);
    blocks.toggle(m, 4, 3, BlockSymmetry::None);
    // (0,1) is open and its partner (4,3) a block: both become blocks.
    blocks.toggle(m, 0, 1, BlockSymmetry::Rotational);
    EXPECT_TRUE(!blocks.isOpen(0, 1) && !blocks.isOpen(4, 3));

    // A square out of the shape neither toggles nor takes a partner's block.
    m.inPuzzle[4][4] = false;
    blocks.shapeChanged(m, 4, 4);
    EXPECT_FALSE(blocks.toggle(m, 4, 4, BlockSymmetry::Rotational));
    EXPECT_TRUE(blocks.toggle(m, 0, 0, BlockSymmetry::Rotational));
    EXPECT_FALSE(blocks.isOpen(0, 0));
    EXPECT_FALSE(m.inPuzzle[4][4]);
    EXPECT_FALSE(blocks.toggle(m, 5, 0, BlockSymmetry::None)) << "outside the grid";
}

// Runs of two or more are words, numbered in reading order; a run of one is
// none, and a square that is a run of one both ways is open in no word.
TEST(BlockPattern, WordsAreTheRunsOfOpenSquares)
{
    CrosswordModel m;
    BlockPattern blocks(m);
    blocks.startOpen(m, 5, 5);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {3, 0}, {2, 2}})
        blocks.toggle(m, x, y, BlockSymmetry::Rotational);
    EXPECT_EQ(picture(m, blocks), (std::vector<std::string>{",#.#.", "#....", "..#..", "....#", ".#.#,"}));
    // Column by column, as the crossword derives words from squares.
    EXPECT_EQ(slots(m), (std::vector<std::string>{"5A2", "5D3", "7A4", "3A4", "3D3", "1D2", "8D2", "4D3", "6A2",
                                                  "2D3"}));
    EXPECT_EQ(m.findWordAt(0, 0), -1);
    EXPECT_FALSE(m.inWord[4][4]);
}

TEST(BlockPattern, TypedAnswersKeepTheirSquaresWhereTheRunIsTheSame)
{
    CrosswordModel m;
    BlockPattern blocks(m);
    blocks.startOpen(m, 5, 5);
    for (CrosswordWord& w : m.words) {
        if (!w.down && w.y == 0)
            w = {"Hot drink", "COCOA", w.x, w.y, 5, false, 0};
        if (!w.down && w.y == 4)
            w = {"Greek letter", "OMEGA", w.x, w.y, 5, false, 0, true};
        if (w.down && w.x == 2)
            w.answer = "CANOE";
    }
    m.recompute();
    // A block in row 2: the down word through it is cut, the rows keep theirs.
    blocks.toggle(m, 2, 2, BlockSymmetry::Rotational);
    const CrosswordWord* top = wordAt(m, 0, 0, false);
    const CrosswordWord* bottom = wordAt(m, 0, 4, false);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->clue, "Hot drink");
    EXPECT_EQ(top->answer, "COCOA");
    EXPECT_EQ(bottom->answer, "OMEGA");
    EXPECT_TRUE(bottom->filled) << "a fill's answer stays the fill's";
    const CrosswordWord* cutTop = wordAt(m, 2, 0, true);
    ASSERT_TRUE(cutTop);
    EXPECT_EQ(cutTop->length, 2);
    EXPECT_EQ(cutTop->answer, "");
    // The cut word's squares keep the letters the rows give them.
    EXPECT_EQ(m.solution[2][0], U'C');
    EXPECT_EQ(m.solution[2][4], U'E');
    EXPECT_EQ(m.solution[2][1], char32_t(0));

    // A new size starts all open, not the old pattern in a corner; only a
    // word with the same squares keeps its answer.
    blocks.startOpen(m, 5, 7);
    EXPECT_EQ(picture(m, blocks), (std::vector<std::string>(7, ".....")));
    EXPECT_EQ(m.words.size(), 12u);
    ASSERT_TRUE(wordAt(m, 0, 0, false));
    EXPECT_EQ(wordAt(m, 0, 0, false)->answer, "COCOA");
    EXPECT_EQ(wordAt(m, 0, 4, false)->answer, "OMEGA");
    EXPECT_EQ(wordAt(m, 2, 0, true)->answer, "");
}

TEST(BlockPattern, AWordDesignTurnsIntoBlocksWhereNoWordRuns)
{
    CrosswordModel m = crosswordFromGridText("..#\n...\n#..\n");
    m.inPuzzle[2][0] = false;
    const BlockPattern blocks(m);
    EXPECT_EQ(picture(m, blocks), (std::vector<std::string>{".. ", "...", "#.."}));
}

// The design grid in block mode: presses and Space toggle, arrows move the
// cursor, the word at the cursor is selected, and Clear opens every square.
TEST(BlockDesignGrid, PressesAndKeysPlaceBlocksAndNoWordIsDrawn)
{
    CrosswordDesignGrid grid;
    grid.setClientSize(250, 250); // squares of 50 pixels on a 5 x 5
    grid.setBlockMode(true);
    grid.startGrid(5, 5);
    EXPECT_EQ(grid.model.words.size(), 10u);
    EXPECT_EQ(grid.selectedWord, grid.model.findWordAt(0, 0));

    EXPECT_TRUE(grid.leftButtonDown(75, 25, false)); // square (1, 0)
    EXPECT_FALSE(grid.leftButtonUp(75, 25));
    EXPECT_EQ(grid.dragMode, CrosswordDesignGrid::Idle);
    EXPECT_EQ(grid.look(1, 0), CrosswordDesignGrid::Look::Block);
    EXPECT_EQ(grid.look(3, 4), CrosswordDesignGrid::Look::Block);
    EXPECT_EQ(grid.selectedWord, -1) << "no word at a block";

    grid.symmetry = BlockSymmetry::MirrorLeftRight;
    EXPECT_TRUE(grid.moveCursor(0, 1));
    EXPECT_FALSE(grid.moveCursor(-5, 0)) << "the edge stops the cursor";
    EXPECT_TRUE(grid.moveCursor(-1, 0));
    EXPECT_EQ(grid.cursor, (CrosswordDesignGrid::Cell{0, 1}));
    const int across = grid.model.findWordAt(0, 1);
    EXPECT_EQ(grid.selectedWord, across);
    EXPECT_TRUE(grid.toggleBlockAtCursor());
    EXPECT_EQ(grid.look(0, 1), CrosswordDesignGrid::Look::Block);
    EXPECT_EQ(grid.look(4, 1), CrosswordDesignGrid::Look::Block);
    // (0,0) is now open, in no word: it prints as a block.
    EXPECT_EQ(grid.look(0, 0), CrosswordDesignGrid::Look::Lone);

    // Out of block mode a press draws words again and a lone square is a
    // block; back in, it stays one.
    grid.setBlockMode(false);
    EXPECT_FALSE(grid.toggleBlockAtCursor());
    EXPECT_EQ(grid.look(0, 0), CrosswordDesignGrid::Look::Block);
    grid.setBlockMode(true);
    EXPECT_EQ(grid.look(0, 0), CrosswordDesignGrid::Look::Block);

    grid.clear();
    EXPECT_EQ(grid.model.words.size(), 10u);
    EXPECT_EQ(grid.look(1, 0), CrosswordDesignGrid::Look::Letter);
    grid.setBlockMode(false);
    grid.startGrid(6, 4);
    EXPECT_TRUE(grid.model.words.empty());
    EXPECT_EQ(grid.model.columns(), 6);
}
