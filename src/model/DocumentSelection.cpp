#include "model/DocumentModel.h"

#include <algorithm>
#include <unordered_set>

namespace zentrova {

void DocumentModel::countSelection() const
{
    if (selectionKnown)
        return;
    selectedTotal = 0;
    firstSelected = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->isSelected() && selectedTotal++ == 0)
            firstSelected = static_cast<int>(i);
    selectionKnown = true;
}

int DocumentModel::selectedIndex() const
{
    countSelection();
    return firstSelected;
}

PageItem* DocumentModel::selectedItem() const
{
    const int i = selectedIndex();
    return i < 0 ? nullptr : itemAt(i);
}

int DocumentModel::selectedCount() const
{
    countSelection();
    return selectedTotal;
}

std::vector<PageItem*> DocumentModel::selectedItems() const
{
    countSelection();
    std::vector<PageItem*> out;
    out.reserve(static_cast<std::size_t>(selectedTotal));
    // From the first selected item, and only until all are found.
    for (std::size_t i = static_cast<std::size_t>(std::max(firstSelected, 0));
         i < items.size() && static_cast<int>(out.size()) < selectedTotal; ++i)
        if (items[i]->isSelected())
            out.push_back(items[i].get());
    return out;
}

void DocumentModel::selectInBand(const LengthRect& band, bool add)
{
    const float left = std::min(band.left.millimetres, band.right.millimetres);
    const float right = std::max(band.left.millimetres, band.right.millimetres);
    const float top = std::min(band.top.millimetres, band.bottom.millimetres);
    const float bottom = std::max(band.top.millimetres, band.bottom.millimetres);
    for (const auto& item : items) {
        const LengthRect r = item->getRect();
        const bool inside = item->isShown() && r.left.millimetres >= left && r.right.millimetres <= right &&
                            r.top.millimetres >= top && r.bottom.millimetres <= bottom;
        if (inside || !add)
            item->setSelected(inside);
    }
}

std::vector<PageItem*> DocumentModel::selectedGroupRoots() const
{
    std::vector<PageItem*> roots;
    std::unordered_set<const PageItem*> seen; // a whole page of puzzles may be selected
    for (PageItem* item : selectedItems()) {
        PageItem* root = item->getParent() ? item->getParent() : item;
        if (seen.insert(root).second)
            roots.push_back(root);
    }
    return roots;
}

void DocumentModel::selectPuzzleGroups()
{
    // Hidden companions stay unselected, as everywhere else.
    for (PageItem* root : selectedGroupRoots()) {
        root->setSelected(root->isShown());
        for (int i = 0; i < 4; ++i)
            if (PageItem* child = root->getChild(i))
                child->setSelected(child->isShown());
    }
}

void DocumentModel::selectAllOnPage(int page)
{
    const float height = layout.getPageSize().y.millimetres;
    for (const auto& item : items) {
        const float top = item->getRect().top.millimetres;
        item->setSelected(item->isShown() && height > 0 && top >= page * height && top < (page + 1) * height);
    }
}

void DocumentModel::moveSelection(const LengthPoint& by)
{
    for (PageItem* item : selectedItems()) {
        LengthRect r = item->getRect();
        r.offset(by);
        item->setRect(LengthRect::mm(r.top.millimetres, r.bottom.millimetres, r.left.millimetres, r.right.millimetres));
    }
}

// The arrange commands move every selected item and keep the selected items'
// order among themselves; with one item selected each is a swap or a rotation.
void DocumentModel::bringForward()
{
    forgetIds(); // the first of two items sharing an id may change
    selectionChanged(); // and so may the first selected item
    for (std::size_t i = items.size(); i-- > 1;)
        if (items[i - 1]->isSelected() && !items[i]->isSelected())
            std::swap(items[i - 1], items[i]);
}

void DocumentModel::sendBackward()
{
    forgetIds(); // the first of two items sharing an id may change
    selectionChanged(); // and so may the first selected item
    for (std::size_t i = 1; i < items.size(); ++i)
        if (items[i]->isSelected() && !items[i - 1]->isSelected())
            std::swap(items[i - 1], items[i]);
}

void DocumentModel::bringToFront()
{
    forgetIds(); // the first of two items sharing an id may change
    selectionChanged(); // and so may the first selected item
    std::stable_partition(items.begin(), items.end(), [](const auto& item) { return !item->isSelected(); });
}

void DocumentModel::sendToBack()
{
    forgetIds(); // the first of two items sharing an id may change
    selectionChanged(); // and so may the first selected item
    std::stable_partition(items.begin(), items.end(), [](const auto& item) { return item->isSelected(); });
}

void DocumentModel::selectOnly(int index)
{
    for (int i = 0; i < itemCount(); ++i)
        itemAt(i)->setSelected(i == index);
}

void DocumentModel::deleteSelection()
{
    // A selected companion takes its puzzle with it, as a puzzle takes its companions.
    std::unordered_set<int> ids;
    for (PageItem* root : selectedGroupRoots())
        ids.insert(root->getId());
    std::erase_if(items, [&ids](const std::unique_ptr<PageItem>& item) {
        return ids.count(item->getId()) != 0 || ids.count(item->getParentId()) != 0;
    });
    forgetIds();
    selectionChanged();
}

} // namespace zentrova
