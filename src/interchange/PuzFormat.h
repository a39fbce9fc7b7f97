#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interchange/ImportedPuzzle.h"

namespace zentrova {

class CrosswordModel;

// The binary crossword format. Title, author and copyright are written empty.
// Refused, with the reason in `error`: squares outside the shape, words that
// are not exactly the runs of the grid (the format knows no others), squares
// without a letter, and letters beyond the Latin-1 code page. Clues beyond it
// make a version 2.0 file, whose text is UTF-8.
std::optional<std::string> writePuz(const CrosswordModel& model, std::string& error);

// Reads a crossword, its text in UTF-8 from version 2.0 on. A wrong checksum
// or circled squares are read all the same, with a warning; a truncated file,
// a locked solution, a clue count the grid does not match, rebus squares or a
// grid beyond 50 x 50 is refused.
ImportOutcome readPuz(std::string_view bytes);

} // namespace zentrova
