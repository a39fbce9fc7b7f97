#include "model/DocumentModel.h"

#include "model/ItemKinds.h"

namespace zentrova {

PageItem* DocumentModel::createItem(const std::string& elementName, const LengthRect& rect, int id)
{
    if (id == 0)
        id = nextId();
    if (id == 0)
        return nullptr; // every id is taken
    std::unique_ptr<PageItem> item = makeItem(elementName, this, id);
    if (!item)
        return nullptr;
    item->setRect(rect);
    addItem(std::move(item));
    return items.back().get();
}

PageItem* DocumentModel::createPuzzle(const std::string& name, const LengthRect& r)
{
    const ItemKind* kind = findItemKind(name);
    return kind ? kind->build(*this, r) : nullptr;
}

} // namespace zentrova
