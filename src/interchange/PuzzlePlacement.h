#pragma once

#include "interchange/ImportedPuzzle.h"

namespace zentrova {

class DocumentModel;
class DrawingContext;
class PageItem;

// Adds the puzzle as a complete group (puzzle, lists, hidden solution) on the
// first page, 20 mm from its edges. A crossword's clue lists are sized from
// their text as `measure` measures it and the group made to fit the page
// (see fitCrosswordGroup); a title goes into a text box above the puzzle,
// author, copyright and notes into one below it. The new puzzle is selected.
PageItem* placeImportedPuzzle(DocumentModel& model, const ImportedPuzzle& puzzle, DrawingContext& measure);

} // namespace zentrova
