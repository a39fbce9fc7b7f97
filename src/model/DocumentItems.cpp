#include "model/DocumentModel.h"

#include "model/ItemFactory.h"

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
    const float top = r.top.millimetres, bottom = r.bottom.millimetres, left = r.left.millimetres,
                right = r.right.millimetres;
    const float h = bottom - top, w = right - left;
    auto link = [](PageItem* puzzle, int slot, PageItem* companion) {
        puzzle->setChildId(slot, companion->getId());
        companion->setParentId(puzzle->getId());
    };

    if (name == "textbox")
        return createItem("textbox", r, nextId());
    if (name == "wordsearch") {
        PageItem* p = createItem("wordsearch", r, nextId());
        if (!p)
            return nullptr;
        PageItem* list = createItem("wordsearchclue", LengthRect::mm(bottom, bottom + h / 2, left, right), nextId());
        if (list)
            link(p, 0, list);
        PageItem* answer =
            createItem("wordsearchanswer", LengthRect::mm(top, top + h / 2, right, right + w / 2), nextId());
        if (answer) {
            link(p, 1, answer);
            answer->setShown(false);
        }
        p->update();
        return p;
    }
    if (name == "xword") {
        PageItem* p = createItem("xword", r, nextId());
        if (!p)
            return nullptr;
        if (PageItem* across = createItem("xwordclue", LengthRect::mm(bottom, bottom + h / 2, left, right), nextId()))
            link(p, 0, across);
        if (PageItem* down = createItem("xwordclue", LengthRect::mm(bottom + h / 2, bottom + h, left, right), nextId()))
            link(p, 1, down);
        if (PageItem* answer =
                createItem("xwordanswer", LengthRect::mm(top, top + h / 2, right, right + w / 2), nextId())) {
            link(p, 2, answer);
            answer->setShown(false);
        }
        p->update();
        return p;
    }
    return nullptr;
}

} // namespace zentrova
