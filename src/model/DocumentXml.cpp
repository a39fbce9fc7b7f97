#include "model/DocumentModel.h"

#include "foundation/XmlAttributes.h"
#include "foundation/XmlOut.h"
#include "model/XmlElements.h"

namespace zentrova {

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
    // Absent means English, so English documents are written as they always were.
    if (documentLanguage != "en")
        out.attribute("language", documentLanguage);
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
    // Files from before documents had a language printed English.
    setLanguage(getStringAttr(documentElement, "language", "en"));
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
                if (PageItem* item = createItem(elementNameOf(e), LengthRect(), kUnreadId))
                    item->readXml(doc, e);
            }
            settleReadIds(firstRead);
            dropStrayParentLinks(firstRead);
        }
    }
}

void DocumentModel::dropStrayParentLinks(std::size_t firstRead)
{
    // A companion whose link does not reach its kind of puzzle stays, as an
    // orphan; kept, the link could loop or later name a new item.
    for (std::size_t i = firstRead; i < items.size(); ++i)
        if (auto* companion = dynamic_cast<CompanionItem*>(items[i].get()); companion && !companion->linkedPuzzle())
            companion->setParentId(0);
}

} // namespace zentrova
