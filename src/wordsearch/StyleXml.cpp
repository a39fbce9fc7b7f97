#include "wordsearch/StyleXml.h"

#include "foundation/XmlAttributes.h"

namespace zentrova {

namespace {
xmlNodePtr newElement(xmlNodePtr parent, const char* name)
{
    return xmlNewChild(parent, nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
}
} // namespace

void writeLineElement(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown)
{
    xmlNodePtr e = newElement(parent, name);
    setColourAttr(e, "color", colour);
    setLengthAttr(e, "width", width);
    setBoolAttr(e, "show", shown);
}

void readLineElement(xmlNodePtr e, Colour& colour, Length& width, bool& shown)
{
    colour = getColourAttr(e, "color", colour);
    width = getLengthAttr(e, "width", width);
    shown = getBoolAttr(e, "show", shown);
}

void writeFillElement(xmlNodePtr parent, Colour colour, bool shown)
{
    xmlNodePtr e = newElement(parent, "fill");
    setColourAttr(e, "color", colour);
    setBoolAttr(e, "show", shown);
}

void readFillElement(xmlNodePtr e, Colour& colour, bool& shown)
{
    colour = getColourAttr(e, "color", colour);
    shown = getBoolAttr(e, "show", shown);
}

void writeFontElement(xmlNodePtr parent, const FontSpec& font) { writeFont(newElement(parent, "font"), font); }

void writeGridStyle(xmlNodePtr e, const GridStyle& s)
{
    writeLineElement(e, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineElement(e, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillElement(e, s.fillColour, s.fillShown);
    writeFontElement(e, s.font);
}

bool readGridStyleChild(xmlNodePtr child, GridStyle& s)
{
    if (hasName(child, "border"))
        readLineElement(child, s.borderColour, s.borderWidth, s.borderShown);
    else if (hasName(child, "grid"))
        readLineElement(child, s.gridColour, s.gridWidth, s.gridShown);
    else if (hasName(child, "fill"))
        readFillElement(child, s.fillColour, s.fillShown);
    else if (hasName(child, "font"))
        readFont(child, s.font);
    else
        return false;
    return true;
}

} // namespace zentrova
