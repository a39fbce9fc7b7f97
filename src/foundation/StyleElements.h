#pragma once

#include <libxml/tree.h>

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"
#include "foundation/XmlOut.h"

namespace zentrova {

// The style child elements every item type writes. Readers keep the current
// value for anything missing.

// A line style ("border", "grid", …): "color", "width" (mm), "show".
void writeLineStyle(XmlOut& out, const char* name, Colour colour, const Length& width, bool shown);
void writeLineStyle(xmlNodePtr parent, const char* name, Colour colour, const Length& width, bool shown);
void readLineStyle(xmlNodePtr element, Colour& colour, Length& width, bool& shown);
// A fill style ("fill", "fore", …): "color", "show".
void writeFillStyle(XmlOut& out, const char* name, Colour colour, bool shown);
void writeFillStyle(xmlNodePtr parent, const char* name, Colour colour, bool shown);
void readFillStyle(xmlNodePtr element, Colour& colour, bool& shown);
// A font element ("font", "cluefont", …) holding a FontSpec.
void writeFontElement(XmlOut& out, const char* name, const FontSpec& font);
void writeFontElement(xmlNodePtr parent, const char* name, const FontSpec& font);

} // namespace zentrova
