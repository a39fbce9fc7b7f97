#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossword/AnswerList.h"

namespace zentrova {

class DocumentModel;
class DrawingContext;

// Sheets of crosswords laid out from one answer list, for the command line.
struct CrosswordSheetOptions {
    int count = 1; // crosswords, each on its own page
    std::uint32_t seed = 1;
    bool blocks = false; // empty squares inside the grid as black blocks
};

struct CrosswordSheetMiss {
    int puzzle = 0;      // counted from 1
    std::string message; // names the answers left out
};

// Fills an empty model: A4 pages, crossword k (seed + k - 1) with its clue
// lists on page k, then the solutions four to a page. Returns the crosswords
// that left answers out.
std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress = {});

} // namespace zentrova
