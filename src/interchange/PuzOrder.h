#pragma once

#include <vector>

#include "crossword/CrosswordModel.h"

namespace zentrova {

// The words in the order the binary format lists their clues: by number,
// the across word before the down word of the same number.
std::vector<const CrosswordWord*> puzClueOrder(const CrosswordModel& recomputed);

} // namespace zentrova
