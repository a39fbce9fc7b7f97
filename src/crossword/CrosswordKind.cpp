#include "crossword/CrosswordKind.h"

#include "crossword/CrosswordFromListDialog.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "dialogs/Ui.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
// The across and down lists below the grid, the solution to its right and hidden.
PageItem* buildCrossword(DocumentModel& model, const LengthRect& r)
{
    PageItem* puzzle = model.createItem("xword", r, model.nextId());
    if (!puzzle)
        return nullptr;
    const float top = r.top.millimetres, bottom = r.bottom.millimetres, left = r.left.millimetres,
                right = r.right.millimetres;
    const float h = bottom - top, w = right - left;
    createCompanion(model, *puzzle, 0, "xwordclue", LengthRect::mm(bottom, bottom + h / 2, left, right));
    createCompanion(model, *puzzle, 1, "xwordclue", LengthRect::mm(bottom + h / 2, bottom + h, left, right));
    if (PageItem* answer =
            createCompanion(model, *puzzle, 2, "xwordanswer", LengthRect::mm(top, top + h / 2, right, right + w / 2)))
        answer->setShown(false);
    puzzle->update();
    return puzzle;
}

std::optional<GroupPlacer> crosswordFromList(DocumentModel& model)
{
    CrosswordFromListDialog dialog;
    if (!model.ui().run(dialog) || !dialog.pressOk())
        return std::nullopt;
    return crosswordGroupPlacer(dialog.crossword());
}
} // namespace

GroupPlacer crosswordGroupPlacer(CrosswordModel crossword)
{
    return [crossword = std::move(crossword)](DocumentModel& model, const LengthPoint& at, DrawingContext& measure) {
        return static_cast<PageItem*>(addCrosswordGroup(model, crossword, at, measure));
    };
}

void registerCrosswordKind()
{
    const LengthPoint square(80.0f, 80.0f, Millimetres);
    registerItemKind({
        .key = "xword",
        .elements = {itemElement<XWord>("xword"), itemElement<XWordClue>("xwordclue"),
                     itemElement<XWordAnswer>("xwordanswer")},
        .build = buildCrossword,
        .clickSize = square,
        .insert = {ID_INSERT_CROSSWORD, "New &Crossword", "Add New Crossword", "New Crossword",
                   ":/icons/crossword.svg"},
        .preparedInserts = {{{ID_INSERT_CROSSWORD_LIST, "Crossword from Word &List...",
                              "Lay out a crossword from a list of answers and clues", "Crossword from Word List",
                              nullptr},
                             crosswordFromList, square}},
    });
}

} // namespace zentrova
