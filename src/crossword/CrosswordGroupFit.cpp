#include "crossword/CrosswordGroupFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "drawing/TextPainter.h"
#include "model/PageLayout.h"

namespace zentrova {

namespace {
constexpr float kLargestSquare = 8.0f;
constexpr float kSmallestSquare = 3.0f;
constexpr float kGap = 5.0f;
// Lists narrower than this wrap most clues.
constexpr float kNarrowestGroup = 120.0f;
} // namespace

float clueListHeightMm(const XWordClue& list, float widthMm, DrawingContext& measure)
{
    const auto* crossword = dynamic_cast<const XWord*>(list.getParent());
    if (!crossword)
        return 0.0f;
    // Measured at zoom 1, where a logical unit is 0.1 mm, with the margins the list draws with.
    const ViewTransform t;
    FontSpec font = crossword->clueFont;
    font.lfHeight = deviceFontHeight(t, float(crossword->clueFont.lfHeight));
    ScopedFont selected(measure, font);
    const int border = t.toDeviceLength(crossword->clueBorderWidth.millimetres);
    const int margin = border + (std::abs(font.lfHeight) + 4) / 5;
    const int width = std::max(1, t.toDeviceLength(widthMm) - 2 * margin);
    WrapLineSplitter lines;
    const std::string text = list.listText();
    lines.setText(measure, text, int(text.size()), DeviceRect{0, 0, width, 0});
    int count = 0;
    while (lines.nextLine())
        ++count;
    const int lineHeight = measure.textExtent(" ").height;
    // One line to spare: screen and printer round glyph widths differently.
    return t.fromDeviceLength((count + 1) * lineHeight + 2 * margin);
}

void fitCrosswordGroup(XWord& crossword, const LengthPoint& at, const LengthRect& area, DrawingContext& measure)
{
    const int columns = std::max(1, crossword.model.columns()), rows = std::max(1, crossword.model.rows());
    const float areaWidth = std::max(area.widthMm(), 1.0f), areaHeight = std::max(area.heightMm(), 1.0f);
    const float width = std::min(areaWidth, std::max(float(columns) * kLargestSquare, kNarrowestGroup));
    const float listWidth = (width - kGap) / 2;

    auto* across = dynamic_cast<XWordClue*>(crossword.getChild(0));
    auto* down = dynamic_cast<XWordClue*>(crossword.getChild(1));
    const float acrossHeight = across ? clueListHeightMm(*across, listWidth, measure) : 0.0f;
    const float downHeight = down ? clueListHeightMm(*down, listWidth, measure) : 0.0f;
    const float listsHeight = std::max(acrossHeight, downHeight);

    float square = std::min({kLargestSquare, width / float(columns), (areaHeight - kGap - listsHeight) / float(rows)});
    square = std::max(square, std::min(kSmallestSquare, width / float(columns)));
    const float gridWidth = square * float(columns), gridHeight = square * float(rows);
    const float height = gridHeight + kGap + listsHeight;

    auto place = [](float wanted, float low, float high, float size) {
        return std::max(low, std::min(wanted, high - size));
    };
    const float left = place(at.x.millimetres, area.left.millimetres, area.right.millimetres, width);
    const float top = place(at.y.millimetres, area.top.millimetres, area.bottom.millimetres, height);

    crossword.setRect(LengthRect::mm(top, top + gridHeight, left, left + gridWidth));
    const float listTop = top + gridHeight + kGap;
    if (across)
        across->setRect(LengthRect::mm(listTop, listTop + acrossHeight, left, left + listWidth));
    if (down)
        down->setRect(LengthRect::mm(listTop, listTop + downHeight, left + width - listWidth, left + width));
    if (PageItem* solution = crossword.getChild(2)) {
        const float solutionLeft = place(left + gridWidth + kGap, area.left.millimetres, area.right.millimetres, gridWidth / 2);
        solution->setRect(LengthRect::mm(top, top + gridHeight / 2, solutionLeft, solutionLeft + gridWidth / 2));
    }
}

LengthRect pageAreaAt(const PageLayout& pages, float yMm, float marginMm)
{
    const LengthPoint size = pages.getPageSize();
    const float pageHeight = std::max(size.y.millimetres, 1.0f);
    const int page = std::clamp(int(std::floor(yMm / pageHeight)), 0, std::max(pages.getPageCount() - 1, 0));
    const float top = float(page) * pageHeight;
    const float margin = std::min(marginMm, std::min(size.x.millimetres, pageHeight) / 4);
    return LengthRect::mm(top + margin, top + pageHeight - margin, margin, size.x.millimetres - margin);
}

} // namespace zentrova
