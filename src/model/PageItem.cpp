#include "model/PageItem.h"

#include <cmath>

#include "foundation/XmlAttributes.h"
#include "model/DocumentModel.h"

namespace zentrova {

void PageItem::setDefaults()
{
    shown = true;
    selected = false;
    parentId = 0;
    childIds.fill(0);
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

xmlNodePtr PageItem::writeCommonAttributes(xmlNodePtr parent, const char* elementName) const
{
    xmlNodePtr e = xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(elementName), nullptr);
    setLengthAttr(e, "l", rect.left);
    setLengthAttr(e, "r", rect.right);
    setLengthAttr(e, "t", rect.top);
    setLengthAttr(e, "b", rect.bottom);
    setBoolAttr(e, "sel", selected);
    setIntAttr(e, "id", id);
    return e;
}

void PageItem::readCommonAttributes(xmlNodePtr e)
{
    rect.left = getLengthAttr(e, "l", rect.left);
    rect.right = getLengthAttr(e, "r", rect.right);
    rect.top = getLengthAttr(e, "t", rect.top);
    rect.bottom = getLengthAttr(e, "b", rect.bottom);
    selected = getBoolAttr(e, "sel", selected);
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

xmlNodePtr CompanionItem::writeCompanionAttributes(xmlNodePtr parent, const char* elementName,
                                                   const char* parentAttr) const
{
    xmlNodePtr e = writeCommonAttributes(parent, elementName);
    setIntAttr(e, parentAttr, parentId);
    setBoolAttr(e, "show", shown);
    return e;
}

void CompanionItem::readCompanionAttributes(xmlNodePtr e, const char* parentAttr)
{
    readCommonAttributes(e);
    parentId = getIntAttr(e, parentAttr, parentId);
    shown = getBoolAttr(e, "show", shown);
}

} // namespace zentrova
