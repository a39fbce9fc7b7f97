#pragma once

#include <libxml/tree.h>

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"
#include "foundation/StyleElements.h"
#include "wordsearch/GridStyle.h"

namespace zentrova {

// The style child elements the word search items share. Readers keep the
// current value for anything missing.

// "border", "grid", "fill", "font" in that order. The text colour is not part of it.
void writeGridStyle(XmlOut& out, const GridStyle& style);
// Reads the child if it is one of those four; false for any other name.
bool readGridStyleChild(xmlNodePtr child, GridStyle& style);

} // namespace zentrova
