#pragma once

#include <span>

namespace zentrova {

class CrosswordModel;

// Where one word of a built-in pattern lies.
struct PatternWord {
    int x;
    int y;
    int length;
    bool down;
};

// The built-in word patterns of the 9 by 9 and 11 by 11 crosswords, in the
// order their words are appended. (The 7 by 7 one is the crossword's reset.)
std::span<const PatternWord> mediumCrosswordPattern();
std::span<const PatternWord> largeCrosswordPattern();

// The 15 by 15 and 21 by 21 patterns, row by row from the top: '#' a block,
// '.' a square.
std::span<const char* const> dailyCrosswordRows();
std::span<const char* const> weekendCrosswordRows();

// Makes the model a square grid of these rows whose words are the runs of
// two or more squares, with empty clues and answers, numbered.
void applyCrosswordRows(CrosswordModel& model, std::span<const char* const> rows);

// Makes the model a size x size grid holding exactly these words, with empty
// clues and answers, and numbers them.
void applyCrosswordPattern(CrosswordModel& model, int size, std::span<const PatternWord> pattern);

} // namespace zentrova
