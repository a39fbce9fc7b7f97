#include "wordsearch/WordSearchShowPage.h"

namespace zentrova {

void WordSearchShowPage::loadControls()
{
    ticked[0] = puzzleShown;
    ticked[1] = wordsShown;
    ticked[2] = solutionShown;
}

void WordSearchShowPage::storeControls()
{
    puzzleShown = ticked[0];
    wordsShown = ticked[1];
    solutionShown = ticked[2];
}

void WordSearchShowPage::click(int id, bool on)
{
    PuzzleShowPage::click(id, on);
    if (!ticked[0] && !ticked[1] && !ticked[2])
        ticked[0] = true;
}

} // namespace zentrova
