#include "model/DocumentModel.h"

#include <algorithm>
#include <cmath>

namespace zentrova {

bool DocumentModel::moveOffOtherItems(PageItem& item)
{
    const auto overlaps = [](const LengthRect& a, const LengthRect& b) {
        const auto span = [](float p, float q) { return std::pair(std::min(p, q), std::max(p, q)); };
        const auto [al, ar] = span(a.left.millimetres, a.right.millimetres);
        const auto [at, ab] = span(a.top.millimetres, a.bottom.millimetres);
        const auto [bl, br] = span(b.left.millimetres, b.right.millimetres);
        const auto [bt, bb] = span(b.top.millimetres, b.bottom.millimetres);
        return al < br && bl < ar && at < bb && bt < ab;
    };
    const LengthRect r = item.getRect();
    const bool covers = std::any_of(items.begin(), items.end(), [&](const std::unique_ptr<PageItem>& other) {
        return other.get() != &item && other->isShown() && overlaps(r, other->getRect());
    });
    if (!covers)
        return false;
    const float pageHeight = layout.getPageSize().y.millimetres;
    const float bottom = std::max(r.top.millimetres, r.bottom.millimetres) + pageHeight;
    const int pagesNeeded = static_cast<int>(std::ceil(bottom / pageHeight));
    if (pagesNeeded > kMaxPageCount)
        return false;
    if (pagesNeeded > layout.getPageCount())
        layout.setLayout(layout.getPageSizeName(), layout.getPageSize(), pagesNeeded);
    item.setRect(LengthRect::mm(r.top.millimetres + pageHeight, r.bottom.millimetres + pageHeight, r.left.millimetres,
                                r.right.millimetres));
    return true;
}

} // namespace zentrova
