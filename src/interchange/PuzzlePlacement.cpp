#include "interchange/PuzzlePlacement.h"

#include "crossword/XWord.h"
#include "model/DocumentModel.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {
const LengthRect kGrid = LengthRect::mm(20, 100, 20, 100);

void select(DocumentModel& model, const PageItem* item)
{
    for (int i = 0; i < model.itemCount(); ++i)
        if (model.itemAt(i) == item)
            model.selectOnly(i);
}
} // namespace

PageItem* placeImportedPuzzle(DocumentModel& model, const ImportedPuzzle& puzzle)
{
    if (puzzle.kind == ImportedPuzzle::Crossword) {
        auto* xword = dynamic_cast<XWord*>(model.createPuzzle("xword", kGrid));
        if (!xword)
            return nullptr;
        xword->model = puzzle.crossword;
        if (PageItem* across = xword->getChild(0))
            across->setRect(LengthRect::mm(20, 60, 100, 200));
        if (PageItem* down = xword->getChild(1))
            down->setRect(LengthRect::mm(60, 100, 100, 200));
        xword->updateClueLists();
        select(model, xword);
        return xword;
    }
    auto* ws = dynamic_cast<WordSearch*>(model.createPuzzle("wordsearch", kGrid));
    if (!ws)
        return nullptr;
    const ImportedWordSearch& in = puzzle.wordsearch;
    ws->setSize(in.width, in.height);
    ws->letters = in.letters;
    ws->inPuzzle = in.inPuzzle;
    ws->words = in.words;
    if (PageItem* list = ws->getChild(0))
        list->setRect(LengthRect::mm(20, 100, 100, 150));
    ws->update();
    select(model, ws);
    return ws;
}

} // namespace zentrova
