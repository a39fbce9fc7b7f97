#include "model/DocumentModel.h"

#include <unordered_set>

namespace zentrova {

PageItem* DocumentModel::findItemById(int id) const
{
    if (!idsKnown) {
        itemsById.clear();
        itemsById.reserve(items.size());
        idsShared = false;
        for (const auto& item : items)
            if (!itemsById.try_emplace(item->getId(), item.get()).second)
                idsShared = true;
        idsKnown = true;
    }
    const auto found = itemsById.find(id);
    return found == itemsById.end() ? nullptr : found->second;
}

void DocumentModel::idChanged(PageItem* item, int from, int to) const
{
    if (!idsKnown)
        return;
    const auto old = itemsById.find(from);
    // With shared ids the item that takes over an id, or gets one that is
    // taken, is known only from the list order.
    if (idsShared || old == itemsById.end() || old->second != item) {
        forgetIds();
        return;
    }
    itemsById.erase(old);
    if (!itemsById.try_emplace(to, item).second)
        forgetIds();
}

int DocumentModel::nextId()
{
    constexpr int kMaxId = kMaxItems;
    // Drawing stops after many misses: a list holding nearly every id is
    // searched instead, and a full one yields 0 rather than looping forever.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int id = rng.rand15();
        if (id != 0 && !findItemById(id) && !retiredIds.contains(id))
            return id;
    }
    std::vector<bool> used(kMaxId + 1);
    for (const auto& item : items)
        if (item->getId() >= 1 && item->getId() <= kMaxId)
            used[static_cast<std::size_t>(item->getId())] = true;
    for (const int id : retiredIds)
        if (id >= 1 && id <= kMaxId)
            used[static_cast<std::size_t>(id)] = true;
    for (int id = 1; id <= kMaxId; ++id)
        if (!used[static_cast<std::size_t>(id)])
            return id;
    return 0;
}

void DocumentModel::settleReadIds(std::size_t firstRead)
{
    // An id of 0 or below would make every unlinked item its companion, and a
    // second item with the same id would be deleted and copied with the first:
    // such items get a fresh id, and links keep naming the first holder.
    std::vector<bool> used(kMaxItems + 1);
    std::unordered_set<int> usedBeyond; // unusual but harmless while unique
    std::vector<std::size_t> needFresh;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int id = items[i]->getId();
        bool first = false;
        if (id >= 1 && id <= kMaxItems) {
            first = !used[static_cast<std::size_t>(id)];
            used[static_cast<std::size_t>(id)] = true;
        } else if (id > kMaxItems) {
            first = usedBeyond.insert(id).second;
        }
        if (!first && i >= firstRead)
            needFresh.push_back(i);
    }
    for (std::size_t i : needFresh) {
        const int id = freshId(used);
        if (id != 0)
            used[static_cast<std::size_t>(id)] = true;
        items[i]->setId(id);
    }
    // Without an id left an item could not be told apart from the others.
    std::erase_if(items, [](const std::unique_ptr<PageItem>& item) { return item->getId() == 0; });
    forgetIds();
    selectionChanged();
}

int DocumentModel::freshId(const std::vector<bool>& used)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int id = rng.rand15();
        if (id != 0 && !used[static_cast<std::size_t>(id)])
            return id;
    }
    for (int id = 1; id <= kMaxItems; ++id)
        if (!used[static_cast<std::size_t>(id)])
            return id;
    return 0;
}

} // namespace zentrova
