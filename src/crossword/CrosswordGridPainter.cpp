#include "crossword/CrosswordGridPainter.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Utf8.h"
#include "drawing/CellGrid.h"
#include "drawing/FillAndOutline.h"
#include "drawing/TextPainter.h"

namespace zentrova {

namespace {
constexpr float kCellToFont = 0.70555556f; // a letter's cell height per square height

// Device values may be saturated already; keep the arithmetic on them defined.
int negated(int v) { return clampToInt(-std::int64_t(v)); }

DeviceRect moved(const DeviceRect& r, int right, int down)
{
    return {clampToInt(std::int64_t(r.left) + right), clampToInt(std::int64_t(r.top) - down),
            clampToInt(std::int64_t(r.right) + right), clampToInt(std::int64_t(r.bottom) - down)};
}

std::optional<Brush> brushIf(bool shown, Colour c)
{
    return shown ? std::optional<Brush>(Brush::solid(c)) : std::nullopt;
}
} // namespace

void drawCrosswordGrid(DrawingContext& dc, const ViewTransform& t, const LengthRect& rect,
                       const CrosswordGridStyle& style, const CrosswordModel& grid, bool autofont,
                       bool drawLetters)
{
    const int columns = grid.columns(), rows = grid.rows();
    if (columns < 1 || rows < 1)
        return;
    const DeviceRect outer = t.toDeviceRect(rect);
    const CellGrid cells(t, rect, columns, rows);
    const int b = t.toDeviceLength(style.borderWidth.millimetres);
    const int g = t.toDeviceLength(style.gridWidth.millimetres);

    // Document millimetres grow downward, so ch (top - bottom) is negative and the
    // minimum follows it: the font heights come out positive, asking for a cell
    // height rather than a character height.
    const float cw = rect.widthMm() / float(columns);
    const float ch = (rect.top.millimetres - rect.bottom.millimetres) / float(rows);
    const float cell = std::min(cw, ch);
    FontSpec letterFont = style.font;
    letterFont.lfHeight = autofont ? negated(t.toDeviceLength(cell * kCellToFont))
                                   : deviceFontHeight(t, float(style.font.lfHeight));
    FontSpec numberFont = style.font;
    numberFont.lfHeight = negated(t.toDeviceLength(cell * 0.5f * kCellToFont));

    const std::optional<Brush> fillBrush = brushIf(style.fillShown, style.fillColour);
    const std::optional<Brush> foreBrush = brushIf(style.foreShown, style.foreColour);
    const std::optional<Brush> clashBrush = Brush::solid(kClashColour);

    ScopedFont font(dc, letterFont);
    ScopedPen gridPen(dc, Pen::solid(g, style.gridColour));
    ScopedBrush brush(dc, fillBrush.value_or(Brush::none()));
    // Once the frame is drawn its pen stays selected: with a border, the cell
    // outlines take the border's colour and width, not the grid's.
    std::optional<ScopedPen> borderPen;
    std::optional<ScopedBrush> hollow;
    if (style.borderShown) {
        borderPen.emplace(dc, Pen::solid(b, style.borderColour));
        hollow.emplace(dc, Brush::none());
        dc.rectangle(outer);
    }
    dc.setTransparentBackground(true);
    dc.setTextColour(style.textColour);

    TextPainter painter;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            if (!grid.inPuzzle[x][y])
                continue;
            const DeviceRect q = cells.cellRect(x, y);
            if (grid.inWord[x][y]) {
                fillAndOutline(dc, q, grid.clash[x][y] ? clashBrush : foreBrush);
                if (drawLetters && grid.solution[x][y] != 0) {
                    const int down = clampToInt((std::int64_t(q.top) - q.bottom - letterFont.lfHeight) / 2);
                    painter.drawTextBlock(dc, encodeUtf8(grid.solution[x][y]), moved(q, 0, down),
                                          DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
                }
            } else if (style.gridShown || style.fillShown) {
                fillAndOutline(dc, q, fillBrush);
            }
        }
    }

    // Numbers last, on top of the squares; also on a void first cell. An across
    // and a down word starting together share one number: drawn twice, it looks bold.
    ScopedFont numbers(dc, numberFont);
    std::vector<bool> numbered(std::size_t(columns) * std::size_t(rows), false);
    for (const auto& w : grid.words) {
        if (!grid.insideGrid(w.x, w.y) || w.number <= 0)
            continue;
        const std::size_t start = std::size_t(w.x) * std::size_t(rows) + std::size_t(w.y);
        if (numbered[start])
            continue;
        numbered[start] = true;
        const DeviceRect q = cells.cellRect(w.x, w.y);
        const int d = clampToInt((std::int64_t(q.top) - q.bottom - letterFont.lfHeight) / 3);
        painter.drawTextBlock(dc, std::to_string(w.number), moved(q, d, d), DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
}

} // namespace zentrova
