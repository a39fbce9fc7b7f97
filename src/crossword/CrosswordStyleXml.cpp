#include "crossword/CrosswordStyleXml.h"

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

void writeGridStyle(xmlNodePtr parent, const CrosswordGridStyle& s)
{
    writeLineStyle(parent, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineStyle(parent, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillStyle(parent, "fill", s.fillColour, s.fillShown);
    writeFillStyle(parent, "fore", s.foreColour, s.foreShown);
    writeFontElement(parent, "font", s.font);
}

bool readGridStyleChild(xmlNodePtr e, CrosswordGridStyle& s)
{
    if (hasName(e, "border"))
        readLineStyle(e, s.borderColour, s.borderWidth, s.borderShown);
    else if (hasName(e, "grid"))
        readLineStyle(e, s.gridColour, s.gridWidth, s.gridShown);
    else if (hasName(e, "fill"))
        readFillStyle(e, s.fillColour, s.fillShown);
    else if (hasName(e, "fore"))
        readFillStyle(e, s.foreColour, s.foreShown);
    else if (hasName(e, "font"))
        readFont(e, s.font);
    else
        return false;
    return true;
}

} // namespace zentrova
