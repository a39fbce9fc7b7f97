#pragma once

#include <libxml/tree.h>

#include "crossword/CrosswordGridStyle.h"
#include "foundation/StyleElements.h"

namespace zentrova {

// The children "border", "grid", "fill", "fore", "font", in that order.
void writeGridStyle(xmlNodePtr parent, const CrosswordGridStyle& style);
// Reads one of those children into the style; false when the element is none of them.
bool readGridStyleChild(xmlNodePtr element, CrosswordGridStyle& style);

} // namespace zentrova
