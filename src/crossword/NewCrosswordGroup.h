#pragma once

#include <string>

#include "foundation/Length.h"

namespace zentrova {

class CrosswordModel;
struct CrosswordGroupSpace;
class DocumentModel;
class DrawingContext;
class XWord;

// Adds a crossword group (puzzle, across and down clue lists, hidden
// solution) holding `crossword`, sized for its words and clues and placed on
// the page under `at`, as near `at` as fits (see fitCrosswordGroup). Null
// when the document has no room for more items.
XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at,
                         DrawingContext& measure);

// The same in `space`, the grid and lists placed by fitCrosswordGroup alone.
XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const CrosswordGroupSpace& space,
                         DrawingContext& measure);

// A puzzle's title line: bold, at this height in points (sign as fonts hold it).
inline constexpr int kPuzzleTitlePoints = -16;

// A frameless, unfilled text box across `area`'s width from `top`, holding
// `text` in the default font at `points` (bold if asked); its height, or 0
// when the document has no room for it.
float addPlainTextBox(DocumentModel& model, DrawingContext& measure, const std::string& text, int points, bool bold,
                      float top, const LengthRect& area);

} // namespace zentrova
