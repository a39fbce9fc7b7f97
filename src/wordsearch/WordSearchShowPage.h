#pragma once

#include "dialogs/PuzzleShowPage.h"
#include "foundation/Translate.h"

namespace zentrova {

// Which members of the puzzle group are shown: the grid, the word list and
// the solution. One of them always stays ticked, so the group can still be
// found and selected on the page.
class WordSearchShowPage : public PuzzleShowPage {
public:
    static constexpr int kResource = 149;
    enum Check : int { kWords = kLists };

    WordSearchShowPage()
        : PuzzleShowPage(kResource, ztr("WordSearchShowPage", "Show &Words"),
                         ztr("WordSearchShowPage", "Check this box to show the word list"))
    {
    }

    bool puzzleShown = true;
    bool wordsShown = true;
    bool solutionShown = false;

    // The ticks while the page is open, in the order of the boxes.
    bool ticked[3] = {};

    bool& tick(int index) override { return ticked[index]; }
    void loadControls() override;
    void storeControls() override;

    // When the click leaves no box ticked, the puzzle's box is ticked again.
    void click(int id, bool on) override;
};

} // namespace zentrova
