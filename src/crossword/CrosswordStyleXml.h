#pragma once

#include <libxml/tree.h>

#include "crossword/CrosswordGridStyle.h"

namespace zentrova {

// A line style child: "color", "width", "show".
void writeLineStyle(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown);
void readLineStyle(xmlNodePtr element, Colour& colour, Length& width, bool& shown);
// A fill style child: "color", "show".
void writeFillStyle(xmlNodePtr parent, const char* name, Colour colour, bool shown);
void readFillStyle(xmlNodePtr element, Colour& colour, bool& shown);
// A "font"-like child holding a FontSpec.
void writeFontElement(xmlNodePtr parent, const char* name, const FontSpec& font);

// The children "border", "grid", "fill", "fore", "font", in that order.
void writeGridStyle(xmlNodePtr parent, const CrosswordGridStyle& style);
// Reads one of those children into the style; false when the element is none of them.
bool readGridStyleChild(xmlNodePtr element, CrosswordGridStyle& style);

} // namespace zentrova
