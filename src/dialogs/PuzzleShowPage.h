#pragma once

#include <array>
#include <string>

#include "dialogs/CSAPrefsSubDlg.h"

namespace zentrova {

// The Show page of a puzzle group: a box for each member (the puzzle, its
// word or clue lists, the solution), ticked while that member is shown.
class PuzzleShowPage : public CSAPrefsSubDlg {
public:
    enum Control : int { kPuzzle = 1020, kLists = 1021, kSolution = 1022 };
    // Texts in the interface language.
    struct Box {
        int id;
        std::string text;
        std::string help;
    };

    // In the order the page shows them; the lists' texts differ by kind.
    const std::array<Box, 3> boxes;

    // The tick of boxes[index] while the page is open.
    virtual bool& tick(int index) = 0;
    // The user clicked box `id` so that it is now `on`.
    virtual void click(int id, bool on);

protected:
    PuzzleShowPage(int resource, std::string listsText, std::string listsHelp);
};

} // namespace zentrova
