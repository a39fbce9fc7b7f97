#include "wordsearch/WordSearchKind.h"

#include "model/DocumentModel.h"
#include "model/ItemKinds.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

namespace zentrova {

namespace {
// The word list below the grid, the solution to its right and hidden.
PageItem* buildWordSearch(DocumentModel& model, const LengthRect& r)
{
    PageItem* puzzle = model.createItem("wordsearch", r, model.nextId());
    if (!puzzle)
        return nullptr;
    const float top = r.top.millimetres, bottom = r.bottom.millimetres, left = r.left.millimetres,
                right = r.right.millimetres;
    const float h = bottom - top, w = right - left;
    createCompanion(model, *puzzle, 0, "wordsearchclue", LengthRect::mm(bottom, bottom + h / 2, left, right));
    if (PageItem* answer = createCompanion(model, *puzzle, 1, "wordsearchanswer",
                                           LengthRect::mm(top, top + h / 2, right, right + w / 2)))
        answer->setShown(false);
    puzzle->update();
    return puzzle;
}
} // namespace

void registerWordSearchKind()
{
    registerItemKind({
        .key = "wordsearch",
        .elements = {itemElement<WordSearch>("wordsearch"), itemElement<WordSearchClue>("wordsearchclue"),
                     itemElement<WordSearchAnswer>("wordsearchanswer")},
        .build = buildWordSearch,
        .clickSize = LengthPoint(80.0f, 80.0f, Millimetres),
        .insert = {ID_INSERT_WORDSEARCH, "New &WordSearch", "Add New WordSearch", "New WordSearch",
                   ":/icons/wordsearch.svg"},
        .preparedInserts = {},
    });
}

} // namespace zentrova
