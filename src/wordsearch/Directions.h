#pragma once

namespace zentrova {

struct Direction {
    int xdir = 0;
    int ydir = 0;
    friend bool operator==(const Direction&, const Direction&) = default;
};

// Rows 0..1 are Easy, 0..3 Medium, 0..7 Hard.
inline constexpr Direction kDirections[8] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {-1, -1}};

// How many rows of kDirections a difficulty may use; any unknown level is Easy.
constexpr int directionCount(int difficulty) { return difficulty == 2 ? 8 : difficulty == 1 ? 4 : 2; }

} // namespace zentrova
