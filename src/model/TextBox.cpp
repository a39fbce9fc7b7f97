#include "model/TextBox.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "drawing/TextPainter.h"
#include "foundation/BoxStyleXml.h"
#include "foundation/Translate.h"
#include "foundation/XmlAttributes.h"

namespace zentrova {

TextBox::TextBox(DocumentModel* owner, int id) : PageItem(owner, id) { setDefaults(); }

void TextBox::setDefaults()
{
    PageItem::setDefaults();
    static_cast<BoxStyle&>(*this) = BoxStyle{};
    text = documentWord(ZT_NOOP("Puzzle", "Text Box"));
}

bool TextBox::supportsCommand(int command) const
{
    return command == 0 || command == 1 || command == 3 || command == 4 || command == 5;
}

LengthRect TextBox::drawnArea() const
{
    return withLinesBelow(rect, wrappedLinesBound(text), static_cast<float>(font.lfHeight));
}

void TextBox::draw(DrawingContext& dc, const ViewTransform& transform)
{
    const DeviceRect r = transform.toDeviceRect(rect);
    const int penWidth = transform.toDeviceLength(borderWidth.millimetres);

    // The stored height is in points; the context wants a cell height in its own units.
    FontSpec scaled = font;
    scaled.lfHeight = deviceFontHeight(transform, static_cast<float>(font.lfHeight));

    ScopedFont selectedFont(dc, scaled);
    ScopedPen pen(dc, borderShown ? Pen::solid(penWidth, borderColour) : Pen::none());
    ScopedBrush brush(dc, fillShown ? Brush::solid(fillColour) : Brush::none());
    if (borderShown || fillShown)
        dc.rectangle(r);

    // The margin is the same whether or not the border is drawn. Wide math:
    // sizes from a file may be absurd.
    const std::int64_t m =
        static_cast<std::int64_t>(penWidth) + (std::llabs(static_cast<std::int64_t>(scaled.lfHeight)) + 4) / 5;
    const DeviceRect area{clampToInt(r.left + m), clampToInt(r.top - m), clampToInt(r.right - m),
                          clampToInt(r.bottom + m)};

    int flags = DT_WORDBREAK | DT_NOPREFIX;
    if (justify == Centre)
        flags |= DT_CENTER;
    else if (justify == Right)
        flags |= DT_RIGHT;

    dc.setTransparentBackground(true);
    const Colour oldColour = dc.setTextColour(textColour);
    TextPainter().drawTextBlock(dc, text, area, flags);
    dc.setTextColour(oldColour);
}

void TextBox::writeTo(XmlOut& out)
{
    writeCommonAttributes(out, "textbox");

    out.open("text");
    setColourAttr(out, "color", textColour);
    setIntAttr(out, "justify", justify);
    out.text(xmlSafeText(text));
    out.close();

    writeBoxStyle(out, *this);
    out.close();
}

void TextBox::readXml(xmlDocPtr doc, xmlNodePtr e)
{
    setDefaults();
    readCommonAttributes(e);
    for (xmlNodePtr c = e->children; c; c = c->next) {
        if (hasName(c, "text")) {
            text = elementText(doc, c);
            textColour = getColourAttr(c, "color", textColour);
            justify = getIntAttr(c, "justify", justify);
        } else {
            readBoxStyleChild(c, *this);
        }
    }
}

} // namespace zentrova
