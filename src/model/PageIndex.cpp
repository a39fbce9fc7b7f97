#include "model/PageIndex.h"

#include <algorithm>
#include <cmath>

#include "model/DocumentModel.h"

namespace zentrova {

namespace {
constexpr long long kFewPages = 4;

// The page a distance down the column lies on, saturated to the page range.
long long pageAt(double mm, double pageHeight, long long pages)
{
    const double page = std::floor(mm / pageHeight);
    if (!(page >= 0.0))
        return 0;
    return page >= double(pages - 1) ? pages - 1 : static_cast<long long>(page);
}
} // namespace

PageIndex::PageIndex(const DocumentModel& model) : model(model)
{
    const LengthPoint size = model.pageLayout().getPageSize();
    const double width = size.x.millimetres, height = size.y.millimetres;
    const long long pages = std::max(1, model.pageLayout().getPageCount());
    if (!(height > 0.0))
        return;
    for (std::size_t i = 0; i < std::size_t(model.itemCount()); ++i) {
        const PageItem* item = model.itemAt(int(i));
        if (!item->isShown())
            continue;
        const LengthRect r = item->drawnArea();
        const double top = std::min(r.top.millimetres, r.bottom.millimetres) - kSlackMm;
        const double bottom = std::max(r.top.millimetres, r.bottom.millimetres) + kSlackMm;
        const double left = std::min(r.left.millimetres, r.right.millimetres) - kSlackMm;
        const double right = std::max(r.left.millimetres, r.right.millimetres) + kSlackMm;
        // Not a number or wholly beside or beyond the column of pages: on no page.
        if (!(bottom > 0.0 && top < double(pages) * height && right > 0.0 && left < width))
            continue;
        const long long first = pageAt(top, height, pages), last = pageAt(bottom, height, pages);
        if (last - first >= kFewPages) {
            tall.push_back({i, first, last});
            continue;
        }
        for (long long p = first; p <= last; ++p)
            byPage[p].push_back(i);
    }
}

std::vector<PageItem*> PageIndex::itemsOn(int page) const
{
    std::vector<std::size_t> found;
    if (const auto listed = byPage.find(page); listed != byPage.end())
        found = listed->second;
    const std::size_t few = found.size();
    for (const Reach& r : tall)
        if (r.first <= page && page <= r.last)
            found.push_back(r.item);
    std::inplace_merge(found.begin(), found.begin() + std::ptrdiff_t(few), found.end());
    std::vector<PageItem*> items;
    items.reserve(found.size());
    for (std::size_t i : found)
        items.push_back(model.itemAt(int(i)));
    return items;
}

} // namespace zentrova
