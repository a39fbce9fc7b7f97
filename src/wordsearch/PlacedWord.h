#pragma once

#include <string>

namespace zentrova {

// One word of a word search and where the last layout hid it. Letter k lies
// in cell (x + k * xdir, y + k * ydir); all four are 0 after a failed layout.
struct PlacedWord {
    std::string text; // as typed: case and spaces kept
    int x = 0;
    int y = 0;
    int xdir = 0;
    int ydir = 0;

    friend bool operator==(const PlacedWord&, const PlacedWord&) = default;
};

} // namespace zentrova
