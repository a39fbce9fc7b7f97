#pragma once

#include <string>

namespace zentrova {

// "--crossword WORDS OUT [options]": crosswords laid out from a list of
// answers and clues, as a document (.zvd), a PDF or an .ipuz puzzle. Returns
// the exit status: 0 when every answer is placed, 3 when some are not (they
// are named; the file is still written), 1 on a bad list or a failed write
// (nothing written), 2 on a malformed command line.
int runCrosswordBatch(int argc, char** argv);

// The lines "--help" shows for it.
std::string crosswordBatchUsage();

} // namespace zentrova
