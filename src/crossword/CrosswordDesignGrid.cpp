/*
 * Turns mouse presses, drags and releases in the design control's pixels into edits of the working
 * CrosswordModel, and holds the geometry the control paints from. A left press sets dragMode,
 * anchorCell and startRect; mouseMove updates dragRect and currentCell; the left release writes
 * the moved or new word and calls recompute. When blocks is set, presses and the cursor toggle
 * blocks through BlockPattern instead, and word edits made elsewhere need wordsChanged so the
 * pattern is rebuilt.
 */
#include "crossword/CrosswordDesignGrid.h"

#include <algorithm>

namespace zentrova {

namespace {
// Rounds toward minus infinity, unlike C++ truncation: floorDiv(-1, 20) is 0 - 1 = -1, so a pixel
// just left of the control maps to column -1, not 0.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
} // namespace

void CrosswordDesignGrid::setClientSize(int w, int h)
{
    width = std::max(0, w);
    height = std::max(0, h);
}

int CrosswordDesignGrid::cellSize() const
{
    if (model.columns() < 1 || model.rows() < 1)
        return 0;
    // The largest square that fits both ways: a 300 by 200 area over 15 columns and 10 rows gives
    // min(20, 20) = 20.
    return std::min(width / model.columns(), height / model.rows());
}

CrosswordDesignGrid::Cell CrosswordDesignGrid::cellAt(int px, int py) const
{
    const int d = cellSize();
    if (d <= 0)
        return {-1, -1};
    return {floorDiv(px, d), floorDiv(py, d)};
}

CrosswordDesignGrid::PixelRect CrosswordDesignGrid::cellRect(Cell c) const
{
    const int d = cellSize();
    // Right and bottom are the far edges: square (2, 3) at size 20 is {40, 60, 60, 80}.
    return {c.x * d, c.y * d, (c.x + 1) * d, (c.y + 1) * d};
}

CrosswordDesignGrid::PixelRect CrosswordDesignGrid::wordRect(int index) const
{
    if (index < 0 || index >= int(model.words.size()))
        return {};
    const CrosswordWord& w = model.words[std::size_t(index)];
    const int d = cellSize();
    // Clamped so that a bad length still gives a box of at least one square.
    const int length = std::clamp(w.length, 1, kMaxCrosswordCells);
    const int columns = w.down ? 1 : length;
    const int rows = w.down ? length : 1;
    return {w.x * d, w.y * d, (w.x + columns) * d, (w.y + rows) * d};
}

CrosswordDesignGrid::Look CrosswordDesignGrid::look(int x, int y) const
{
    // Checked in this order: off the shape is Void, a square in no word is Block or Lone, and only
    // a square in a word can show a clash.
    if (!model.inPuzzle[x][y])
        return Look::Void;
    if (!model.inWord[x][y])
        return blocks && blocks->isOpen(x, y) ? Look::Lone : Look::Block;
    return model.clash[x][y] ? Look::Clash : Look::Letter;
}

bool CrosswordDesignGrid::leftButtonDown(int px, int py, bool shift)
{
    const Cell c = cellAt(px, py);
    // The strip the grid leaves empty is not part of it: nothing starts there.
    if (dragMode != Idle || !model.insideGrid(c.x, c.y))
        return false;
    // Block mode never starts a drag: the press moves the cursor there and toggles the block.
    if (blocks) {
        cursor = c;
        return toggleBlockAtCursor();
    }
    anchorCell = currentCell = c;
    // Shift ignores the word under the press, so a new word can start on an existing letter;
    // otherwise a press on a word picks it up to move.
    selectedWord = shift ? -1 : model.findWordAt(c.x, c.y);
    if (selectedWord < 0) {
        dragMode = DrawingWord;
        startRect = dragRect = cellRect(c);
    } else {
        dragMode = MovingWord;
        startRect = dragRect = wordRect(selectedWord);
    }
    return true;
}

bool CrosswordDesignGrid::mouseMove(int px, int py)
{
    if (dragMode != MovingWord && dragMode != DrawingWord)
        return false;
    Cell c = cellAt(px, py);
    const int d = cellSize();
    if (dragMode == MovingWord) {
        c = clampMove(c);
        const int dx = (c.x - anchorCell.x) * d, dy = (c.y - anchorCell.y) * d;
        dragRect = {startRect.left + dx, startRect.top + dy, startRect.right + dx, startRect.bottom + dy};
    } else {
        c = clampLine(c);
        const PixelRect first = cellRect(anchorCell), last = cellRect(c);
        dragRect = {first.left, first.top, last.right, last.bottom};
    }
    currentCell = c;
    return true;
}

bool CrosswordDesignGrid::leftButtonUp(int px, int py)
{
    if (dragMode != MovingWord && dragMode != DrawingWord)
        return false;
    Cell c = cellAt(px, py);
    if (dragMode == MovingWord) {
        dragMode = Idle;
        // The dragged word may have been removed meanwhile; the drag then just ends, with no
        // change or recompute.
        if (selectedWord < 0 || selectedWord >= int(model.words.size()))
            return true;
        c = clampMove(c);
        CrosswordWord& w = model.words[std::size_t(selectedWord)];
        w.x += c.x - anchorCell.x;
        w.y += c.y - anchorCell.y;
    } else {
        c = clampLine(c);
        // clampLine leaves the end right of or below the anchor, so a new word has at least two
        // squares and a release on the anchor adds nothing. Anchor (2, 2), end (2, 5) makes a down
        // word of length 4.
        if (c.x == anchorCell.x) {
            if (c.y != anchorCell.y)
                model.words.push_back({"", "", anchorCell.x, anchorCell.y, c.y - anchorCell.y + 1, true, 0});
        } else {
            model.words.push_back({"", "", anchorCell.x, anchorCell.y, c.x - anchorCell.x + 1, false, 0});
        }
    }
    dragMode = Idle;
    model.recompute();
    return true;
}

bool CrosswordDesignGrid::rightButtonDown(int, int)
{
    if (dragMode != Idle)
        return false;
    // Only records the press so the matching release toggles the square; nothing changes yet, so
    // no repaint.
    dragMode = RightButton;
    return false;
}

bool CrosswordDesignGrid::rightButtonUp(int px, int py)
{
    if (dragMode != RightButton)
        return false;
    dragMode = Idle;
    const Cell c = cellAt(px, py);
    // A square in a word cannot leave the shape.
    if (model.insideGrid(c.x, c.y) && !model.inWord[c.x][c.y]) {
        model.inPuzzle[c.x][c.y] = !model.inPuzzle[c.x][c.y];
        if (blocks)
            blocks->shapeChanged(model, c.x, c.y);
    }
    return true;
}

// Shifts the mouse square so the moved word stays in the grid. An across word of 5 at x = 8,
// anchor x = 8, 10 columns, mouse at x = 9: 9 + 4 >= 10, so c.x drops by 9 + 5 - 10 = 4 to 5 and
// the word spans columns 5 to 9. With no valid word the anchor comes back: no move.
CrosswordDesignGrid::Cell CrosswordDesignGrid::clampMove(Cell c) const
{
    if (selectedWord < 0 || selectedWord >= int(model.words.size()))
        return anchorCell;
    const CrosswordWord& w = model.words[std::size_t(selectedWord)];
    const int length = std::clamp(w.length, 1, kMaxCrosswordCells);
    const int boxWidth = w.down ? 1 : length;
    const int boxHeight = w.down ? length : 1;
    const int left = w.x + c.x - anchorCell.x;
    const int top = w.y + c.y - anchorCell.y;
    if (left < 0)
        c.x -= left;
    else if (left + boxWidth - 1 >= model.columns())
        c.x -= left + boxWidth - model.columns();
    if (top < 0)
        c.y -= top;
    else if (top + boxHeight - 1 >= model.rows())
        c.y -= top + boxHeight - model.rows();
    return c;
}

// The larger of the right and downward offsets wins and the other axis returns to the anchor; a
// tie goes across, and leftward or upward offsets are dropped. From anchor (2, 2): (5, 3) gives
// (5, 2), (1, 6) gives (2, 6), (4, 4) gives (4, 2).
CrosswordDesignGrid::Cell CrosswordDesignGrid::clampLine(Cell c) const
{
    c.x = std::clamp(c.x, 0, std::max(0, model.columns() - 1));
    c.y = std::clamp(c.y, 0, std::max(0, model.rows() - 1));
    const int dx = c.x - anchorCell.x, dy = c.y - anchorCell.y;
    if (dx < 0 || dx < dy)
        c.x = anchorCell.x;
    if (dy < 0 || dy <= dx)
        c.y = anchorCell.y;
    return c;
}

void CrosswordDesignGrid::endDrag()
{
    if (dragMode == MovingWord || dragMode == DrawingWord)
        dragMode = Idle;
}

bool CrosswordDesignGrid::deleteSelected()
{
    endDrag();
    if (selectedWord < 0 || selectedWord >= int(model.words.size()))
        return false;
    model.words.erase(model.words.begin() + selectedWord);
    // Erasing shifts the next word into this index, which keeps it selected; deleting the last
    // word leaves no selection.
    if (selectedWord >= int(model.words.size()))
        selectedWord = -1;
    model.recompute();
    wordsChanged();
    return true;
}

void CrosswordDesignGrid::clear()
{
    endDrag();
    model.clear();
    selectedWord = -1;
    if (blocks)
        blocks->startOpen(model, model.columns(), model.rows());
}

void CrosswordDesignGrid::setBlockMode(bool on)
{
    endDrag();
    if (on == blockMode())
        return;
    if (on) {
        blocks.emplace(model);
        selectAtCursor();
    } else {
        blocks.reset();
    }
}

void CrosswordDesignGrid::selectAtCursor()
{
    // Clamped first, since the grid may have shrunk since the cursor was set.
    cursor.x = std::clamp(cursor.x, 0, std::max(0, model.columns() - 1));
    cursor.y = std::clamp(cursor.y, 0, std::max(0, model.rows() - 1));
    selectedWord = model.findWordAt(cursor.x, cursor.y);
}

bool CrosswordDesignGrid::toggleBlockAtCursor()
{
    if (!blocks || !blocks->toggle(model, cursor.x, cursor.y, symmetry))
        return false;
    selectAtCursor();
    return true;
}

bool CrosswordDesignGrid::moveCursor(int dx, int dy)
{
    const Cell to{cursor.x + dx, cursor.y + dy};
    if (!model.insideGrid(to.x, to.y))
        return false;
    cursor = to;
    if (blocks)
        selectAtCursor();
    return true;
}

void CrosswordDesignGrid::startGrid(int columns, int rows)
{
    endDrag();
    // In block mode startOpen sets the new size itself; otherwise the model is resized and then
    // emptied.
    if (blocks) {
        blocks->startOpen(model, columns, rows);
    } else {
        model.resize(columns, rows);
        model.clear();
    }
    selectedWord = -1;
    if (blocks)
        selectAtCursor();
}

void CrosswordDesignGrid::wordsChanged()
{
    if (blocks)
        blocks.emplace(model);
}

} // namespace zentrova
