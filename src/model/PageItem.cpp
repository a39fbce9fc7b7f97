#include "model/PageItem.h"

#include <cmath>

#include "foundation/Translate.h"
#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"

namespace zentrova {

std::string PageItem::documentWord(const char* text) const
{
    return owner ? owner->documentWord(text) : ztrIn("en", "Puzzle", text);
}

void PageItem::setDefaults()
{
    shown = true;
    changeSelected(false);
    parentId = 0;
    childIds.fill(0);
}

void PageItem::setSelected(bool s) { changeSelected(s); }

void PageItem::changeSelected(bool s)
{
    if (s != selected && owner)
        owner->selectionChanged();
    selected = s;
}

void PageItem::setId(int i)
{
    if (i != id && owner)
        owner->idChanged(this, id, i);
    id = i;
}

LengthRect withLinesBelow(const LengthRect& r, std::size_t lines, float points)
{
    constexpr float kMmPerPoint = 25.4f / 72.0f;
    const float lineMm = 1.5f * std::fabs(points) * kMmPerPoint;
    LengthRect grown = r;
    grown.bottom = Length::mm(r.bottom.millimetres + static_cast<float>(lines) * lineMm);
    return grown;
}

PageItem* PageItem::getParent() const { return owner ? owner->findItemById(parentId) : nullptr; }

void PageItem::setChildId(int index, int childId)
{
    if (index >= 0 && index < 4)
        childIds[static_cast<std::size_t>(index)] = childId;
}

int PageItem::getChildId(int index) const
{
    return index >= 0 && index < 4 ? childIds[static_cast<std::size_t>(index)] : 0;
}

PageItem* PageItem::getChild(int index) const { return owner ? owner->findItemById(getChildId(index)) : nullptr; }

void PageItem::writeXml(xmlDocPtr, xmlNodePtr parent)
{
    XmlTreeOut out(parent);
    writeTo(out);
}

void PageItem::writeTo(XmlOut& out)
{
    // Kinds that build their element as a tree are written from a scratch one.
    XmlDocPtr scratch = newXmlDocument("item");
    xmlNodePtr root = xmlDocGetRootElement(scratch.get());
    writeXml(scratch.get(), root);
    for (xmlNodePtr e = root->children; e; e = e->next)
        if (e->type == XML_ELEMENT_NODE)
            writeTree(out, e);
}

void PageItem::writeCommonAttributes(XmlOut& out, const char* elementName) const
{
    out.open(elementName);
    setLengthAttr(out, "l", rect.left);
    setLengthAttr(out, "r", rect.right);
    setLengthAttr(out, "t", rect.top);
    setLengthAttr(out, "b", rect.bottom);
    setBoolAttr(out, "sel", selected);
    setIntAttr(out, "id", id);
}

xmlNodePtr PageItem::writeCommonAttributes(xmlNodePtr parent, const char* elementName) const
{
    XmlTreeOut out(parent);
    writeCommonAttributes(out, elementName);
    return out.node();
}

void PageItem::readCommonAttributes(xmlNodePtr e)
{
    rect.left = getLengthAttr(e, "l", rect.left);
    rect.right = getLengthAttr(e, "r", rect.right);
    rect.top = getLengthAttr(e, "t", rect.top);
    rect.bottom = getLengthAttr(e, "b", rect.bottom);
    changeSelected(getBoolAttr(e, "sel", selected));
    setId(getIntAttr(e, "id", id));
}

PageItem* CompanionItem::linkedPuzzle() const
{
    PageItem* p = getParent();
    return p && p->typeName() == puzzleTypeName() ? p : nullptr;
}

bool CompanionItem::edit()
{
    PageItem* p = linkedPuzzle();
    return p ? p->edit() : false;
}

bool CompanionItem::properties()
{
    PageItem* p = linkedPuzzle();
    return p ? p->properties() : false;
}

bool CompanionItem::design()
{
    PageItem* p = linkedPuzzle();
    return p ? p->design() : false;
}

bool CompanionItem::recalc()
{
    PageItem* p = linkedPuzzle();
    return p ? p->recalc() : false;
}

void CompanionItem::writeCompanionAttributes(XmlOut& out, const char* elementName, const char* parentAttr) const
{
    writeCommonAttributes(out, elementName);
    setIntAttr(out, parentAttr, parentId);
    setBoolAttr(out, "show", shown);
}

xmlNodePtr CompanionItem::writeCompanionAttributes(xmlNodePtr parent, const char* elementName,
                                                   const char* parentAttr) const
{
    XmlTreeOut out(parent);
    writeCompanionAttributes(out, elementName, parentAttr);
    return out.node();
}

void CompanionItem::readCompanionAttributes(xmlNodePtr e, const char* parentAttr)
{
    readCommonAttributes(e);
    parentId = getIntAttr(e, parentAttr, parentId);
    shown = getBoolAttr(e, "show", shown);
}

} // namespace zentrova
