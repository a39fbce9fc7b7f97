#include "model/DocumentModel.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"
#include "model/Clipboard.h"
#include "model/ItemKinds.h"
#include "dialogs/Ui.h"

namespace zentrova {

namespace {

xmlNodePtr firstElement(xmlNodePtr n)
{
    while (n && n->type != XML_ELEMENT_NODE)
        n = n->next;
    return n;
}

std::string nameOf(xmlNodePtr e) { return reinterpret_cast<const char*>(e->name); }
} // namespace

DocumentModel::DocumentModel()
    : ownUi(std::make_unique<SilentUi>()), ownClipboard(std::make_unique<MemoryClipboard>()), uiSeam(ownUi.get()),
      clipboardSeam(ownClipboard.get())
{
    reset();
}

DocumentModel::~DocumentModel() = default;

void DocumentModel::setUi(Ui* ui) { uiSeam = ui ? ui : ownUi.get(); }
void DocumentModel::setClipboard(Clipboard* clipboard) { clipboardSeam = clipboard ? clipboard : ownClipboard.get(); }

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

void DocumentModel::addItem(std::unique_ptr<PageItem> item)
{
    if (idsKnown && !itemsById.try_emplace(item->getId(), item.get()).second)
        idsShared = true;
    items.push_back(std::move(item));
    selectionChanged();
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

void DocumentModel::selectOnly(int index)
{
    for (int i = 0; i < itemCount(); ++i)
        itemAt(i)->setSelected(i == index);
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

void DocumentModel::reset()
{
    clearItems();
    grid = Length::mm(2.0f);
    layout.reset();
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

void DocumentModel::writeXml(xmlDocPtr, xmlNodePtr parent) const
{
    XmlTreeOut out(parent);
    writeTo(out);
}

void DocumentModel::writeTo(XmlOut& out) const
{
    writeOpening(out);
    for (const auto& item : items)
        item->writeTo(out);
    writeClosing(out);
}

void DocumentModel::writeOpening(XmlOut& out) const
{
    out.open("document");
    out.open("grid");
    setLengthAttr(out, "size", grid);
    out.close();
    layout.writeTo(out);
    out.open("items");
}

void DocumentModel::writeClosing(XmlOut& out)
{
    out.close(); // items
    out.close(); // document
}

void DocumentModel::readXml(xmlDocPtr doc, xmlNodePtr documentElement)
{
    for (xmlNodePtr c = documentElement->children; c; c = c->next) {
        if (hasName(c, "grid")) {
            grid = getLengthAttr(c, "size", grid);
        } else if (hasName(c, "pagelayout")) {
            layout.readXml(doc, c);
        } else if (hasName(c, "items")) {
            const std::size_t firstRead = items.size();
            // Read with a placeholder id, so that no id is drawn per item (a
            // search of the whole list each time); ids are settled afterwards.
            for (xmlNodePtr e = firstElement(c->children); e; e = firstElement(e->next)) {
                if (items.size() >= static_cast<std::size_t>(kMaxItems))
                    break;
                if (PageItem* item = createItem(nameOf(e), LengthRect(), kUnreadId))
                    item->readXml(doc, e);
            }
            settleReadIds(firstRead);
            dropStrayParentLinks(firstRead);
        }
    }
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

void DocumentModel::dropStrayParentLinks(std::size_t firstRead)
{
    // A companion whose link does not reach its kind of puzzle stays, as an
    // orphan; kept, the link could loop or later name a new item.
    for (std::size_t i = firstRead; i < items.size(); ++i)
        if (auto* companion = dynamic_cast<CompanionItem*>(items[i].get()); companion && !companion->linkedPuzzle())
            companion->setParentId(0);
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

void DocumentModel::copySelection()
{
    const std::vector<PageItem*> roots = selectedGroupRoots();
    if (roots.empty())
        return;
    XmlDocPtr doc = newXmlDocument("zentrovaitem");
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    for (PageItem* sel : roots) {
        sel->writeXml(doc.get(), root);
        for (int i = 0; i < 4; ++i)
            if (PageItem* child = sel->getChild(i))
                child->writeXml(doc.get(), root);
    }
    std::string text = dumpXml(doc.get());
    text.push_back('\0');
    clipboardSeam->put({{kItemClipboardFormat, text}});
}

PageItem* DocumentModel::paste(const LengthRect& at)
{
    std::optional<std::string> data = clipboardSeam->get(kItemClipboardFormat);
    if (!data)
        return nullptr;
    // The stored text ends with a zero byte; parse only what comes before it.
    std::string_view text(*data);
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    XmlDocPtr doc = parseXml(text);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr e = root ? firstElement(root->children) : nullptr;
    if (!e)
        return nullptr;

    // The first group lands at `at`; the others keep their places relative to it.
    const std::size_t firstNew = items.size();
    std::vector<PageItem*> pasted;
    std::optional<LengthPoint> offset;
    while (e) {
        PageItem* p = pasteGroup(doc.get(), e, at, offset);
        if (!p)
            break;
        pasted.push_back(p);
    }
    if (pasted.empty())
        return nullptr;
    // Copies read their selection from the clipboard; the pasted groups become the selection.
    const std::unordered_set<const PageItem*> groups(pasted.begin(), pasted.end());
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setSelected(i >= firstNew && items[i]->isShown() && groups.count(items[i].get()) != 0);
    return pasted.front();
}

PageItem* DocumentModel::pasteGroup(xmlDocPtr doc, xmlNodePtr& e, const LengthRect& at,
                                    std::optional<LengthPoint>& offset)
{
    const int k = nextId();
    PageItem* p = createItem(nameOf(e), at, k);
    if (!p)
        return nullptr;
    p->readXml(doc, e);
    const LengthRect read = p->getRect();
    p->setId(k);
    // A parent link read from the clipboard names an item of another
    // document; here it could name an unrelated item.
    p->setParentId(0);
    if (!offset)
        offset = LengthPoint(Length::mm(at.left.millimetres - read.left.millimetres),
                             Length::mm(at.top.millimetres - read.top.millimetres));
    const float left = read.left.millimetres + offset->x.millimetres;
    const float top = read.top.millimetres + offset->y.millimetres;
    p->setRect(LengthRect::mm(top, top + read.heightMm(), left, left + read.widthMm()));

    xmlNodePtr used = e;
    for (int index = 0; index < 4; ++index) {
        if (p->getChildId(index) == 0)
            continue;
        xmlNodePtr next = used ? firstElement(used->next) : nullptr;
        used = next;
        PageItem* m = nullptr;
        if (next) {
            const int mid = nextId();
            m = createItem(nameOf(next), at, mid);
            if (m) {
                m->readXml(doc, next);
                m->setId(mid);
                LengthRect mr = m->getRect();
                mr.offset(*offset);
                m->setRect(LengthRect::mm(mr.top.millimetres, mr.bottom.millimetres, mr.left.millimetres,
                                          mr.right.millimetres));
                m->setParentId(k);
                p->setChildId(index, mid);
            }
        }
        // A slot without a pasted companion must not keep the copied id: in this
        // document that id may belong to an unrelated item.
        if (!m)
            p->setChildId(index, 0);
    }
    p->update();
    e = used ? firstElement(used->next) : nullptr;
    return p;
}

} // namespace zentrova
