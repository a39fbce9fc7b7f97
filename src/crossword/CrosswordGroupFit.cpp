#include "crossword/CrosswordGroupFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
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

    // Whether most clues take one line in a box this wide: the text is not
    // much taller than in a box wide enough for every clue.
    bool readable(const std::string& text, int points, float widthMm)
    {
        constexpr float kUnwrappedMm = 2000.0f;
        return boxHeightMm(text, points, widthMm) <= kReadableWrap * boxHeightMm(text, points, kUnwrappedMm);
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

// The ways the two lists go with the grid on one page.
enum class Arrangement {
    BesideSideBySide,
    BesideOneOverTheOther,
    AcrossBesideDownUnder, // the down list under both, across the full width
    UnderSideBySide,
    UnderOneOverTheOther,
};
constexpr Arrangement kBeside[] = {Arrangement::BesideSideBySide, Arrangement::BesideOneOverTheOther,
                                   Arrangement::AcrossBesideDownUnder};
constexpr Arrangement kUnder[] = {Arrangement::UnderSideBySide, Arrangement::UnderOneOverTheOther};

struct Attempt {
    ListMeasure& measure;
    const std::string& acrossText;
    const std::string& downText;
    const CrosswordGroupSpace& space;
    int points;
    float gridW, gridH;
    bool readableOnly = false; // the lists' columns must keep most clues on one line

    float top() const { return space.area.top.millimetres; }
    float left() const { return space.area.left.millimetres; }
    float width() const { return space.area.widthMm(); }
    float height() const { return space.area.heightMm(); }
    float across(float w) const { return listHeight(acrossText, w); }
    float down(float w) const { return listHeight(downText, w); }
    // A list too wrapped to be read is as good as one that does not fit.
    float listHeight(const std::string& text, float w) const
    {
        if (readableOnly && !measure.readable(text, points, w))
            return std::numeric_limits<float>::infinity();
        return measure.boxHeightMm(text, points, w);
    }

    CrosswordGroupLayout layout(const LengthRect& a, const LengthRect& d, bool nextPage = false,
                                bool gridOverLists = false) const
    {
        CrosswordGroupLayout l;
        const float gridLeft = gridOverLists && space.centreGridOverLists ? left() + (width() - gridW) / 2 : left();
        l.grid = box(top(), gridH, gridLeft, gridW);
        l.solution = l.grid;
        l.across = a;
        l.down = d;
        l.cluePoints = points;
        l.downOnNextPage = nextPage;
        l.readable = readableOnly;
        return l;
    }

    // The arrangements on one page, in the order they are preferred.
    std::optional<CrosswordGroupLayout> onePage() const
    {
        if (space.lists == ClueListPlace::UnderGrid) {
            if (auto l = firstOf(kUnder))
                return l;
            return firstOf(kBeside);
        }
        if (auto l = firstOf(kBeside))
            return l;
        return firstOf(kUnder);
    }

    template <std::size_t N> std::optional<CrosswordGroupLayout> firstOf(const Arrangement (&ways)[N]) const
    {
        for (const Arrangement way : ways)
            if (auto l = arrange(way))
                return l;
        return std::nullopt;
    }

    std::optional<CrosswordGroupLayout> arrange(Arrangement way) const
    {
        const float g = kGroupGapMm, W = width(), H = height();
        const float besideLeft = left() + gridW + g, besideW = W - gridW - g;
        const float underTop = top() + gridH + g, room = H - gridH - g, half = (W - g) / 2;
        switch (way) {
        case Arrangement::BesideSideBySide:
            if (const float besideHalf = (besideW - g) / 2; besideHalf > 0)
                if (const float a = across(besideHalf), d = down(besideHalf); a <= H && d <= H)
                    return layout(box(top(), a, besideLeft, besideHalf),
                                  box(top(), d, besideLeft + besideHalf + g, besideHalf));
            break;
        case Arrangement::BesideOneOverTheOther:
            if (besideW > 0)
                if (const float a = across(besideW), d = down(besideW); a + g + d <= H)
                    return layout(box(top(), a, besideLeft, besideW), box(top() + a + g, d, besideLeft, besideW));
            break;
        case Arrangement::AcrossBesideDownUnder:
            if (besideW > 0)
                if (const float a = across(besideW), d = down(W); std::max(a, gridH) + g + d <= H)
                    return layout(box(top(), a, besideLeft, besideW),
                                  box(top() + std::max(a, gridH) + g, d, left(), W));
            break;
        case Arrangement::UnderSideBySide:
            if (const float a = across(half), d = down(half); a <= room && d <= room)
                return layout(box(underTop, a, left(), half), box(underTop, d, left() + half + g, half), false, true);
            break;
        case Arrangement::UnderOneOverTheOther:
            if (const float a = across(W), d = down(W); a + g + d <= room)
                return layout(box(underTop, a, left(), W), box(underTop + a + g, d, left(), W), false, true);
            break;
        }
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

float squareMm(const CrosswordGroupLayout& l, int columns) { return l.grid.widthMm() / float(std::max(columns, 1)); }

// What a point of clue font is worth in millimetres of square.
constexpr float kMmPerPoint = 1.0f;

float designScore(const CrosswordGroupLayout& l, int columns)
{
    return squareMm(l, columns) + kMmPerPoint * float(std::abs(l.cluePoints));
}

// The best readable page: for each font from the largest down to the readable
// floor and each arrangement (those of the wanted place first, the others
// only when none of those is readable), the largest squares that fit.
template <typename LargestFitting>
std::optional<CrosswordGroupLayout> readablePage(int largest, int columns, LargestFitting& largestFitting,
                                                 ClueListPlace place)
{
    std::vector<std::vector<Arrangement>> rounds;
    const std::vector<Arrangement> beside(std::begin(kBeside), std::end(kBeside)),
        under(std::begin(kUnder), std::end(kUnder));
    switch (place) {
    case ClueListPlace::BestFit: {
        std::vector<Arrangement> all = beside;
        all.insert(all.end(), under.begin(), under.end());
        rounds = {all};
        break;
    }
    case ClueListPlace::UnderGrid: rounds = {under, beside}; break;
    case ClueListPlace::BesideGrid: rounds = {beside, under}; break;
    }
    const int smallest = std::min(largest, kReadableCluePoints);
    for (const std::vector<Arrangement>& ways : rounds) {
        std::optional<CrosswordGroupLayout> best;
        for (int points = largest; points >= smallest; --points)
            for (const Arrangement way : ways) {
                auto l = largestFitting(points, [way](Attempt a) {
                    a.readableOnly = true;
                    return a.arrange(way);
                });
                if (l && (!best || designScore(*l, columns) > designScore(*best, columns)))
                    best = l;
            }
        if (best)
            return best;
    }
    return std::nullopt;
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
    if (auto l = readablePage(largest, columns, largestFitting, space.lists))
        return *l;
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

GridRoomShapes gridRoomShapes(DrawingContext& dc, const std::string& acrossText, const std::string& downText,
                              const CrosswordClueStyle& style, const CrosswordGroupSpace& space)
{
    ListMeasure measure(dc, style);
    const int points = style.clueFont.lfHeight;
    const float g = kGroupGapMm, W = space.area.widthMm(), H = std::max(space.area.heightMm(), 1.0f);
    GridRoomShapes shapes;
    const float half = (W - g) / 2;
    const float under = std::max(measure.boxHeightMm(acrossText, points, half), measure.boxHeightMm(downText, points, half));
    shapes.underLists = double(W) / double(std::max(H - under - g, H / 4));
    // Beside: the narrowest column that keeps the clues readable, both lists
    // in it, or side by side in two such columns when one is too tall.
    constexpr float kStepMm = 5.0f;
    float column = W / 2;
    for (float w = W / 5; w < W / 2; w += kStepMm)
        if (measure.readable(acrossText, points, w) && measure.readable(downText, points, w)) {
            column = w;
            break;
        }
    if (measure.boxHeightMm(acrossText, points, column) + g + measure.boxHeightMm(downText, points, column) > H)
        column = 2 * column + g;
    shapes.besideLists = double(std::max(W - column - g, W / 4)) / double(H);
    return shapes;
}

bool betterGroupLayout(const CrosswordGroupLayout& a, int aColumns, const CrosswordGroupLayout& b, int bColumns)
{
    const auto onePage = [](const CrosswordGroupLayout& l) { return l.fits && !l.downOnNextPage && !l.acrossOnNextPage; };
    if (onePage(a) != onePage(b))
        return onePage(a);
    if (a.readable != b.readable)
        return a.readable;
    return designScore(a, aColumns) > designScore(b, bColumns);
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
