#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossword/AnswerList.h"

namespace zentrova {

class DocumentModel;
class DrawingContext;
class XWord;

// Sheets of crosswords laid out from one answer list, for the command line.
struct CrosswordSheetOptions {
    int count = 1; // crosswords, each on pages of its own
    std::uint32_t seed = 1;
    bool blocks = false; // empty squares inside the grid as black blocks
};

struct CrosswordSheetMiss {
    int puzzle = 0;      // counted from 1
    std::string message; // names the answers left out
};

// Fills an empty model: A4 pages, crossword k (seed + k - 1) with its clue
// lists from the top of the page after crossword k - 1's last (a list the fit
// moves on takes the next page with it), then the solutions four to a page.
// Once the pages needed pass kMaxPageCount no more are laid out and the page
// count is left past it: the caller refuses such sheets. Returns the
// crosswords that left answers out.
std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress = {});

// Shows the crosswords' solutions four to a page, on pages added from
// `firstPage` (counted from 0) on, and makes that the model's last page.
void showCrosswordSolutions(DocumentModel& model, const std::vector<XWord*>& crosswords, int firstPage);

// The number of pages it adds for that many crosswords.
int crosswordSolutionPages(int crosswords);

} // namespace zentrova
