#pragma once

#include <string>
#include <string_view>

#include "interchange/ImportedPuzzle.h"

namespace zentrova {

class CrosswordModel;
class WordSearch;

// The open JSON exchange format, crossword and word search kinds. Files are
// UTF-8; letters outside ASCII are written as they are. Cell coordinates in
// clue and word cell lists are [column, row], counted from 1.

// A crossword: dimensions, the grid with numbers, blocks and omitted cells,
// the solution and the numbered "Across" and "Down" clues with their cells.
std::string writeIpuzCrossword(const CrosswordModel& model);
// A word search: the letter grid (omitted cells outside the shape) and every
// word with the cells it lies on.
std::string writeIpuzWordSearch(const WordSearch& puzzle);

// Reads either kind. Malformed JSON, another kind, a grid beyond 50 x 50 or
// an inconsistent grid give an error that says which.
ImportOutcome readIpuz(std::string_view bytes);

} // namespace zentrova
