#pragma once

#include "foundation/Length.h"

namespace zentrova {

class CrosswordModel;
class DocumentModel;
class DrawingContext;
class XWord;

// Adds a crossword group (puzzle, across and down clue lists, hidden
// solution) holding `crossword`, sized for its words and clues and placed on
// the page under `at`, as near `at` as fits (see fitCrosswordGroup). Null
// when the document has no room for more items.
XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at,
                         DrawingContext& measure);

} // namespace zentrova
