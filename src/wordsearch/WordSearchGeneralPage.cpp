#include "wordsearch/WordSearchGeneralPage.h"

namespace zentrova {

void WordSearchGeneralPage::loadControls()
{
    PuzzleGeneralPage::loadControls();
    difficultyChoice = difficulty >= 0 && difficulty <= 2 ? difficulty : -1;
    lowerCaseChecked = forcelowercase;
    messageText = message;
}

void WordSearchGeneralPage::storeControls()
{
    PuzzleGeneralPage::storeControls();
    // A difficulty no button stands for (from a file) stays as it is unless the user picks one.
    if (difficultyChoice >= 0)
        difficulty = difficultyChoice;
    forcelowercase = lowerCaseChecked;
    message = messageText;
}

} // namespace zentrova
