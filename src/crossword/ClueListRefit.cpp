/*
 * Resizes a crossword's two clue lists to fit their text and, when that causes a collision, fits
 * the whole group again. Each list keeps its top, left and width and takes the measured height.
 * Only a list that grew and now overlaps the grid or the other list, or runs below its page area,
 * triggers fitCrosswordGroup from the grid's top-left corner. The overload without a measure uses
 * the document's text measure, or an estimate when there is none.
 */
#include "crossword/ClueListRefit.h"

#include <algorithm>

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "drawing/TextBoxHeight.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
// Lists meet the grid and each other edge to edge where the fit put them.
constexpr float kToleranceMm = 0.01f;

bool overlap(const LengthRect& a, const LengthRect& b)
{
    // Edges that touch, or an overlap of 0.01 mm or less, do not count as overlap.
    return std::max(a.left.millimetres, b.left.millimetres) + kToleranceMm <
               std::min(a.right.millimetres, b.right.millimetres) &&
           std::max(a.top.millimetres, b.top.millimetres) + kToleranceMm <
               std::min(a.bottom.millimetres, b.bottom.millimetres);
}

XWordClue* clueList(const XWord& crossword, int slot)
{
    auto* list = dynamic_cast<XWordClue*>(crossword.getChild(slot));
    // A child in the slot counts only when its parent id is this crossword's.
    return list && list->getParentId() == crossword.getId() ? list : nullptr;
}
} // namespace

void refitClueLists(XWord& crossword, DrawingContext& measure)
{
    crossword.updateClueLists();
    XWordClue* lists[2] = {clueList(crossword, 0), clueList(crossword, 1)};
    bool grew[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        if (!lists[i])
            continue;
        LengthRect r = lists[i]->getRect();
        const float height = clueListHeightMm(measure, lists[i]->listText(), crossword, crossword.clueFont.lfHeight,
                                              std::abs(r.widthMm()));
        // Growth is judged against the old height before the rect is reset.
        grew[i] = height > std::abs(r.heightMm()) + kToleranceMm;
        // The top is taken as the smaller of the two edges, so a rect stored upside down still
        // grows downward from its upper edge.
        r.top = Length::mm(std::min(r.top.millimetres, r.bottom.millimetres));
        r.bottom = Length::mm(r.top.millimetres + height);
        lists[i]->setRect(r);
    }
    DocumentModel* document = crossword.getOwner();
    const auto outOfPlace = [&](int i) {
        const LengthRect r = lists[i]->getRect();
        const XWordClue* other = lists[1 - i];
        return overlap(r, crossword.getRect()) || (other && overlap(r, other->getRect())) ||
               (document && r.bottom.millimetres > pageAreaAt(document->pageLayout(), r.top.millimetres).bottom.millimetres);
    };
    // A list that shrank, or that grew but still fits, stays where it is and nothing is refitted.
    if (!(grew[0] && outOfPlace(0)) && !(grew[1] && outOfPlace(1)))
        return;
    const LengthRect grid = crossword.getRect();
    const LengthPoint corner(grid.left, grid.top);
    // Without a document there is no page area, so the lists keep their new heights unfitted.
    if (document)
        fitCrosswordGroup(crossword, corner, pageAreaAt(document->pageLayout(), grid.top.millimetres), measure);
}

void refitClueLists(XWord& crossword)
{
    EstimatedTextMeasure estimate;
    DocumentModel* document = crossword.getOwner();
    refitClueLists(crossword, document && document->textMeasure() ? *document->textMeasure() : estimate);
}

} // namespace zentrova
