#pragma once

#include <string>

namespace zentrova {

// "--wordsearch WORDS OUT [options]": word search sheets from a word list,
// as a document (.zvd) or a PDF. Returns the exit status: 0 when every
// puzzle holds every word, 3 when some do not (the file is still written),
// 1 on an error (nothing written), 2 on a malformed command line.
int runWordSearchBatch(int argc, char** argv);

// The lines "--help" shows for it.
std::string wordSearchBatchUsage();

} // namespace zentrova
