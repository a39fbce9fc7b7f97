#include "wordsearch/WordSearchAnswer.h"

#include "foundation/XmlAttributes.h"
#include "wordsearch/GridPainter.h"
#include "foundation/GridStyleXml.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

WordSearchAnswer::WordSearchAnswer(DocumentModel* owner, int id) : CompanionItem(owner, id)
{
    WordSearchAnswer::setDefaults();
}

void WordSearchAnswer::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0.0f, 25.4f, 0.0f, 25.4f);
    style = GridStyle{};
}

const WordSearch* WordSearchAnswer::puzzle() const { return dynamic_cast<const WordSearch*>(getParent()); }

void WordSearchAnswer::draw(DrawingContext& dc, const ViewTransform& transform)
{
    drawLetterGrid(dc, transform, rect, style, puzzle(), true);
}

void WordSearchAnswer::writeTo(XmlOut& out)
{
    writeCompanionAttributes(out, "wordsearchanswer", "wordsearch");
    setColourAttr(out, "textcolor", style.textColour);
    writeGridStyle(out, style);
    out.close();
}

void WordSearchAnswer::readXml(xmlDocPtr, xmlNodePtr e)
{
    setDefaults();
    readCompanionAttributes(e, "wordsearch");
    style.textColour = getColourAttr(e, "textcolor", style.textColour);
    for (xmlNodePtr child = e->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE)
            readGridStyleChild(child, style);
}

} // namespace zentrova
