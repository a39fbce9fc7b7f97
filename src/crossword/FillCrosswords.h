#pragma once

#include <string>
#include <vector>

#include "crossword/CrosswordFill.h"

namespace zentrova {

class XWord;

// What filling several crosswords came to.
struct CrosswordsFill {
    FillStatus status = FillStatus::BadInput;
    std::string message; // empty when filled
    // When filled: each filled crossword's quality (fillQuality), led by
    // "Crossword 2: " when there are several.
    std::vector<std::string> qualities;
    bool filled() const { return status == FillStatus::Filled; }
};

// Fills the empty answers of every crossword given from the list, each with
// the options' seed and time limit, and updates their clue lists. One whose
// every word has its answer is left as it is; only when none has an empty
// answer is there nothing to fill. All or nothing: when one cannot be filled
// none changes, and the message names it ("Crossword 2: No fill exists: ...")
// when there are several.
CrosswordsFill fillCrosswords(const std::vector<XWord*>& crosswords, const WordList& list, const FillOptions& options);

} // namespace zentrova
