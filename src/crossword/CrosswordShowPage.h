#pragma once

#include "dialogs/CSAPrefsSubDlg.h"

namespace zentrova {

// Which parts of the crossword group are shown: the puzzle, both clue lists
// (one switch), the solution grid.
class CrosswordShowPage : public CSAPrefsSubDlg {
public:
    static constexpr int kResource = 154;
    enum Control : int { kPuzzleCheck = 1020, kCluesCheck = 1021, kSolutionCheck = 1022 };
    static constexpr const char* kPuzzleText = "Show &Puzzle";
    static constexpr const char* kCluesText = "Show &Clues";
    static constexpr const char* kSolutionText = "Show &Solution";
    static constexpr const char* kPuzzleHelp = "Check this box to show the main puzzle grid";
    static constexpr const char* kCluesHelp = "Check this box to show the clues";
    static constexpr const char* kSolutionHelp = "Check this box to show the solution to the puzzle";

    CrosswordShowPage() : CSAPrefsSubDlg(kResource) {}

    bool puzzle = true;
    bool clues = true;
    bool solution = false;

    bool puzzleChecked = false;
    bool cluesChecked = false;
    bool solutionChecked = false;

    void loadControls() override
    {
        puzzleChecked = puzzle;
        cluesChecked = clues;
        solutionChecked = solution;
    }
    void storeControls() override
    {
        puzzle = puzzleChecked;
        clues = cluesChecked;
        solution = solutionChecked;
    }
};

} // namespace zentrova
