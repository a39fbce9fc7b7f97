#include "wizard/CrosswordWizard.h"

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "document/CZentrovaDoc.h"
#include "wizard/CrosswordPatterns.h"
#include "wizard/WizardDialogs.h"

namespace zentrova {

void CrosswordWizard::run(CZentrovaDoc& document)
{
    CrosswordStyleDialog styleDialog;
    const std::optional<PuzzleAnswers> answers = askPuzzleQuestions(document.ui(), styleDialog);
    if (!answers)
        return;

    auto* puzzle = dynamic_cast<XWord*>(document.model().createPuzzle("xword", LengthRect::mm(20, 100, 20, 100)));
    if (!puzzle)
        return;
    PageItem* across = puzzle->getChild(0);
    PageItem* down = puzzle->getChild(1);
    auto* solution = dynamic_cast<XWordAnswer*>(puzzle->getChild(2));

    if (answers->style == CrosswordStyleDialog::Modern) {
        // White squares only: no frame, no blocks, no clue-list frames.
        puzzle->borderShown = puzzle->clueBorderShown = puzzle->gridShown = puzzle->fillShown = false;
        if (solution)
            solution->borderShown = solution->gridShown = solution->fillShown = false;
    }
    if (answers->arrangement == PuzzleArrangementDialog::NextToGrid) {
        if (across)
            across->setRect(LengthRect::mm(20, 60, 100, 200));
        if (down)
            down->setRect(LengthRect::mm(60, 100, 100, 200));
    }
    // The small grid keeps the pattern the crossword was created with.
    if (answers->size == PuzzleSizeDialog::Medium || answers->size == PuzzleSizeDialog::Large) {
        applyCrosswordPattern(puzzle->model, PuzzleSizeDialog::cellsFor(answers->size),
                              answers->size == PuzzleSizeDialog::Medium ? mediumCrosswordPattern() : largeCrosswordPattern());
        puzzle->updateClueLists();
    }
}

} // namespace zentrova
