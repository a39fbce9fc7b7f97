#include "interchange/PuzzlePlacement.h"

#include <algorithm>

#include "crossword/CrosswordGroupFit.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "drawing/TextBoxHeight.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {
const LengthRect kGrid = LengthRect::mm(20, 100, 20, 100);
constexpr float kMarginMm = 20;

void select(DocumentModel& model, const PageItem* item)
{
    for (int i = 0; i < model.itemCount(); ++i)
        if (model.itemAt(i) == item)
            model.selectOnly(i);
}

// The file's words about the puzzle below it: author, copyright, notes.
std::string footerText(const ImportedPuzzle& puzzle)
{
    std::string text;
    for (const std::string* part : {&puzzle.author, &puzzle.copyright, &puzzle.notes})
        if (!part->empty())
            text += (text.empty() ? "" : "\r\n") + *part;
    return text;
}

PageItem* placeCrossword(DocumentModel& model, const ImportedPuzzle& puzzle, DrawingContext& measure)
{
    const LengthPoint page = model.pageLayout().getPageSize();
    CrosswordGroupSpace space{LengthRect::mm(kMarginMm, page.y.millimetres - kMarginMm, kMarginMm,
                                             page.x.millimetres - kMarginMm),
                              page.y.millimetres};
    if (space.area.widthMm() < 20 || space.area.heightMm() < 20)
        space.area = LengthRect::mm(0, page.y.millimetres, 0, page.x.millimetres);

    auto* xword = dynamic_cast<XWord*>(model.createPuzzle("xword", kGrid));
    if (!xword)
        return nullptr;
    xword->model = puzzle.crossword;

    if (!puzzle.title.empty())
        space.area.top = Length::mm(space.area.top.millimetres +
                                    addPlainTextBox(model, measure, puzzle.title, kPuzzleTitlePoints, true,
                                               space.area.top.millimetres, space.area) +
                                    kGroupGapMm);
    // The footer's room is kept from the group's; it then sits under the group.
    const std::string footer = footerText(puzzle);
    const FontSpec footerFont = defaultArialFont(-10);
    const float footerHeight =
        footer.empty() ? 0 : textBoxHeightMm(measure, footer, footerFont, 0.5f, space.area.widthMm()) + kGroupGapMm;
    if (footerHeight < space.area.heightMm() / 2)
        space.area.bottom = Length::mm(space.area.bottom.millimetres - footerHeight);

    const CrosswordGroupLayout layout = fitCrosswordGroup(measure, *xword, space);
    if (!footer.empty())
        addPlainTextBox(model, measure, footer, footerFont.lfHeight, false,
                   layout.firstPageBounds().bottom.millimetres + kGroupGapMm, space.area);
    select(model, xword);
    return xword;
}
} // namespace

PageItem* placeImportedPuzzle(DocumentModel& model, const ImportedPuzzle& puzzle, DrawingContext& measure)
{
    if (puzzle.kind == ImportedPuzzle::Crossword)
        return placeCrossword(model, puzzle, measure);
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
