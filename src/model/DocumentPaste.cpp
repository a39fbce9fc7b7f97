#include "model/DocumentModel.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "foundation/Translate.h"
#include "foundation/XmlDocument.h"
#include "dialogs/Ui.h"
#include "model/Clipboard.h"
#include "model/ItemKinds.h"
#include "model/XmlElements.h"

namespace zentrova {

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

namespace {
const char* const kNothingToPaste =
    ZT_NOOP("DocumentModel", "Nothing was pasted: the clipboard holds no items of a Zentrova document.");

// How many items the elements make at most: each item element makes one.
int itemElementCount(xmlNodePtr first)
{
    int count = 0;
    for (xmlNodePtr e = first; e; e = firstElement(e->next))
        if (isItemElementName(elementNameOf(e)))
            ++count;
    return count;
}
} // namespace

int DocumentModel::freeIdCount() const
{
    std::vector<bool> used(kMaxItems + 1);
    int taken = 0;
    const auto take = [&](int id) {
        if (id >= 1 && id <= kMaxItems && !used[static_cast<std::size_t>(id)]) {
            used[static_cast<std::size_t>(id)] = true;
            ++taken;
        }
    };
    for (const auto& item : items)
        take(item->getId());
    for (const int id : retiredIds)
        take(id);
    return kMaxItems - taken;
}

void DocumentModel::refuseForRoom(int needed, int room) const
{
    // More than it has room for: one item means there is no room at all.
    const std::string text =
        needed == 1 ? withArgs(ztr("DocumentModel", "Nothing was pasted: the clipboard holds one item and this document "
                                                    "has no room for it (a document holds at most %1 items)."),
                               {std::to_string(kMaxItems)})
                    : withArgs(ztr("DocumentModel", "Nothing was pasted: the clipboard holds %1 items and this document "
                                                    "has room for %2 more (a document holds at most %3 items)."),
                               {std::to_string(needed), std::to_string(room), std::to_string(kMaxItems)});
    ui().messageBox(text, MessageIcon::Warning, MessageButtons::Ok);
}

PageItem* DocumentModel::paste(const LengthRect& at)
{
    std::optional<std::string> data = clipboardSeam->get(kItemClipboardFormat);
    if (!data) {
        ui().messageBox(ztr("DocumentModel", kNothingToPaste), MessageIcon::Warning, MessageButtons::Ok);
        return nullptr;
    }
    // The stored text ends with a zero byte; parse only what comes before it.
    std::string_view text(*data);
    if (auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    XmlDocPtr doc = parseXml(text);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    xmlNodePtr e = root ? firstElement(root->children) : nullptr;
    if (!e || !isItemElementName(elementNameOf(e))) {
        ui().messageBox(ztr("DocumentModel", kNothingToPaste), MessageIcon::Warning, MessageButtons::Ok);
        return nullptr;
    }
    // Each item needs an id of its own: a paste that would run out of them
    // part way is refused whole.
    const int needed = itemElementCount(e);
    if (const int room = freeIdCount(); needed > room) {
        refuseForRoom(needed, room);
        return nullptr;
    }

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
    if (e) {
        // A group that could not be made stopped it: what came before goes again.
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(firstNew), items.end());
        forgetIds();
        selectionChanged();
        if (isItemElementName(elementNameOf(e)))
            refuseForRoom(needed, freeIdCount());
        else
            ui().messageBox(withArgs(ztr("DocumentModel", "Nothing was pasted: the clipboard holds an item of a kind "
                                                          "this program does not know (\"%1\")."),
                                     {elementNameOf(e)}),
                            MessageIcon::Warning, MessageButtons::Ok);
        return nullptr;
    }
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
    PageItem* p = createItem(elementNameOf(e), at, k);
    if (!p)
        return nullptr;
    readWithoutCopiedId(*p, doc, e);
    const LengthRect read = p->getRect();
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
            m = createItem(elementNameOf(next), at, mid);
            if (m) {
                readWithoutCopiedId(*m, doc, next);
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

void DocumentModel::readWithoutCopiedId(PageItem& item, xmlDocPtr doc, xmlNodePtr e)
{
    // The copied id is taken, often by the very item copied: read, it would
    // make the id lookup be rebuilt from the whole list for every item pasted.
    xmlUnsetProp(e, BAD_CAST "id");
    item.readXml(doc, e);
}

} // namespace zentrova
