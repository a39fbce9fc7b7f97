#include "wordsearch/StyleXml.h"

#include "foundation/StyleElements.h"
#include "foundation/XmlAttributes.h"

namespace zentrova {

void writeGridStyle(xmlNodePtr e, const GridStyle& s)
{
    writeLineStyle(e, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineStyle(e, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillStyle(e, "fill", s.fillColour, s.fillShown);
    writeFontElement(e, "font", s.font);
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
