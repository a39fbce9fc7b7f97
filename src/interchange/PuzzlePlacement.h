#pragma once

#include "interchange/ImportedPuzzle.h"

namespace zentrova {

class DocumentModel;
class PageItem;

// Adds the puzzle as a complete group (puzzle, lists, hidden solution) where
// the new-document wizard puts one: an 80 mm grid 20 mm from the top left
// of the first page, its lists beside it. The new puzzle is selected.
PageItem* placeImportedPuzzle(DocumentModel& model, const ImportedPuzzle& puzzle);

} // namespace zentrova
