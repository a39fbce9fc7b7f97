#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "crossword/AnswerList.h"
#include "foundation/Length.h"

namespace zentrova {

class DocumentModel;
class DrawingContext;
class XWord;

// Sheets of crosswords laid out from one answer list, for the command line.
struct CrosswordSheetOptions {
    int count = 1; // crosswords, each on pages of its own
    std::uint32_t seed = 1;
    bool blocks = false; // empty squares inside the grid as black blocks
    std::string title;   // a line over each crossword; none when empty
};

struct CrosswordSheetMiss {
    int puzzle = 0;      // counted from 1
    std::string message; // names the answers left out
};

// Fills an empty model: A4 pages, crossword k (seed + k - 1) under the title,
// if any, with its clue lists from the top of the page after crossword k - 1's
// last (a list the fit moves on takes the next page with it), laid out in the
// shape that suits the page (see layOutForPage), then the solutions.
// Once the pages needed pass kMaxPageCount no more are laid out and the page
// count is left past it: the caller refuses such sheets. Returns the
// crosswords that left answers out.
std::vector<CrosswordSheetMiss> buildCrosswordSheets(DocumentModel& model, const std::vector<AnswerEntry>& entries,
                                                     const CrosswordSheetOptions& options, DrawingContext& measure,
                                                     const std::function<void(int, int)>& progress = {});

// The largest and smallest squares of a solution: readable, and smaller than
// the puzzle's own.
inline constexpr float kSolutionMaxCellMm = 7.0f;
inline constexpr float kSolutionMinCellMm = 5.0f;

// Shows the crosswords' solutions on pages added from `firstPage` (counted
// from 0) on, centred in their share of the page, and makes the last of them
// the model's last page. One, two or four to a page: as few pages as keep
// every square at least kSolutionMinCellMm (or as large as a page of its own
// allows), then the largest squares.
void showCrosswordSolutions(DocumentModel& model, const std::vector<XWord*>& crosswords, int firstPage);

// The number of pages it adds for these crosswords on pages of that size.
int crosswordSolutionPages(const std::vector<XWord*>& crosswords, const LengthPoint& pageSize);

} // namespace zentrova
