#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "crossword/CrosswordModel.h"

namespace zentrova {

// How much longer one side of a layout may be than the other, unless the
// answers leave no other way (one long word, or two that barely cross).
inline constexpr double kMaxLayoutStretch = 1.6;

// How hard to look for a good layout, and for which shape.
struct CrosswordLayoutOptions {
    // Each seed gives its own layout, the same one every time (as long as the
    // time limit is not reached).
    std::uint32_t seed = 1;
    // How much searching: at most this many layouts are built and compared
    // for up to 20 words, up to three times as many for 40 words or more,
    // and at most effort x 50000 places looked at, so that even a list of
    // thousands of words comes back soon (with the words it had no time for
    // left out). More effort finds smaller grids, in proportional time. The
    // default lays out 20 words in about a millisecond, 40 in about 8 ms and
    // 100 in about 25 ms (a Release build on a 2-core machine).
    int effort = 75;
    // A wall-clock limit on top of the effort, for callers that must answer
    // quickly (a preview while typing); zero for none. A search cut short
    // still returns its best layout, but which one depends on the machine.
    std::chrono::milliseconds timeLimit{0};
    // The largest width and height, in squares (1 to kMaxCrosswordCells).
    int maxSide = kMaxCrosswordCells;
    // The shape wanted, width over height, such as that of the room the grid
    // has on its page; held within kMaxLayoutStretch either way. Square by
    // default, which suits clues beside the grid as well as under it.
    double aspect = 1.0;
};

// Where one answer went. x and y count squares from the top-left corner of
// the layout's bounding box.
struct CrosswordPlacement {
    bool placed = false;
    int x = 0;
    int y = 0;
    bool down = false;
    // Left out by the side limit: longer than it, or crossing the others only
    // where the grid would grow past it.
    bool pastSizeLimit = false;
};

// Answers laid out across and down on one grid: every placed answer is
// connected to the others through crossings, two answers share a square only
// where one runs across and the other down and their letters agree, and no
// two answers touch side by side or end to end, so no run of squares reads as
// a word of its own.
struct CrosswordLayout {
    std::vector<CrosswordPlacement> placements; // one per answer, in the input's order
    int width = 0;                              // the bounding box, in squares
    int height = 0;
    int crossings = 0; // squares shared by an across and a down answer
    int maxSide = kMaxCrosswordCells; // the side limit it was laid out within

    int placedCount() const;
    // The indices of the answers left out, in the input's order.
    std::vector<int> unplaced() const;
};

// Lays out the answers (UTF-8 letters only; spaces and hyphens already gone).
// Letters match after upper-casing in every script, so "ä" crosses "Ä" but
// not "A". Among layouts it prefers more answers placed, then a box within
// kMaxLayoutStretch, then the one that costs least: its bounding area, part
// of the room it leaves unused in a box of the wanted aspect, less a
// generous allowance for each crossing. Answers that share
// no letter with the largest connected group of answers, or for which no room
// is found, are left out and named by `unplaced`; the rest are still laid out.
// An empty answer, or one longer than maxSide, is always left out. Those the
// side limit kept out are marked pastSizeLimit.
CrosswordLayout layOutCrossword(const std::vector<std::string>& answers, const CrosswordLayoutOptions& options = {});

} // namespace zentrova
