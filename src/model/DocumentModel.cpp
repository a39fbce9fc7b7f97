#include "model/DocumentModel.h"

#include <algorithm>

#include "foundation/Translate.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"

namespace zentrova {

DocumentModel::DocumentModel()
    : ownUi(std::make_unique<SilentUi>()), ownClipboard(std::make_unique<MemoryClipboard>()), uiSeam(ownUi.get()),
      clipboardSeam(ownClipboard.get())
{
    reset();
}

DocumentModel::~DocumentModel() = default;

void DocumentModel::setUi(Ui* ui) { uiSeam = ui ? ui : ownUi.get(); }
void DocumentModel::setClipboard(Clipboard* clipboard) { clipboardSeam = clipboard ? clipboard : ownClipboard.get(); }

void DocumentModel::addItem(std::unique_ptr<PageItem> item)
{
    if (idsKnown && !itemsById.try_emplace(item->getId(), item.get()).second)
        idsShared = true;
    items.push_back(std::move(item));
    selectionChanged();
}

void DocumentModel::reset()
{
    clearItems();
    grid = Length::mm(2.0f);
    layout.reset();
    documentLanguage = interfaceLanguage();
}

void DocumentModel::clearItems()
{
    items.clear();
    retiredIds.clear();
    forgetIds();
    selectionChanged();
}

void DocumentModel::retireItemsFrom(int first)
{
    const auto from = items.begin() + std::clamp(first, 0, itemCount());
    for (auto it = from; it != items.end(); ++it)
        retiredIds.insert((*it)->getId());
    items.erase(from, items.end());
    forgetIds();
    selectionChanged();
}

LengthRect DocumentModel::boundingBox() const
{
    if (items.empty())
        return LengthRect::mm(0, 100, 0, 100);
    LengthRect r = items.front()->getRect();
    float top = r.top.millimetres, bottom = r.bottom.millimetres, left = r.left.millimetres,
          right = r.right.millimetres;
    for (const auto& item : items) {
        const LengthRect ir = item->getRect();
        top = std::min(top, ir.top.millimetres);
        left = std::min(left, ir.left.millimetres);
        bottom = std::max(bottom, ir.bottom.millimetres);
        right = std::max(right, ir.right.millimetres);
    }
    return LengthRect::mm(top, bottom, left, right);
}

LengthPoint DocumentModel::extent() const
{
    const LengthPoint pages = layout.getExtent();
    const LengthRect box = boundingBox();
    return LengthPoint(Length::mm(std::max(pages.x.millimetres, box.right.millimetres)),
                       Length::mm(std::max(pages.y.millimetres, box.bottom.millimetres)));
}

void DocumentModel::draw(DrawingContext& dc, int context)
{
    std::vector<PageItem*> all;
    all.reserve(items.size());
    for (const auto& item : items)
        all.push_back(item.get());
    drawItems(dc, context, all);
}

void DocumentModel::drawItems(DrawingContext& dc, int context, const std::vector<PageItem*>& only)
{
    if (context < 0 || context > 3)
        return;
    const ViewTransform& t = transforms[static_cast<std::size_t>(context)];
    if (context == ScreenContext || context == ExportContext)
        layout.draw(dc, t, context == ExportContext, context == ScreenContext);
    for (PageItem* item : only)
        if (item->isShown())
            item->draw(dc, t);
    if (context == ScreenContext) {
        for (const PageItem* sel : selectedItems()) {
            DeviceRect r = t.toDeviceRect(sel->getRect());
            // Saturated: a rectangle from a file may lie at the integer limit.
            r.left = clampToInt(static_cast<long long>(r.left) - 4);
            r.right = clampToInt(static_cast<long long>(r.right) + 4);
            r.top = clampToInt(static_cast<long long>(r.top) + 4);
            r.bottom = clampToInt(static_cast<long long>(r.bottom) - 4);
            ScopedPen pen(dc, Pen::dotted(1, kBlack));
            ScopedBrush brush(dc, Brush::none());
            dc.rectangle(r);
        }
    }
}

} // namespace zentrova
