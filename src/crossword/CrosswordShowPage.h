/*
 * Holds which parts of a crossword group are shown, with three ticks: the puzzle, both clue lists
 * together, and the solution. loadControls copies the stored choices into the tick flags. tick
 * hands the base page a reference to one flag by index, and storeControls copies the flags back.
 */
#pragma once

#include "dialogs/PuzzleShowPage.h"
#include "foundation/Translate.h"

namespace zentrova {

// Which parts of the crossword group are shown: the puzzle, both clue lists
// (one switch), the solution grid.
class CrosswordShowPage : public PuzzleShowPage {
public:
    static constexpr int kResource = 154;
    // Each tick's index matches the base page's part number for the puzzle, the lists and the
    // solution.
    enum Check : int { kPuzzleCheck = kPuzzle, kCluesCheck = kLists, kSolutionCheck = kSolution };

    CrosswordShowPage()
        : PuzzleShowPage(kResource, ztr("PuzzleShowPage", "Show &Clues"),
                         ztr("PuzzleShowPage", "Check this box to show the clues"))
    {
    }

    // The puzzle and clues are shown by default; the solution is not.
    bool puzzle = true;
    bool clues = true;
    bool solution = false;

    bool puzzleChecked = false;
    bool cluesChecked = false;
    bool solutionChecked = false;

    // Index 0 is the puzzle and 1 the clues; any other index gives the solution.
    bool& tick(int index) override { return index == 0 ? puzzleChecked : index == 1 ? cluesChecked : solutionChecked; }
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
