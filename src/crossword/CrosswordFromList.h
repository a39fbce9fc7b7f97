#pragma once

#include <string>
#include <vector>

#include "crossword/AnswerList.h"
#include "crossword/CrosswordLayout.h"
#include "crossword/CrosswordModel.h"

namespace zentrova {

// Lays out the entries' letters (see layOutCrossword); the layout's
// placements follow the entries' order.
CrosswordLayout layOutAnswers(const std::vector<AnswerEntry>& entries, const CrosswordLayoutOptions& options = {});

// What becomes of the squares inside the bounding box that no word uses.
enum class EmptySquares {
    OutsideShape, // not part of the puzzle: only the words' squares show
    Blocks,       // black blocks, as in a filled grid
};

// The crossword of a layout of these entries: the bounding box as its grid,
// one word per placed entry with the entry's letters as its answer and the
// entry's clue, across words first, then down words, each in the order of
// their numbers. Numbers, solution and cells are computed.
CrosswordModel crosswordFromLayout(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout,
                                   EmptySquares empty = EmptySquares::OutsideShape);

// A sentence naming the answers the layout left out, with their lines, or
// nothing when every answer is placed.
std::string unplacedMessage(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout);

} // namespace zentrova
