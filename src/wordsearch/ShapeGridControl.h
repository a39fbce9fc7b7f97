#pragma once

#include "foundation/Colour.h"
#include "foundation/Translate.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

// The grid of the design dialog, in which the user takes cells out of the
// puzzle's shape and puts them back. Positions are pixels of the control,
// measured from its top-left corner. It works on its own copy of the shape.
class ShapeGridControl {
public:
    static constexpr Colour kInFill = kWhite;
    static constexpr Colour kInOutline = kBlack;
    static constexpr Colour kOutFill = rgb(128, 128, 128);
    static constexpr Colour kOutOutline = rgb(64, 64, 64);

    ShapeGridControl(const CellStore<bool>& shape, int columns, int rows);

    int columns() const { return cols; }
    int rows() const { return rowCount; }
    const CellStore<bool>& shape() const { return cells; }
    bool inPuzzle(int x, int y) const { return cells[std::size_t(x)][std::size_t(y)]; }

    // The side of a cell for a control of this size: the smaller of the two
    // integer pitches. The grid starts at the top-left corner.
    int cellSize(int width, int height) const;
    Colour fillColour(int x, int y) const { return inPuzzle(x, y) ? kInFill : kOutFill; }
    Colour outlineColour(int x, int y) const { return inPuzzle(x, y) ? kInOutline : kOutOutline; }

    bool held() const { return buttonHeld; }
    // Either button pressed over the control.
    void buttonDown() { buttonHeld = true; }
    // Either button released at (px, py) in a control of width × height: the
    // cell under that point is toggled when a press came first. True when a
    // cell changed.
    bool buttonUp(int px, int py, int width, int height);
    // Every cell of the size in use back in the puzzle; cells beyond it keep theirs.
    void clear();

    // The keyboard's way in: a cursor cell moved by steps (kept inside the
    // grid) and toggled with the space bar.
    int cursorX() const { return curX; }
    int cursorY() const { return curY; }
    void moveCursor(int dx, int dy);
    void toggleCursorCell();

private:
    CellStore<bool> cells;
    int cols;
    int rowCount;
    bool buttonHeld = false;
    int curX = 0;
    int curY = 0;
};

// The modal dialog "Design Word Search Puzzle": the shape grid with OK,
// Cancel and "C&lear". The caller takes shape() back after OK.
class WordSearchDesignDialog {
public:
    static constexpr int kResource = 151;
    static constexpr const char* kTitle = ZT_NOOP("WordSearchDesignDialog", "Design Word Search Puzzle");
    static constexpr const char* kClearText = ZT_NOOP("WordSearchDesignDialog", "C&lear");
    enum Control : int { kOk = 1, kCancel = 2, kClear = 3, kGrid = 1026 };

    explicit WordSearchDesignDialog(const WordSearch& puzzle)
        : control(puzzle.inPuzzle, puzzle.charWidth(), puzzle.charHeight())
    {
    }

    ShapeGridControl control;
};

} // namespace zentrova
