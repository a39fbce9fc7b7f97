#pragma once

#include <string>

namespace zentrova {

struct HeadlessLine;

// "--fill IN OUT [--words LIST] [--seed N] [--time-limit S] [--min-score N] [--exclude FILE] [--puzzle N]":
// fills the empty answers of every crossword of IN (or of puzzle N only) from
// the word list and writes OUT (.zvd, .pdf, .ipuz or .puz). Returns the exit
// status: 0 filled and written, 3 no fill found (nothing written), 1 bad
// input, 2 a malformed value.
int runFillCommand(const HeadlessLine& line, const char* programName);

// The lines "--help" shows for it.
std::string fillUsage();

} // namespace zentrova
