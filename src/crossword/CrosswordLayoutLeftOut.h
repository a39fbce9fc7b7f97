#pragma once

#include <vector>

#include "crossword/CrosswordLayout.h"
#include "crossword/LayoutCanvas.h"

namespace zentrova {

// Marks the answers the layout left out because of its side limit: those
// longer than the limit, and those for which every place that crosses the
// layout by its rules would make the grid wider or higher than the limit. An
// answer with no such place at all stays unmarked, and so does one with a
// place within the limit that the search ran out of effort before finding.
void markLeftOutBySizeLimit(const std::vector<LetterCodes>& words, CrosswordLayout& layout);

} // namespace zentrova
