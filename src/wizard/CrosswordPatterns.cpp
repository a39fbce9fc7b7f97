/*
 * Holds fixed crossword layouts and loads them into a CrosswordModel. The medium and large
 * patterns list each word by start x, start y, length and direction. The daily and weekend ones
 * are square grids of text rows in which '#' marks a block and any other character an open square.
 * applyCrosswordPattern sizes the model and adds empty words from the list, while
 * applyCrosswordRows marks the open squares and has the model derive the words; both end with
 * recompute.
 */
#include "wizard/CrosswordPatterns.h"

#include "crossword/CrosswordModel.h"

namespace zentrova {

namespace {
// The direction flag in PatternWord: false for across, true for down.
constexpr bool kAcross = false;
constexpr bool kDown = true;

// The words reach x and y 8, for example {1, 8, 8, kAcross} covers x 1 to 8 on row 8, so they fit
// a grid of 9 or more.
constexpr PatternWord kMedium[] = {
    {0, 0, 8, kAcross}, {0, 2, 3, kAcross}, {4, 2, 5, kAcross}, {0, 6, 5, kAcross},
    {6, 6, 3, kAcross}, {1, 8, 8, kAcross}, {0, 0, 3, kDown},   {5, 0, 6, kDown},
    {7, 0, 6, kDown},   {1, 2, 7, kDown},   {3, 3, 6, kDown},   {8, 6, 3, kDown},
};

// {10, 3, 8, kDown} reaches x 10 and y 10, so these words fit a grid of 11 or more.
constexpr PatternWord kLarge[] = {
    {0, 1, 8, kAcross}, {6, 3, 5, kAcross}, {0, 4, 7, kAcross}, {4, 6, 7, kAcross}, {0, 7, 5, kAcross},
    {3, 9, 8, kAcross}, {0, 0, 8, kDown},   {3, 0, 5, kDown},   {6, 0, 5, kDown},   {9, 0, 4, kDown},
    {10, 3, 8, kDown},  {4, 6, 5, kDown},   {7, 6, 5, kDown},   {1, 7, 4, kDown},
};

// Daily-style grids, symmetric under a half turn: every square in an across
// and a down word, no word shorter than three letters.
constexpr const char* kDaily[] = {
    "...#.....#.....",
    "...#.....#.....",
    ".........#.....",
    "##........#....",
    "....#...#......",
    "......#.......#",
    "...#.....#....#",
    "###....#....###",
    "#....#.....#...",
    "#.......#......",
    "......#...#....",
    "....#........##",
    ".....#.........",
    ".....#.....#...",
    ".....#.....#...",
};

constexpr const char* kWeekend[] = {
    "##....##...###...#...",
    "#.....#.....#....#...",
    "#...........#........",
    "...###......#........",
    "...#...#...#...##....",
    "......##...#...###...",
    ".........##...##....#",
    "....#....##...#...###",
    "#...#....##...#......",
    "#####...##...##......",
    "...#....#...#....#...",
    "......##...##...#####",
    "......#...##....#...#",
    "###...#...##....#....",
    "#....##...##.........",
    "...###...#...##......",
    "....##...#...#...#...",
    "........#......###...",
    "........#...........#",
    "...#....#.....#.....#",
    "...#...###...##....##",
};
} // namespace

// Spans view the static arrays, so they stay valid for the life of the program.
std::span<const PatternWord> mediumCrosswordPattern() { return kMedium; }
std::span<const PatternWord> largeCrosswordPattern() { return kLarge; }
std::span<const char* const> dailyCrosswordRows() { return kDaily; }
std::span<const char* const> weekendCrosswordRows() { return kWeekend; }

void applyCrosswordPattern(CrosswordModel& model, int size, std::span<const PatternWord> pattern)
{
    // The caller's size sets both dimensions; the words are not checked against it.
    model.resize(size, size);
    model.clear();
    for (const PatternWord& p : pattern)
        model.words.push_back({"", "", p.x, p.y, p.length, p.down, 0});
    model.recompute();
}

void applyCrosswordRows(CrosswordModel& model, std::span<const char* const> rows)
{
    // The row count sets both dimensions, so each row must be at least that long: 15 rows of 15
    // for daily, 21 of 21 for weekend.
    const int size = int(rows.size());
    model.resize(size, size);
    model.clear();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            model.inWord[std::size_t(x)][std::size_t(y)] = rows[std::size_t(y)][x] != '#';
    model.deriveWords();
    model.recompute();
}

} // namespace zentrova
