#pragma once

#include "dialogs/CSAPrefsSubDlg.h"

namespace zentrova {

// Which members of the puzzle group are shown: the grid, the word list and
// the solution. One of them always stays ticked, so the group can still be
// found and selected on the page.
class WordSearchShowPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 149;
    enum Control : int { kPuzzle = 1020, kWords = 1021, kSolution = 1022 };
    struct Box {
        int id;
        const char* text;
        const char* help;
    };
    static constexpr Box kBoxes[3] = {
        {kPuzzle, "Show &Puzzle", "Check this box to show the main puzzle grid"},
        {kWords, "Show &Words", "Check this box to show the word list"},
        {kSolution, "Show &Solution", "Check this box to show the solution to the puzzle"},
    };

    WordSearchShowPage() : CSAPrefsSubDlg(kResource) {}

    bool puzzleShown = true;
    bool wordsShown = true;
    bool solutionShown = false;

    // The ticks while the page is open, in the order of kBoxes.
    bool ticked[3] = {};

    void loadControls() override;
    void storeControls() override;

    // The user clicked box `id` so that it is now `on`; when that leaves no
    // box ticked, the puzzle's box is ticked again.
    void click(int id, bool on);
};

} // namespace zentrova
