#pragma once

#include <array>
#include <vector>

#include "crossword/CrosswordWord.h"

namespace zentrova {

// The largest grid, in columns and in rows.
inline constexpr int kMaxCrosswordCells = 50;

// A per-cell value for the largest grid, indexed [column][row].
template <class T>
using CrosswordCells = std::array<std::array<T, kMaxCrosswordCells>, kMaxCrosswordCells>;

// A crossword defined by its words. The cell arrays and the numbers are
// derived from the words by recompute; only the shape (inPuzzle) is stored
// beside them. Cells outside charwidth x charheight, including those of a word
// that reaches past the grid, are never read or written by the derivations.
class CrosswordModel {
public:
    CrosswordModel();
    CrosswordModel(const CrosswordModel&) = default;
    CrosswordModel& operator=(const CrosswordModel&) = default;

    // The furthest end of the across words (x + length) and of the down words
    // (y + length); 0 when there are none.
    virtual void extent(int& acrossEnd, int& downEnd) const;
    // Whether any word has a clue or an answer.
    virtual bool hasText() const;
    // Replaces the words by every run of two or more word cells, column by column.
    virtual void deriveWords();
    // Every cell of the grid in the shape, no words.
    virtual void clear();
    // The index of the word covering the cell, an across word before a down one; -1 for none.
    virtual int findWordAt(int x, int y) const;
    virtual ~CrosswordModel() = default;
    // The built-in 7 by 7 pattern with empty clues.
    virtual void reset();
    // Derives solution, inWord, clash and every number from the words.
    virtual void recompute();
    // The length of the across run of word cells starting at the cell, or 0.
    virtual int acrossRunAt(int x, int y) const;
    virtual int downRunAt(int x, int y) const;

    // Changes the grid size (clamped to 1..50); cells that join the grid are in
    // the shape. Words stay where they are. Recomputes.
    void resize(int width, int height);
    bool insideGrid(int x, int y) const { return x >= 0 && y >= 0 && x < columns() && y < rows(); }
    // charwidth and charheight bounded by the arrays, whatever a caller stored.
    int columns() const { return charwidth < 0 ? 0 : charwidth > kMaxCrosswordCells ? kMaxCrosswordCells : charwidth; }
    int rows() const { return charheight < 0 ? 0 : charheight > kMaxCrosswordCells ? kMaxCrosswordCells : charheight; }

    CrosswordCells<char32_t> solution{}; // 0 = no letter
    CrosswordCells<bool> inWord{};
    CrosswordCells<bool> clash{};
    CrosswordCells<bool> inPuzzle{};
    std::vector<CrosswordWord> words;
    int charwidth = 7;
    int charheight = 7;
};

} // namespace zentrova
