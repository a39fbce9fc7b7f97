#pragma once

#include <libxml/tree.h>

#include "foundation/BoxStyleXml.h"
#include "foundation/StyleElements.h"
#include "foundation/XmlAttributes.h"
#include "foundation/XmlOut.h"

namespace zentrova {

// The style children of a puzzle grid, shared by the word search and the
// crossword grids: "border", "grid", "fill", then "fore" where the style
// colours its letter squares apart from the fill, then "font". The text
// colour is not among them. Readers keep the current value for anything missing.

template <class Style>
concept HasForeground = requires(Style s) {
    s.foreColour;
    s.foreShown;
};

template <class Style>
void writeGridStyle(XmlOut& out, const Style& s)
{
    writeLineStyle(out, "border", s.borderColour, s.borderWidth, s.borderShown);
    writeLineStyle(out, "grid", s.gridColour, s.gridWidth, s.gridShown);
    writeFillStyle(out, "fill", s.fillColour, s.fillShown);
    if constexpr (HasForeground<Style>)
        writeFillStyle(out, "fore", s.foreColour, s.foreShown);
    writeFontElement(out, "font", s.font);
}

template <class Style>
void writeGridStyle(xmlNodePtr parent, const Style& s)
{
    XmlTreeOut out(parent);
    writeGridStyle(out, s);
}

// Reads the child into the style if it is one of its elements; false for any other.
template <class Style>
bool readGridStyleChild(xmlNodePtr child, Style& s)
{
    if (hasName(child, "grid")) {
        readLineStyle(child, s.gridColour, s.gridWidth, s.gridShown);
        return true;
    }
    if constexpr (HasForeground<Style>) {
        if (hasName(child, "fore")) {
            readFillStyle(child, s.foreColour, s.foreShown);
            return true;
        }
    }
    return readBoxStyleChild(child, s);
}

} // namespace zentrova
