#pragma once

#include <libxml/tree.h>

#include "foundation/StyleElements.h"
#include "foundation/XmlAttributes.h"
#include "foundation/XmlOut.h"

namespace zentrova {

// The style children of a text in a box (a BoxStyle, and any style with the
// same members): "border", "fill", "font", in that order. Readers keep the
// current value for anything missing.

template <class Style>
void writeBoxStyle(XmlOut& out, const Style& s)
{
    writeLineStyle(out, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeFillStyle(out, "fill", s.fillColour, s.fillShown);
    writeFontElement(out, "font", s.font);
}

// Reads the child into the style if it is one of those elements; false for any other.
template <class Style>
bool readBoxStyleChild(xmlNodePtr child, Style& s)
{
    if (hasName(child, "border"))
        readLineStyle(child, s.borderColour, s.borderWidth, s.borderShown);
    else if (hasName(child, "fill"))
        readFillStyle(child, s.fillColour, s.fillShown);
    else if (hasName(child, "font"))
        readFont(child, s.font);
    else
        return false;
    return true;
}

} // namespace zentrova
