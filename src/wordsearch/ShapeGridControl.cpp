#include "wordsearch/ShapeGridControl.h"

#include <algorithm>

namespace zentrova {

ShapeGridControl::ShapeGridControl(const CellStore<bool>& shape, int columns, int rows)
    : cells(shape), cols(std::clamp(columns, 1, kMaxGridCells)), rowCount(std::clamp(rows, 1, kMaxGridCells))
{
}

int ShapeGridControl::cellSize(int width, int height) const { return std::max(0, std::min(width / cols, height / rowCount)); }

bool ShapeGridControl::buttonUp(int px, int py, int width, int height)
{
    if (!buttonHeld)
        return false;
    buttonHeld = false;
    const int d = cellSize(width, height);
    // The cell toggled is the one under the release, not the press.
    if (d <= 0 || px < 0 || py < 0 || px >= cols * d || py >= rowCount * d)
        return false;
    bool& cell = cells[std::size_t(px / d)][std::size_t(py / d)];
    cell = !cell;
    return true;
}

void ShapeGridControl::clear()
{
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rowCount; ++y)
            cells[std::size_t(x)][std::size_t(y)] = true;
}

void ShapeGridControl::moveCursor(int dx, int dy)
{
    curX = std::clamp(curX + dx, 0, cols - 1);
    curY = std::clamp(curY + dy, 0, rowCount - 1);
}

void ShapeGridControl::toggleCursorCell()
{
    bool& cell = cells[std::size_t(curX)][std::size_t(curY)];
    cell = !cell;
}

} // namespace zentrova
