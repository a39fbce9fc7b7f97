#pragma once

#include <libxml/tree.h>

#include "foundation/Colour.h"
#include "foundation/FontSpec.h"
#include "foundation/Length.h"
#include "wordsearch/GridStyle.h"

namespace zentrova {

// The style child elements the word search items share. Readers keep the
// current value for anything missing.

// "border" or "grid": "color", "width" (mm), "show".
void writeLineElement(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown);
void readLineElement(xmlNodePtr element, Colour& colour, Length& width, bool& shown);
// "fill": "color", "show".
void writeFillElement(xmlNodePtr parent, Colour colour, bool shown);
void readFillElement(xmlNodePtr element, Colour& colour, bool& shown);
void writeFontElement(xmlNodePtr parent, const FontSpec& font);

// "border", "grid", "fill", "font" in that order. The text colour is not part of it.
void writeGridStyle(xmlNodePtr element, const GridStyle& style);
// Reads the child if it is one of those four; false for any other name.
bool readGridStyleChild(xmlNodePtr child, GridStyle& style);

} // namespace zentrova
