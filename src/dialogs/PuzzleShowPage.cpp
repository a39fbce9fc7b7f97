#include "dialogs/PuzzleShowPage.h"

namespace zentrova {

PuzzleShowPage::PuzzleShowPage(int resource, const char* listsText, const char* listsHelp)
    : CSAPrefsSubDlg(resource),
      boxes{{{kPuzzle, "Show &Puzzle", "Check this box to show the main puzzle grid"},
             {kLists, listsText, listsHelp},
             {kSolution, "Show &Solution", "Check this box to show the solution to the puzzle"}}}
{
}

void PuzzleShowPage::click(int id, bool on)
{
    for (int i = 0; i < int(boxes.size()); ++i)
        if (boxes[std::size_t(i)].id == id)
            tick(i) = on;
}

} // namespace zentrova
