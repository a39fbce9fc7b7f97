/*
 * Writes a grid style as five named child elements of an XML node and reads them back one child at
 * a time. Each element name maps to one fixed group of style fields, and the reader accepts the
 * same names the writer uses.
 */
#include "crossword/CrosswordStyleXml.h"

#include "foundation/StyleElements.h"
#include "foundation/XmlAttributes.h"

namespace zentrova {

void writeGridStyle(xmlNodePtr parent, const CrosswordGridStyle& s)
{
    writeLineStyle(parent, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineStyle(parent, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillStyle(parent, "fill", s.fillColour, s.fillShown);
    writeFillStyle(parent, "fore", s.foreColour, s.foreShown);
    writeFontElement(parent, "font", s.font);
}

// Meant to be called for each child of a parent. On false the style is left untouched so the
// caller can deal with the element. A repeated name overwrites the values read before it.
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
