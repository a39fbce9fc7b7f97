#include "wizard/WordSearchWizard.h"

#include "document/CZentrovaDoc.h"
#include "wizard/WizardDialogs.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

namespace zentrova {

void WordSearchWizard::run(CZentrovaDoc& document)
{
    PuzzleSizeDialog sizeDialog;
    WordSearchStyleDialog styleDialog;
    const std::optional<PuzzleAnswers> answers = askPuzzleQuestions(document.ui(), sizeDialog, styleDialog);
    if (!answers)
        return;

    auto* puzzle =
        dynamic_cast<WordSearch*>(document.model().createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100)));
    if (!puzzle)
        return;
    auto* list = dynamic_cast<WordSearchClue*>(puzzle->getChild(0));
    auto* solution = dynamic_cast<WordSearchAnswer*>(puzzle->getChild(1));

    // No words yet, but the letters are laid out again: cells a larger size
    // brings in hold none of the default grid's letters.
    const int cells = PuzzleSizeDialog::cellsFor(answers->size);
    puzzle->setSize(cells, cells);
    puzzle->generate();
    if (answers->style == WordSearchStyleDialog::NoBorders) {
        puzzle->style.borderShown = false;
        if (list)
            list->borderShown = false;
        if (solution)
            solution->style.borderShown = false;
    }
    if (answers->arrangement == PuzzleArrangementDialog::NextToGrid && list)
        list->setRect(LengthRect::mm(20, 100, 100, 150));
}

} // namespace zentrova
