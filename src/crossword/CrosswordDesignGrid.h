#pragma once

#include <optional>

#include "crossword/BlockPattern.h"
#include "crossword/CrosswordModel.h"

namespace zentrova {

// The mouse logic of the grid in the crossword design dialog, in the control's
// pixels (y downward). The Qt control forwards its events here and paints
// from the state and geometry below; nothing here knows a window.
class CrosswordDesignGrid {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct PixelRect {
        int left = 0, top = 0, right = 0, bottom = 0;
        friend bool operator==(const PixelRect&, const PixelRect&) = default;
    };
    enum DragMode { Idle = 0, MovingWord = 1, DrawingWord = 2, RightButton = 3 };
    // How a square is painted. A lone square is open in block mode but in no
    // word, so it prints as a block.
    enum class Look { Void, Block, Clash, Letter, Lone };

    CrosswordModel model;
    int selectedWord = -1;
    int dragMode = Idle;
    Cell anchorCell;
    Cell currentCell;
    PixelRect dragRect;  // the drag frame now shown
    PixelRect startRect; // the drag frame when the drag began

    // The control's client area; the cell size follows it.
    void setClientSize(int width, int height);
    // min(width / charwidth, height / charheight); 0 when the control is too small.
    int cellSize() const;
    // The square under a pixel (floor division, so points left of or above the
    // control give negative squares while the mouse is captured).
    Cell cellAt(int px, int py) const;
    PixelRect cellRect(Cell c) const;
    // The squares of word `index`, from its first square's top-left corner to
    // the far corner of its last one.
    PixelRect wordRect(int index) const;
    Look look(int x, int y) const;

    // Mouse events; each returns true when the control must repaint.
    bool leftButtonDown(int px, int py, bool shift);
    bool mouseMove(int px, int py);
    // True also when the parent is to be told of a change.
    bool leftButtonUp(int px, int py);
    bool rightButtonDown(int px, int py);
    bool rightButtonUp(int px, int py);

    // The square a dragged word's anchor may go to so the word stays inside the grid.
    Cell clampMove(Cell c) const;
    // The end square of a new word: the anchor, a run right (a tie goes across) or a run down.
    Cell clampLine(Cell c) const;

    // The buttons: Delete keeps the index, so the next word becomes selected.
    // A command ends a drag in progress where it stands, so the release
    // that follows acts on no word.
    bool deleteSelected();
    // Clear: no words; in block mode every square open instead.
    void clear();
    void endDrag();

    // Block mode: a left press toggles a block at the square, and at its
    // partner under `symmetry`, instead of drawing or moving words; the
    // cursor square is moved with the arrows and toggled with Space. The
    // word at the cursor is the selected one.
    bool blockMode() const { return blocks.has_value(); }
    void setBlockMode(bool on);
    BlockSymmetry symmetry = BlockSymmetry::Rotational;
    Cell cursor;
    bool toggleBlockAtCursor();
    // False when the cursor is at the grid's edge that way.
    bool moveCursor(int dx, int dy);
    // A fresh grid of this size, the old pattern gone: every square open in
    // block mode, no words otherwise. Typed answers whose squares still form
    // a word keep them.
    void startGrid(int columns, int rows);
    // The blocks taken afresh from the words, after a change to the words
    // made outside block mode's toggles.
    void wordsChanged();

private:
    void selectAtCursor();

    std::optional<BlockPattern> blocks;
    int width = 0;
    int height = 0;
};

} // namespace zentrova
