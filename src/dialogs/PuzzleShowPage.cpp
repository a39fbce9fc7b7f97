#include "dialogs/PuzzleShowPage.h"

#include <utility>

#include "foundation/Translate.h"

namespace zentrova {

PuzzleShowPage::PuzzleShowPage(int resource, std::string listsText, std::string listsHelp)
    : CSAPrefsSubDlg(resource),
      boxes{{{kPuzzle, ztr("PuzzleShowPage", "Show &Puzzle"),
              ztr("PuzzleShowPage", "Check this box to show the main puzzle grid")},
             {kLists, std::move(listsText), std::move(listsHelp)},
             {kSolution, ztr("PuzzleShowPage", "Show &Solution"),
              ztr("PuzzleShowPage", "Check this box to show the solution to the puzzle")}}}
{
}

void PuzzleShowPage::click(int id, bool on)
{
    for (int i = 0; i < int(boxes.size()); ++i)
        if (boxes[std::size_t(i)].id == id)
            tick(i) = on;
}

} // namespace zentrova
