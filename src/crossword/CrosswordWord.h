#pragma once

#include <string>

namespace zentrova {

// One word of a crossword: where it starts, how long it runs and which way,
// with its clue and answer. The number is derived from the layout.
struct CrosswordWord {
    std::string clue;
    std::string answer; // UTF-8; its k-th character is the letter of the k-th cell
    int x = 0;
    int y = 0;
    int length = 0;
    bool down = false;
    int number = 0;
    // The answer came from a fill, not from the user: Clear Fill and Fill
    // Again may replace it, while a typed one stays.
    bool filled = false;

    friend bool operator==(const CrosswordWord&, const CrosswordWord&) = default;
};

} // namespace zentrova
