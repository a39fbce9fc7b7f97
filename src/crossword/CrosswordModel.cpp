/*
 * Keeps a crossword as a list of words over fixed 50 by 50 cell arrays and derives the rest.
 * recompute marks word cells, fills solution letters from the answers, flags clashes, and numbers
 * start cells in reading order. clear, reset and resize each end in recompute, so the derived
 * arrays follow the words after them; a direct change to words needs its own recompute.
 * deriveWords goes the other way, building words from runs of inWord cells. All grid loops stop at
 * columns() and rows().
 */
#include "crossword/CrosswordModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/DeviceGeometry.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
// Calls f(column, row, k) for each cell k of the word that lies inside a
// width x height grid. Words from files may hold any numbers, so the
// arithmetic is wide and the loop never runs past the grid.
template <class F>
void forEachCellInGrid(const CrosswordWord& w, int width, int height, F f)
{
    // Widened to 64 bits so x + k and start + length cannot overflow int for any stored value.
    const std::int64_t x = w.x, y = w.y, length = w.length;
    const std::int64_t fixed = w.down ? x : y;
    const std::int64_t start = w.down ? y : x;
    const std::int64_t span = w.down ? height : width;
    // A word whose row (across) or column (down) lies off the grid touches no cell.
    if (fixed < 0 || fixed >= (w.down ? width : height))
        return;
    // first skips the cells before the grid and last stops at its far edge. Example: an across
    // word at x = -2 of length 5 in a grid 7 wide gives k = 2..4, columns 0..2.
    const std::int64_t first = std::max<std::int64_t>(0, -start);
    const std::int64_t last = std::min<std::int64_t>(length, span - start); // exclusive
    for (std::int64_t k = first; k < last; ++k) {
        const int col = static_cast<int>(w.down ? x : x + k);
        const int row = static_cast<int>(w.down ? y + k : y);
        f(col, row, static_cast<std::size_t>(k));
    }
}

// Half-open: at == start + length is not covered.
bool covers(std::int64_t start, std::int64_t length, std::int64_t at) { return start <= at && at < start + length; }
} // namespace

CrosswordModel::CrosswordModel()
{
    // The whole array starts in the shape; reset's clear only touches the grid area.
    for (auto& column : inPuzzle)
        column.fill(true);
    reset();
}

void CrosswordModel::extent(int& acrossEnd, int& downEnd) const
{
    // 64-bit so an end past the int range is clamped by clampToInt rather than wrapping.
    std::int64_t across = 0, down = 0;
    for (const auto& w : words) {
        if (w.down)
            down = std::max(down, std::int64_t(w.y) + w.length);
        else
            across = std::max(across, std::int64_t(w.x) + w.length);
    }
    acrossEnd = clampToInt(across);
    downEnd = clampToInt(down);
}

bool CrosswordModel::hasText() const
{
    return std::any_of(words.begin(), words.end(),
                       [](const CrosswordWord& w) { return !w.clue.empty() || !w.answer.empty(); });
}

void CrosswordModel::deriveWords()
{
    words.clear();
    // Column-major, so the words come out column by column, and an across before a down at the
    // same cell.
    for (int x = 0; x < columns(); ++x) {
        for (int y = 0; y < rows(); ++y) {
            if (int n = acrossRunAt(x, y); n > 0)
                words.push_back({"", "", x, y, n, false, 0});
            if (int n = downRunAt(x, y); n > 0)
                words.push_back({"", "", x, y, n, true, 0});
        }
    }
}

void CrosswordModel::clear()
{
    // Only cells inside the grid return to the shape; cells beyond it keep their flags.
    for (int x = 0; x < columns(); ++x)
        for (int y = 0; y < rows(); ++y)
            inPuzzle[x][y] = true;
    words.clear();
    recompute();
}

