#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "crossword/AnswerList.h"
#include "crossword/CrosswordGroupFit.h"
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

// The across and down lists' text of a crossword, as its clue lists draw it
// in a document of `language`.
std::pair<std::string, std::string> clueListTexts(const CrosswordModel& crossword, std::string_view language);

// Lays the entries out for `space`: in the shape of the room the grid has
// with its clue lists under it and in that with them beside it (see
// gridRoomShapes), keeping the layout that places more answers, then whose
// group fits the space better (see betterGroupLayout), measured with `measure`
// in the style's clue font, the lists headed in `language`. A time limit is
// shared by the two layouts.
CrosswordLayout layOutForPage(const std::vector<AnswerEntry>& entries, CrosswordLayoutOptions options,
                              DrawingContext& measure, const CrosswordGroupSpace& space, std::string_view language,
                              const CrosswordClueStyle& style = {});

// A sentence naming the answers the layout left out, with their lines, or
// nothing when every answer is placed.
std::string unplacedMessage(const std::vector<AnswerEntry>& entries, const CrosswordLayout& layout);

} // namespace zentrova
