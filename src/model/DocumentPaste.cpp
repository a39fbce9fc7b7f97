#include "model/DocumentModel.h"

#include <optional>
#include <string_view>
#include <unordered_set>

#include "foundation/XmlDocument.h"
#include "model/Clipboard.h"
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
    PageItem* p = createItem(elementNameOf(e), at, k);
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
            m = createItem(elementNameOf(next), at, mid);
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
