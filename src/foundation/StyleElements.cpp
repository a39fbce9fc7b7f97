#include "foundation/StyleElements.h"

#include "foundation/XmlAttributes.h"

namespace zentrova {

namespace {
xmlNodePtr newChild(xmlNodePtr parent, const char* name)
{
    return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}
} // namespace

void writeLineStyle(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown)
{
    xmlNodePtr e = newChild(parent, name);
    setColourAttr(e, "color", colour);
    setLengthAttr(e, "width", width);
    setBoolAttr(e, "show", shown);
}

void readLineStyle(xmlNodePtr e, Colour& colour, Length& width, bool& shown)
{
    colour = getColourAttr(e, "color", colour);
    width = getLengthAttr(e, "width", width);
    shown = getBoolAttr(e, "show", shown);
}

void writeFillStyle(xmlNodePtr parent, const char* name, Colour colour, bool shown)
{
    xmlNodePtr e = newChild(parent, name);
    setColourAttr(e, "color", colour);
    setBoolAttr(e, "show", shown);
}

void readFillStyle(xmlNodePtr e, Colour& colour, bool& shown)
{
    colour = getColourAttr(e, "color", colour);
    shown = getBoolAttr(e, "show", shown);
}

void writeFontElement(xmlNodePtr parent, const char* name, const FontSpec& font)
{
    writeFont(newChild(parent, name), font);
}

} // namespace zentrova
