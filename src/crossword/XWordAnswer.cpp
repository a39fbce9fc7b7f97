/*
 * Draws and stores a crossword's solution grid. Drawing borrows the parent crossword's model and
 * autofont setting but uses this item's own grid style, always with the answers shown. Saving and
 * loading cover only the companion link, the text colour and the grid style, since the words and
 * shape are stored with the crossword.
 */
#include "crossword/XWordAnswer.h"

#include "foundation/XmlAttributes.h"

#include "crossword/CrosswordGridPainter.h"
#include "foundation/GridStyleXml.h"
#include "crossword/XWord.h"

namespace zentrova {

XWordAnswer::XWordAnswer(DocumentModel* owner, int id) : CompanionItem(owner, id) { setDefaults(); }

void XWordAnswer::setDefaults()
{
    PageItem::setDefaults();
    rect = LengthRect::mm(0, 25.4f, 0, 25.4f);
    static_cast<CrosswordGridStyle&>(*this) = CrosswordGridStyle{};
}

void XWordAnswer::draw(DrawingContext& dc, const ViewTransform& t)
{
    // The parent is looked up on every draw, so a grid whose crossword is missing or of another
    // type falls back to the plain frame below.
    if (const auto* crossword = dynamic_cast<const XWord*>(getParent())) {
        drawCrosswordGrid(dc, t, rect, *this, crossword->model, crossword->autofont, true);
        return;
    }
    // Without its crossword there is no grid to show: only the frame.
    if (borderShown) {
        ScopedPen pen(dc, Pen::solid(t.toDeviceLength(borderWidth.millimetres), borderColour));
        ScopedBrush brush(dc, Brush::none());
        dc.rectangle(t.toDeviceRect(rect));
    }
}

void XWordAnswer::writeXml(xmlDocPtr, xmlNodePtr parent)
{
    xmlNodePtr e = writeCompanionAttributes(parent, "xwordanswer", "xword");
    setColourAttr(e, "textcolor", textColour);
    writeGridStyle<CrosswordGridStyle>(e, *this);
}

void XWordAnswer::readXml(xmlDocPtr, xmlNodePtr e)
{
    setDefaults();
    readCompanionAttributes(e, "xword");
    textColour = getColourAttr(e, "textcolor", textColour);
    for (xmlNodePtr c = e->children; c; c = c->next)
        readGridStyleChild<CrosswordGridStyle>(c, *this);
}

} // namespace zentrova
