#pragma once

#include "dialogs/PuzzleGeneralPage.h"

namespace zentrova {

// The crossword grid's size in squares and whether the letters follow the square size.
class CrosswordGeneralPage : public PuzzleGeneralPage {
public:
    static constexpr int kResource = 155;

    CrosswordGeneralPage() : PuzzleGeneralPage(kResource, 7, CheckedFirst::Width) {}
};

} // namespace zentrova
