#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wordsearch/Directions.h"

namespace zentrova {

// A deterministic search that hides words in a grid where random placement
// gives up: longest words first, places sharing the most letters first,
// backtracking with restarts, within a fixed amount of work.
struct PackRequest {
    int columns = 0;
    int rows = 0;
    // columns * rows flags, column by column: the cell belongs to the shape.
    std::vector<bool> shape;
    std::vector<Direction> directions;
    // Upper-cased characters; a space fits any cell of the shape and writes nothing.
    std::vector<std::u32string> words;
};

struct PackPlacement {
    int x = 0;
    int y = 0;
    Direction direction;
};

struct PackResult {
    // One entry per word; empty for a word that found no place.
    std::vector<std::optional<PackPlacement>> placements;
    // columns * rows, column by column; U' ' where no word wrote a letter.
    std::u32string cells;
    bool complete() const;
};

// The work done is counted in cell comparisons, so the outcome depends only
// on the request and the seed, never on the machine's speed.
inline constexpr std::int64_t kDefaultPackBudget = 8'000'000;

PackResult packWords(const PackRequest& request, std::uint64_t seed, std::int64_t budget = kDefaultPackBudget);

} // namespace zentrova
