#include "wordsearch/StyleXml.h"

#include "foundation/StyleElements.h"
#include "foundation/XmlAttributes.h"

namespace zentrova {

void writeGridStyle(XmlOut& out, const GridStyle& s)
{
    writeLineStyle(out, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineStyle(out, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillStyle(out, "fill", s.fillColour, s.fillShown);
    writeFontElement(out, "font", s.font);
}

bool readGridStyleChild(xmlNodePtr child, GridStyle& s)
{
    if (hasName(child, "border"))
        readLineStyle(child, s.borderColour, s.borderWidth, s.borderShown);
    else if (hasName(child, "grid"))
        readLineStyle(child, s.gridColour, s.gridWidth, s.gridShown);
    else if (hasName(child, "fill"))
        readFillStyle(child, s.fillColour, s.fillShown);
    else if (hasName(child, "font"))
        readFont(child, s.font);
    else
        return false;
    return true;
}

} // namespace zentrova
