/*
 * Writes and reads the line, fill and font child elements of item styles. Each writer has an
 * XmlOut form and a node form. The node form wraps the parent in an XmlTreeOut and calls the
 * XmlOut form, so both paths emit the same element and attributes. Each reader passes the current
 * value to its attribute getter as the default and assigns the result back.
 */
#include "foundation/StyleElements.h"

#include "foundation/XmlAttributes.h"

namespace zentrova {

void writeLineStyle(XmlOut& out, const char* name, Colour colour, const Length& width, bool shown)
{
    // The attributes are set between open() and close(), so they belong to this element and not to
    // its parent.
    out.open(name);
    setColourAttr(out, "color", colour);
    setLengthAttr(out, "width", width);
    setBoolAttr(out, "show", shown);
    out.close();
}

void writeLineStyle(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown)
{
    XmlTreeOut out(parent);
    writeLineStyle(out, name, colour, width, shown);
}

void readLineStyle(xmlNodePtr e, Colour& colour, Length& width, bool& shown)
{
    // "color" is spelled this way in the file format for both line and fill styles, so readers and
    // writers must agree on it.
    colour = getColourAttr(e, "color", colour);
    width = getLengthAttr(e, "width", width);
    shown = getBoolAttr(e, "show", shown);
}

void writeFillStyle(XmlOut& out, const char* name, Colour colour, bool shown)
{
    out.open(name);
    setColourAttr(out, "color", colour);
    setBoolAttr(out, "show", shown);
    out.close();
}

void writeFillStyle(xmlNodePtr parent, const char* name, Colour colour, bool shown)
{
    XmlTreeOut out(parent);
    writeFillStyle(out, name, colour, shown);
}

void readFillStyle(xmlNodePtr e, Colour& colour, bool& shown)
{
    colour = getColourAttr(e, "color", colour);
    shown = getBoolAttr(e, "show", shown);
}

void writeFontElement(XmlOut& out, const char* name, const FontSpec& font)
{
    out.open(name);
    // The font's fields come from writeFont, written inside the element opened just before.
    writeFont(out, font);
    out.close();
}

void writeFontElement(xmlNodePtr parent, const char* name, const FontSpec& font)
{
    XmlTreeOut out(parent);
    writeFontElement(out, name, font);
}

} // namespace zentrova
