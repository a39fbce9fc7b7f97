/*
 * Keeps a grid of open flags beside a CrosswordModel and turns changes to those flags into the
 * model's words. The constructor reads the flags from the model. toggle and startOpen change the
 * flags and then call rebuildWords. rebuildWords sets inWord from the flags, lets the model derive
 * its words, and carries clue, answer and fill over to each word that keeps its start, direction
 * and length. shapeChanged only clears a flag and rebuilds nothing.
 */
#include "crossword/BlockPattern.h"

#include <algorithm>

namespace zentrova {

BlockPattern::BlockPattern(const CrosswordModel& model)
{
    // A square counts as open only when it is both in the shape and covered by a word, so a square
    // no word crosses is read back as a block.
    for (int x = 0; x < model.columns(); ++x)
        for (int y = 0; y < model.rows(); ++y)
            open[std::size_t(x)][std::size_t(y)] = model.inPuzzle[std::size_t(x)][std::size_t(y)] &&
                                                   model.inWord[std::size_t(x)][std::size_t(y)];
}

void BlockPattern::partner(BlockSymmetry symmetry, int columns, int rows, int& x, int& y)
{
    switch (symmetry) {
    case BlockSymmetry::Rotational:
        // Rotational example: in a 15 by 15 grid, (0, 2) goes to (14, 12); the centre square of an
        // odd grid is its own partner.
        x = columns - 1 - x;
        y = rows - 1 - y;
        break;
    case BlockSymmetry::MirrorLeftRight: x = columns - 1 - x; break;
    case BlockSymmetry::None: break;
    }
}

bool BlockPattern::toggle(CrosswordModel& model, int x, int y, BlockSymmetry symmetry)
{
    if (!model.insideGrid(x, y) || !model.inPuzzle[std::size_t(x)][std::size_t(y)])
        return false;
    // Both squares take the new state, so a pair that differs comes into line.
    const bool nowOpen = !isOpen(x, y);
    open[std::size_t(x)][std::size_t(y)] = nowOpen;
    int px = x, py = y;
    partner(symmetry, model.columns(), model.rows(), px, py);
    // A partner outside the shape stays a block, and only (x, y) changes. With None the partner is
    // (x, y) itself, so this write repeats the first one.
    if (model.inPuzzle[std::size_t(px)][std::size_t(py)])
        open[std::size_t(px)][std::size_t(py)] = nowOpen;
    rebuildWords(model);
    return true;
}

void BlockPattern::startOpen(CrosswordModel& model, int columns, int rows)
{
    model.resize(columns, rows);
    for (int x = 0; x < model.columns(); ++x)
        for (int y = 0; y < model.rows(); ++y)
            model.inPuzzle[std::size_t(x)][std::size_t(y)] = open[std::size_t(x)][std::size_t(y)] = true;
    rebuildWords(model);
}

void BlockPattern::shapeChanged(const CrosswordModel& model, int x, int y)
{
    if (model.insideGrid(x, y) && !model.inPuzzle[std::size_t(x)][std::size_t(y)])
        open[std::size_t(x)][std::size_t(y)] = false;
}

void BlockPattern::rebuildWords(CrosswordModel& model) const
{
    // The old words are kept aside so their clues can be copied onto the words deriveWords
    // produces.
    const std::vector<CrosswordWord> before = std::move(model.words);
    for (int x = 0; x < model.columns(); ++x)
        for (int y = 0; y < model.rows(); ++y)
            model.inWord[std::size_t(x)][std::size_t(y)] =
                open[std::size_t(x)][std::size_t(y)] && model.inPuzzle[std::size_t(x)][std::size_t(y)];
    model.deriveWords();
    for (CrosswordWord& w : model.words) {
        // Words match only by start, length and direction. A 5-letter 1 Across that a new block
        // cuts to 4 letters keeps nothing.
        const auto same = std::find_if(before.begin(), before.end(), [&w](const CrosswordWord& old) {
            return old.x == w.x && old.y == w.y && old.length == w.length && old.down == w.down;
        });
        if (same != before.end()) {
            w.clue = same->clue;
            w.answer = same->answer;
            w.filled = same->filled;
        }
    }
    // recompute runs after the carry-over so it sees the carried answers.
    model.recompute();
}

} // namespace zentrova