int CrosswordModel::findWordAt(int x, int y) const
{
    // Two passes so an across word covering the cell wins over a down one whatever their order.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        if (!w.down && w.y == y && covers(w.x, w.length, x))
            return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        if (w.down && w.x == x && covers(w.y, w.length, y))
            return static_cast<int>(i);
    }
    return -1;
}

void CrosswordModel::reset()
{
    // The size is set first so clear resets the whole 7 by 7 area.
    charwidth = charheight = 7;
    clear();
    struct Start { int x, y, length; bool down; };
    static constexpr Start pattern[] = {
        {0, 0, 4, false}, {1, 2, 6, false}, {0, 4, 6, false}, {3, 6, 4, false},
        {6, 0, 4, true},  {0, 3, 4, true},  {2, 0, 6, true},  {4, 1, 6, true},
    };
    for (const auto& s : pattern)
        words.push_back({"", "", s.x, s.y, s.length, s.down, 0});
    recompute();
}

void CrosswordModel::recompute()
{
    for (int x = 0; x < columns(); ++x) {
        for (int y = 0; y < rows(); ++y) {
            // Only the grid area is cleared, matching the area forEachCellInGrid writes.
            solution[x][y] = 0;
            inWord[x][y] = false;
            clash[x][y] = false;
        }
    }
    for (const auto& w : words) {
        const std::u32string letters = decodeUtf8(w.answer);
        forEachCellInGrid(w, columns(), rows(), [&](int x, int y, std::size_t k) {
            inWord[x][y] = true;
            // Cells past the answer's length stay in the word but get no letter.
            if (k >= letters.size())
                return;
            // Letters cross ignoring case; the square keeps the first as typed.
            if (solution[x][y] == 0)
                solution[x][y] = letters[k];
            else if (upperCase(solution[x][y]) != upperCase(letters[k]))
                clash[x][y] = true;
        });
    }

    // Numbers in reading order, one per cell where at least one word starts.
    CrosswordCells<bool> startsHere{};
    // A start outside the grid marks nothing, which keeps the array index in range.
    for (const auto& w : words)
        if (insideGrid(w.x, w.y))
            startsHere[w.x][w.y] = true;
    CrosswordCells<int> numberAt{};
    int n = 1;
    for (int y = 0; y < rows(); ++y)
        for (int x = 0; x < columns(); ++x)
            if (inWord[x][y] && startsHere[x][y])
                numberAt[x][y] = n++;
    // A word starting outside the grid gets no number.
    for (auto& w : words)
        w.number = insideGrid(w.x, w.y) ? numberAt[w.x][w.y] : 0;
}

int CrosswordModel::acrossRunAt(int x, int y) const
{
    // A run begins at a word cell whose left neighbour is not a word cell and whose right one is;
    // a lone cell gives 0. Example: word cells at x = 2..4 give 3 at x = 2 and 0 at x = 3.
    if (!insideGrid(x, y) || !inWord[x][y] || (x > 0 && inWord[x - 1][y]) || x >= columns() - 1 ||
        !inWord[x + 1][y])
        return 0;
    int n = 0;
    while (x + n < columns() && inWord[x + n][y])
        ++n;
    return n;
}

int CrosswordModel::downRunAt(int x, int y) const
{
    // The same test as acrossRunAt, going down the column.
    if (!insideGrid(x, y) || !inWord[x][y] || (y > 0 && inWord[x][y - 1]) || y >= rows() - 1 ||
        !inWord[x][y + 1])
        return 0;
    int n = 0;
    while (y + n < rows() && inWord[x][y + n])
        ++n;
    return n;
}

void CrosswordModel::resize(int width, int height)
{
    // Held to 1..50 so the loops below stay inside the arrays.
    width = std::clamp(width, 1, kMaxCrosswordCells);
    height = std::clamp(height, 1, kMaxCrosswordCells);
    // Only cells beyond the old width or height join the shape; cells already in the grid keep
    // their flag.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (x >= charwidth || y >= charheight)
                inPuzzle[x][y] = true;
    charwidth = width;
    charheight = height;
    recompute();
}

} // namespace zentrova
