#include "model/ItemKinds.h"

#include <deque>
#include <map>

#include "model/DocumentModel.h"

namespace zentrova {

namespace {
struct Registry {
    // A deque keeps the kinds where they are as more arrive: callers hold pointers.
    std::deque<ItemKind> kinds;
    std::vector<const ItemKind*> order;
    std::map<std::string, ItemElement, std::less<>> elements;
};

Registry& registry()
{
    static Registry r;
    return r;
}

bool commandTaken(int id)
{
    return id != 0 && (kindInsertedBy(id) || preparedInsertFor(id));
}
} // namespace

PageItem* buildPuzzleGroup(DocumentModel& model, const LengthRect& r, const char* puzzleElement,
                           std::initializer_list<CompanionSpec> companions)
{
    PageItem* puzzle = model.createItem(puzzleElement, r, model.nextId());
    if (!puzzle)
        return nullptr;
    const float top = r.top.millimetres, bottom = r.bottom.millimetres, left = r.left.millimetres,
                right = r.right.millimetres;
    const float h = bottom - top, w = right - left;
    for (const CompanionSpec& c : companions) {
        const LengthRect at = c.place == CompanionPlace::BelowUpperHalf ? LengthRect::mm(bottom, bottom + h / 2, left, right)
                              : c.place == CompanionPlace::BelowLowerHalf
                                  ? LengthRect::mm(bottom + h / 2, bottom + h, left, right)
                                  : LengthRect::mm(top, top + h / 2, right, right + w / 2);
        PageItem* companion = model.createItem(c.element, at, model.nextId());
        if (!companion)
            continue;
        puzzle->setChildId(c.slot, companion->getId());
        companion->setParentId(puzzle->getId());
        if (c.place == CompanionPlace::HiddenBeside)
            companion->setShown(false);
    }
    puzzle->update();
    return puzzle;
}

bool registerItemKind(ItemKind kind)
{
    Registry& r = registry();
    if (kind.key.empty() || findItemKind(kind.key) || commandTaken(kind.insert.id))
        return false;
    for (const ItemElement& e : kind.elements)
        if (r.elements.count(e.name))
            return false;
    for (const PreparedInsert& p : kind.preparedInserts)
        if (commandTaken(p.command.id) || p.command.id == kind.insert.id)
            return false;
    for (const ItemElement& e : kind.elements)
        r.elements.emplace(e.name, e);
    r.kinds.push_back(std::move(kind));
    r.order.push_back(&r.kinds.back());
    return true;
}

const std::vector<const ItemKind*>& itemKinds() { return registry().order; }

const ItemKind* findItemKind(std::string_view key)
{
    for (const ItemKind* k : itemKinds())
        if (k->key == key)
            return k;
    return nullptr;
}

const ItemKind* kindInsertedBy(int command)
{
    for (const ItemKind* k : itemKinds())
        if (k->insert.id != 0 && k->insert.id == command)
            return k;
    return nullptr;
}

const PreparedInsert* preparedInsertFor(int command)
{
    for (const ItemKind* k : itemKinds())
        for (const PreparedInsert& p : k->preparedInserts)
            if (p.command.id == command)
                return &p;
    return nullptr;
}

std::unique_ptr<PageItem> makeItem(const std::string& elementName, DocumentModel* owner, int id)
{
    const auto& elements = registry().elements;
    auto it = elements.find(elementName);
    return it == elements.end() ? nullptr : it->second.make(owner, id);
}

bool isItemElementName(const std::string& elementName) { return registry().elements.count(elementName) != 0; }

} // namespace zentrova
