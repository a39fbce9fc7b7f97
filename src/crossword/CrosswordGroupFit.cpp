#include "crossword/CrosswordGroupFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "drawing/TextBoxHeight.h"
#include "model/DocumentModel.h"

namespace zentrova {

LengthRect CrosswordGroupLayout::firstPageBounds() const
{
    LengthRect r = grid;
    auto join = [&r](const LengthRect& o) {
        r = LengthRect::mm(std::min(r.top.millimetres, o.top.millimetres),
                           std::max(r.bottom.millimetres, o.bottom.millimetres),
                           std::min(r.left.millimetres, o.left.millimetres),
                           std::max(r.right.millimetres, o.right.millimetres));
    };
    if (!acrossOnNextPage)
        join(across);
    if (!downOnNextPage)
        join(down);
    return r;
}

float clueListHeightMm(DrawingContext& measure, const std::string& text, const CrosswordClueStyle& style, int points,
                       float widthMm)
{
    FontSpec font = style.clueFont;
    font.lfHeight = points;
    return textBoxHeightMm(measure, text, font, style.clueBorderWidth.millimetres, widthMm);
}

namespace {

// The height of a list box holding a list's text, measured once for each font and width.
class ListMeasure {
public:
    ListMeasure(DrawingContext& dc, const CrosswordClueStyle& style) : dc(dc), style(style) {}

    float boxHeightMm(const std::string& text, int points, float widthMm)
    {
        const auto key = std::make_tuple(&text, points, int(widthMm * 100));
        if (auto found = cache.find(key); found != cache.end())
            return found->second;
        const float mm = clueListHeightMm(dc, text, style, points, widthMm);
        cache.emplace(key, mm);
        return mm;
    }

private:
    DrawingContext& dc;
    const CrosswordClueStyle& style;
    std::map<std::tuple<const std::string*, int, int>, float> cache;
};

LengthRect box(float top, float height, float left, float width)
{
    return LengthRect::mm(top, top + height, left, left + width);
}

struct Attempt {
    ListMeasure& measure;
    const std::string& acrossText;
    const std::string& downText;
    const CrosswordGroupSpace& space;
    int points;
    float gridW, gridH;

    float top() const { return space.area.top.millimetres; }
    float left() const { return space.area.left.millimetres; }
    float width() const { return space.area.widthMm(); }
    float height() const { return space.area.heightMm(); }
    float across(float w) const { return measure.boxHeightMm(acrossText, points, w); }
    float down(float w) const { return measure.boxHeightMm(downText, points, w); }

    CrosswordGroupLayout layout(const LengthRect& a, const LengthRect& d, bool nextPage = false) const
    {
        CrosswordGroupLayout l;
        l.grid = box(top(), gridH, left(), gridW);
        l.solution = l.grid;
        l.across = a;
        l.down = d;
        l.cluePoints = points;
        l.downOnNextPage = nextPage;
        return l;
    }

    // The arrangements on one page, in the order they are preferred.
    std::optional<CrosswordGroupLayout> onePage() const
    {
        if (space.listsUnderGrid) {
            if (auto l = under())
                return l;
            return beside();
        }
        if (auto l = beside())
            return l;
        return under();
    }

    std::optional<CrosswordGroupLayout> beside() const
    {
        const float g = kGroupGapMm, W = width(), H = height();
        const float besideLeft = left() + gridW + g, besideW = W - gridW - g;
        if (besideW > 0) {
            const float half = (besideW - g) / 2;
            if (const float a = across(half), d = down(half); half > 0 && a <= H && d <= H)
                return layout(box(top(), a, besideLeft, half), box(top(), d, besideLeft + half + g, half));
            if (const float a = across(besideW), d = down(besideW); a + g + d <= H)
                return layout(box(top(), a, besideLeft, besideW), box(top() + a + g, d, besideLeft, besideW));
            // Across beside the grid, down under both across the full width.
            if (const float a = across(besideW), d = down(W); std::max(a, gridH) + g + d <= H)
                return layout(box(top(), a, besideLeft, besideW), box(top() + std::max(a, gridH) + g, d, left(), W));
        }
        return std::nullopt;
    }

    std::optional<CrosswordGroupLayout> under() const
    {
        const float g = kGroupGapMm, W = width(), H = height();
        const float underTop = top() + gridH + g, room = H - gridH - g, half = (W - g) / 2;
        if (const float a = across(half), d = down(half); a <= room && d <= room)
            return layout(box(underTop, a, left(), half), box(underTop, d, left() + half + g, half));
        if (const float a = across(W), d = down(W); a + g + d <= room)
            return layout(box(underTop, a, left(), W), box(underTop + a + g, d, left(), W));
        return std::nullopt;
    }

