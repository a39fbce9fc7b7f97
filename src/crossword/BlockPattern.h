#pragma once

#include "crossword/CrosswordModel.h"

namespace zentrova {

// Where a placed block's partner goes: turned half round the centre,
// mirrored left to right, or nowhere.
enum class BlockSymmetry { Rotational, MirrorLeftRight, None };

// A crossword designed by its blocks: the open squares, from which the words
// follow as the runs of two or more. The crossword itself is defined by its
// words, so an open square no run crosses has no word and prints as a block;
// it is kept open here so that a design can pass through it.
class BlockPattern {
public:
    // The open squares the model's words cover.
    explicit BlockPattern(const CrosswordModel& model);

    bool isOpen(int x, int y) const { return open[std::size_t(x)][std::size_t(y)]; }
    // The square (x, y) goes to under the symmetry in a grid of this size.
    static void partner(BlockSymmetry symmetry, int columns, int rows, int& x, int& y);

    // Makes the square a block when it is open and open when it is a block,
    // and its partner the same, then rebuilds the model's words. Squares out
    // of the shape stay so. False when the square is outside the grid or out
    // of the shape.
    bool toggle(CrosswordModel& model, int x, int y, BlockSymmetry symmetry);
    // A grid of this size with every square open and in the shape.
    void startOpen(CrosswordModel& model, int columns, int rows);
    // The square leaves the shape or comes back to it as a block.
    void shapeChanged(const CrosswordModel& model, int x, int y);

    // The model's words become the runs of open squares; a word whose squares
    // were a word before keeps its clue and answer.
    void rebuildWords(CrosswordModel& model) const;

private:
    CrosswordCells<bool> open{};
};

} // namespace zentrova
