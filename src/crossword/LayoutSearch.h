#pragma once

#include <vector>

#include "crossword/CrosswordLayout.h"
#include "crossword/LayoutCanvas.h"

namespace zentrova {

// One placed word: its first square on the working grid and its direction.
struct LayoutMove {
    int word = 0;
    int x = 0;
    int y = 0;
    bool down = false;
};

// The best layout a search found, on the working grid.
struct LayoutFound {
    std::vector<LayoutMove> moves; // one per placed word
    int left = 0, top = 0;         // the bounding box's first column and row
    int width = 0, height = 0;
    int crossings = 0;
};

// Lays out the target words (indices into `words`, whose letter codes run
// from 1 to kinds - 1) by the rules and preferences of layOutCrossword, with
// the effort, seed and limits of the options.
LayoutFound searchLayout(const std::vector<LetterCodes>& words, int kinds, const std::vector<int>& targets,
                         const CrosswordLayoutOptions& options);

} // namespace zentrova
