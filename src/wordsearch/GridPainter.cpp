#include "wordsearch/GridPainter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "drawing/TextPainter.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {
constexpr float kCellToFontHeight = 0.70555556f;

int saturate(long long v) { return saturatingTrunc(static_cast<double>(v)); }

// Moves r down (y grows upward) by d units.
DeviceRect movedDown(const DeviceRect& r, long long d)
{
    return {r.left, saturate(r.top - d), r.right, saturate(r.bottom - d)};
}

// Whether every cell of the word lies in the grid in use, so its stroke stays
// inside the grid even for positions from a hand-made file.
bool wordInGrid(const WordSearch& puzzle, const PlacedWord& w, int n)
{
    const long long endX = w.x + static_cast<long long>(n - 1) * w.xdir;
    const long long endY = w.y + static_cast<long long>(n - 1) * w.ydir;
    auto inside = [](long long v, int size) { return v >= 0 && v < size; };
    return inside(w.x, puzzle.charWidth()) && inside(w.y, puzzle.charHeight()) && inside(endX, puzzle.charWidth()) &&
           inside(endY, puzzle.charHeight());
}
} // namespace

void drawFrameAndFill(DrawingContext& dc, const DeviceRect& r, int penWidth, Colour borderColour, bool borderShown,
                      Colour fillColour, bool fillShown)
{
    ScopedPen pen(dc, borderShown ? Pen::solid(penWidth, borderColour) : Pen{PenStyle::Null, penWidth, borderColour});
    ScopedBrush brush(dc, fillShown ? Brush::solid(fillColour) : Brush::none());
    if (borderShown || fillShown)
        dc.rectangle(r);
}

void drawLetterGrid(DrawingContext& dc, const ViewTransform& t, const LengthRect& rect, const GridStyle& s,
                    const WordSearch* puzzle, bool strike)
{
    const DeviceRect frame = t.toDeviceRect(rect);
    const int borderPenWidth = t.toDeviceLength(s.borderWidth.millimetres);
    if (!puzzle) {
        drawFrameAndFill(dc, frame, borderPenWidth, s.borderColour, s.borderShown, s.fillColour, s.fillShown);
        return;
    }
    const int cellPenWidth = t.toDeviceLength(s.gridWidth.millimetres);

    // The cells leave half a cell-line width free on each side, so the outer
    // cell lines stay inside the item.
    const int columns = puzzle->charWidth(), rows = puzzle->charHeight();
    const float g = s.gridWidth.millimetres;
    const float pitchX = (rect.right.millimetres - rect.left.millimetres - g) / static_cast<float>(columns);
    const float pitchY = (rect.bottom.millimetres - rect.top.millimetres - g) / static_cast<float>(rows);
    const float originX = rect.left.millimetres + g / 2;
    const float originY = rect.top.millimetres + g / 2;

    // A positive height is a cell height: with autofont the letters follow the row pitch.
    FontSpec font = s.font;
    const int h = puzzle->autofont ? t.toDeviceLength(kCellToFontHeight * pitchY)
                                   : deviceFontHeight(t, static_cast<float>(s.font.lfHeight));
    font.lfHeight = h;

    const Pen cellPen = s.gridShown ? Pen::solid(cellPenWidth, s.gridColour)
                                    : Pen{PenStyle::Null, cellPenWidth, s.gridColour};
    ScopedFont selectedFont(dc, font);
    ScopedPen selectedPen(dc, cellPen);
    ScopedBrush selectedBrush(dc, s.fillShown ? Brush::solid(s.fillColour) : Brush::none());
    dc.setTransparentBackground(true);
    const Colour previousText = dc.setTextColour(s.textColour);

    // A solution with a hidden message shows it by leaving out the free
    // letters that follow it, so the words and the message stand alone.
    std::vector<bool> blank;
    if (strike && !puzzle->message.empty()) {
        blank.assign(static_cast<std::size_t>(columns * rows), false);
        const std::vector<std::pair<int, int>> free = puzzle->freeSquares();
        for (std::size_t k = puzzle->messageLetters().size(); k < free.size(); ++k)
            blank[static_cast<std::size_t>(free[k].first * rows + free[k].second)] = true;
    }

    TextPainter painter;
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            if (!puzzle->inPuzzle[x][y])
                continue;
            const DeviceRect cell = t.toDeviceRect(
                LengthRect::mm(originY + static_cast<float>(y) * pitchY, originY + static_cast<float>(y + 1) * pitchY,
                               originX + static_cast<float>(x) * pitchX, originX + static_cast<float>(x + 1) * pitchX));
            if (s.gridShown || s.fillShown)
                dc.rectangle(cell);
            if (!blank.empty() && blank[static_cast<std::size_t>(x * rows + y)])
                continue;
            const char32_t c = puzzle->forcelowercase ? lowerCase(puzzle->letters[x][y])
                                                      : upperCase(puzzle->letters[x][y]);
            const long long shift = (static_cast<long long>(cell.top) - cell.bottom - h) / 2;
            painter.drawTextBlock(dc, encodeUtf8(c), movedDown(cell, shift), DT_CENTER | DT_NOPREFIX);
        }

    if (s.borderShown) {
        dc.selectPen(Pen::solid(borderPenWidth, s.borderColour));
        dc.selectBrush(Brush::none());
        dc.rectangle(frame);
    }

    // The strokes use whichever pen is selected now: the frame's when it is
    // shown, else the cell lines' (invisible while those are hidden).
    if (strike)
        for (const PlacedWord& w : puzzle->words) {
            const int n = static_cast<int>(decodeUtf8(std::string_view(w.text.c_str())).size());
            // A word that found no place (no direction) gets no stroke at all.
            if (n == 0 || (w.xdir == 0 && w.ydir == 0) || !wordInGrid(*puzzle, w, n))
                continue;
            const float px = originX + (static_cast<float>(w.x) + 0.5f) * pitchX;
            const float py = originY + (static_cast<float>(w.y) + 0.5f) * pitchY;
            const float qx = px + static_cast<float>((n - 1) * w.xdir) * pitchX;
            const float qy = py + static_cast<float>((n - 1) * w.ydir) * pitchY;
            dc.moveTo(t.toDevicePoint(Length::mm(px), Length::mm(py)));
            dc.lineTo(t.toDevicePoint(Length::mm(qx), Length::mm(qy)));
        }

    dc.setTextColour(previousText);
}

} // namespace zentrova
