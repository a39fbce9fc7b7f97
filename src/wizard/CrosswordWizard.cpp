#include "wizard/CrosswordWizard.h"

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "document/CZentrovaDoc.h"
#include "model/DocumentModel.h"
#include "wizard/CrosswordPatterns.h"
#include "wizard/WizardDialogs.h"

namespace zentrova {

namespace {
// The group's corner where the wizard has always put it.
constexpr float kWizardMarginMm = 20.0f;
} // namespace

void CrosswordWizard::run(CZentrovaDoc& document)
{
    PuzzleSizeDialog sizeDialog = PuzzleSizeDialog::forCrossword();
    CrosswordStyleDialog styleDialog;
    const std::optional<PuzzleAnswers> answers = askPuzzleQuestions(document.ui(), sizeDialog, styleDialog);
    if (!answers)
        return;

    auto* puzzle = dynamic_cast<XWord*>(document.model().createPuzzle("xword", LengthRect::mm(20, 100, 20, 100)));
    if (!puzzle)
        return;
    auto* solution = dynamic_cast<XWordAnswer*>(puzzle->getChild(2));

    if (answers->style == CrosswordStyleDialog::Modern) {
        // White squares only: no frame, no blocks, no clue-list frames.
        puzzle->borderShown = puzzle->clueBorderShown = puzzle->gridShown = puzzle->fillShown = false;
        if (solution)
            solution->borderShown = solution->gridShown = solution->fillShown = false;
    }
    // The small grid keeps the pattern the crossword was created with.
    switch (answers->size) {
    case PuzzleSizeDialog::Medium: applyCrosswordPattern(puzzle->model, 9, mediumCrosswordPattern()); break;
    case PuzzleSizeDialog::Large: applyCrosswordPattern(puzzle->model, 11, largeCrosswordPattern()); break;
    case PuzzleSizeDialog::Daily: applyCrosswordRows(puzzle->model, dailyCrosswordRows()); break;
    case PuzzleSizeDialog::Weekend: applyCrosswordRows(puzzle->model, weekendCrosswordRows()); break;
    default: break;
    }
    fitWizardCrossword(*puzzle, answers->arrangement == PuzzleArrangementDialog::UnderGrid, document.textMeasure());
}

void fitWizardCrossword(XWord& puzzle, bool listsUnderGrid, DrawingContext& measure)
{
    const DocumentModel* document = puzzle.getOwner();
    if (!document)
        return;
    const PageLayout& pages = document->pageLayout();
    fitCrosswordGroup(measure, puzzle,
                      CrosswordGroupSpace{pageAreaAt(pages, 0, kWizardMarginMm), pages.getPageSize().y.millimetres,
                                          listsUnderGrid ? ClueListPlace::UnderGrid : ClueListPlace::BesideGrid});
}

} // namespace zentrova