    // Grid and across list on the first page, the down list atop the next;
    // when the across list will not go with the grid, both lists side by side
    // atop the next page. Forced, the last of these whether it fits or not.
    std::optional<CrosswordGroupLayout> twoPages(bool force = false) const
    {
        const float g = kGroupGapMm, W = width(), H = height(), next = top() + space.pageHeightMm;
        if (const float d = down(W); d <= H) {
            const LengthRect downBox = box(next, d, left(), W);
            const float besideW = W - gridW - g;
            if (const float a = besideW > 0 ? across(besideW) : H + 1; a <= H)
                return layout(box(top(), a, left() + gridW + g, besideW), downBox, true);
            if (const float a = across(W); gridH + g + a <= H)
                return layout(box(top() + gridH + g, a, left(), W), downBox, true);
        }
        const float half = (W - g) / 2, a = across(half), d = down(half);
        if ((a <= H && d <= H) || force) {
            CrosswordGroupLayout l = layout(box(next, a, left(), half), box(next, d, left() + half + g, half), true);
            l.acrossOnNextPage = true;
            return l;
        }
        return std::nullopt;
    }
};

std::vector<float> cellSizes(int columns, int rows, const CrosswordGroupSpace& space)
{
    const float roomy = std::min(space.area.widthMm() / float(std::max(columns, 1)),
                                 space.area.heightMm() / float(std::max(rows, 1)));
    const float largest = std::min(kGroupMaxCellMm, roomy);
    const float smallest = std::min(kGroupMinCellMm, largest);
    std::vector<float> sizes;
    for (float c = largest; c > smallest; c -= 0.5f)
        sizes.push_back(c);
    sizes.push_back(smallest);
    return sizes;
}

} // namespace

CrosswordGroupLayout fitCrosswordGroup(DrawingContext& dc, int columns, int rows, const std::string& acrossText,
                                       const std::string& downText, const CrosswordClueStyle& style,
                                       const CrosswordGroupSpace& space)
{
    ListMeasure measure(dc, style);
    const int sign = style.clueFont.lfHeight < 0 ? -1 : 1;
    const int largest = std::max(std::abs(style.clueFont.lfHeight), kGroupMinCluePoints);
    const std::vector<float> cells = cellSizes(columns, rows, space);
    auto attempt = [&](int points, float cell) {
        return Attempt{measure, acrossText, downText, space, sign * points, cell * float(columns), cell * float(rows)};
    };
    // Every arrangement gets easier as the squares shrink (the lists gain
    // width or height, and a list is never taller in a wider box). So the
    // largest square that fits is found by halving, after the largest (which
    // usually fits) and the smallest (when it fails, every square does). Each
    // try measures both lists: this bounds the measuring when little fits.
    auto largestFitting = [&](int points, auto arrange) -> std::optional<CrosswordGroupLayout> {
        if (auto l = arrange(attempt(points, cells.front())))
            return l;
        std::size_t lo = 1, hi = cells.size() - 1; // the largest that fits is among cells[lo..hi]
        std::optional<CrosswordGroupLayout> best = arrange(attempt(points, cells[hi]));
        if (!best)
            return std::nullopt;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (auto l = arrange(attempt(points, cells[mid]))) {
                best = l;
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return best;
    };
    // A larger font never makes a list shorter either: when the smallest font
    // and squares fail, so does everything else.
    const auto possible = [&](auto arrange) { return arrange(attempt(kGroupMinCluePoints, cells.back())).has_value(); };
    const auto onePage = [](const Attempt& a) { return a.onePage(); };
    const auto twoPages = [](const Attempt& a) { return a.twoPages(); };
    if (possible(onePage))
        for (int points = largest; points >= kGroupMinCluePoints; --points)
            if (auto l = largestFitting(points, onePage))
                return *l;
    if (possible(twoPages))
        for (int points = largest; points >= kGroupMinCluePoints; --points)
            if (auto l = largestFitting(points, twoPages))
                return *l;
    CrosswordGroupLayout l = *attempt(kGroupMinCluePoints, cells.back()).twoPages(true);
    l.fits = false;
    return l;
}

CrosswordGroupLayout fitCrosswordGroup(DrawingContext& dc, XWord& crossword, const CrosswordGroupSpace& space)
{
    crossword.updateClueLists();
    auto* across = dynamic_cast<XWordClue*>(crossword.getChild(0));
    auto* down = dynamic_cast<XWordClue*>(crossword.getChild(1));
    const std::string acrossText = across ? across->listText() : std::string();
    const std::string downText = down ? down->listText() : std::string();
    const CrosswordGroupLayout l = fitCrosswordGroup(dc, crossword.model.columns(), crossword.model.rows(),
                                                     acrossText, downText, crossword, space);
    crossword.setRect(l.grid);
    crossword.clueFont.lfHeight = l.cluePoints;
    if (across)
        across->setRect(l.across);
    if (down)
        down->setRect(l.down);
    if (PageItem* solution = crossword.getChild(2))
        solution->setRect(l.solution);
    // A list moved to the next page needs that page.
    if (DocumentModel* document = crossword.getOwner()) {
        PageLayout& pages = document->pageLayout();
        const float pageHeight = pages.getPageSize().y.millimetres;
        const int needed = pageHeight > 0 ? int(std::ceil(l.down.bottom.millimetres / pageHeight)) : 1;
        if (needed > pages.getPageCount() && needed <= kMaxPageCount)
            pages.setLayout(pages.getPageSizeName(), pages.getPageSize(), needed);
    }
    return l;
}

void fitCrosswordGroup(XWord& crossword, const LengthPoint& at, const LengthRect& area, DrawingContext& measure)
{
    const DocumentModel* document = crossword.getOwner();
    const float pageHeight = document ? document->pageLayout().getPageSize().y.millimetres : 297.0f;
    const float left = std::clamp(at.x.millimetres, area.left.millimetres, area.right.millimetres);
    const float top = std::clamp(at.y.millimetres, area.top.millimetres, area.bottom.millimetres);
    const CrosswordGroupSpace fromClick{LengthRect::mm(top, area.bottom.millimetres, left, area.right.millimetres), pageHeight};
    const int points = crossword.clueFont.lfHeight;
    const CrosswordGroupLayout l = fitCrosswordGroup(measure, crossword, fromClick);
    if (!l.fits || l.downOnNextPage || l.acrossOnNextPage) {
        crossword.clueFont.lfHeight = points; // the first try may have shrunk it
        fitCrosswordGroup(measure, crossword, CrosswordGroupSpace{area, pageHeight});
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
