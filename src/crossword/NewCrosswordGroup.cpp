/*
 * Builds crossword groups and plain text boxes as items of the document model. newCrosswordGroup
 * creates an "xword" item, copies the crossword into it, rebuilds its clue lists and drops the
 * frames when the grid has squares outside its shape. The two addCrosswordGroup overloads then
 * hand the item to fitCrosswordGroup, either near a point within the page area at that height or
 * within a given space. addPlainTextBox creates a text box, measures its text at the area's width
 * and sets the box to that height.
 */
#include "crossword/NewCrosswordGroup.h"

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "drawing/TextBoxHeight.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"

namespace zentrova {

namespace {
bool hasSquaresOutsideShape(const CrosswordModel& crossword)
{
    // The grid is indexed column first, [x][y]; the first square not in the puzzle ends the scan.
    for (int x = 0; x < crossword.columns(); ++x)
        for (int y = 0; y < crossword.rows(); ++y)
            if (!crossword.inPuzzle[std::size_t(x)][std::size_t(y)])
                return true;
    return false;
}


// The group holding `crossword`, unplaced.
XWord* newCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at)
{
    const float x = at.x.millimetres, y = at.y.millimetres;
    // An 80 mm square with its top-left corner at `at`; each caller passes the item to
    // fitCrosswordGroup right after.
    auto* xword = dynamic_cast<XWord*>(model.createPuzzle("xword", LengthRect::mm(y, y + 80, x, x + 80)));
    // Null when the model creates nothing or an item that is not an XWord; both callers then
    // return null without fitting.
    if (!xword)
        return nullptr;
    // The model goes in before updateClueLists, which builds the lists from it.
    xword->model = crossword;
    xword->updateClueLists();
    // Squares outside the shape are bare paper: a frame round the whole grid
    // would enclose them and make them read as squares.
    if (hasSquaresOutsideShape(crossword)) {
        xword->borderShown = false;
        // Child 2 is taken as the solution; if it is not an XWordAnswer its frame is left as it
        // is.
        if (auto* solution = dynamic_cast<XWordAnswer*>(xword->getChild(2)))
            solution->borderShown = false;
    }
    return xword;
}
} // namespace

XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at,
                         DrawingContext& measure)
{
    XWord* xword = newCrosswordGroup(model, crossword, at);
    // The page area is picked by the height of `at` on the page.
    if (xword)
        fitCrosswordGroup(*xword, at, pageAreaAt(model.pageLayout(), at.y.millimetres), measure);
    return xword;
}

XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const CrosswordGroupSpace& space,
                         DrawingContext& measure)
{
    XWord* xword = newCrosswordGroup(model, crossword, LengthPoint(space.area.left, space.area.top));
    if (xword)
        fitCrosswordGroup(measure, *xword, space);
    return xword;
}

float addPlainTextBox(DocumentModel& model, DrawingContext& measure, const std::string& text, int points, bool bold,
                      float top, const LengthRect& area)
{
    // The 10 mm height is only a start; the measured height replaces it below.
    auto* box = dynamic_cast<TextBox*>(model.createPuzzle("textbox", LengthRect::mm(top, top + 10, area.left.millimetres,
                                                                                     area.right.millimetres)));
    if (!box)
        return 0;
    box->text = text;
    // The points go straight into lfHeight, so a negative value like kPuzzleTitlePoints is kept as
    // given.
    box->font.lfHeight = points;
    if (bold)
        box->font.lfWeight = 700;
    box->borderShown = false;
    box->fillShown = false;
    // Measured with the box's own border width and the area's width, so the text wraps as it will
    // in the box.
    const float height = textBoxHeightMm(measure, text, box->font, box->borderWidth.millimetres, area.widthMm());
    // The top stays where it was asked; only the bottom moves to top + height.
    box->setRect(LengthRect::mm(top, top + height, area.left.millimetres, area.right.millimetres));
    return height;
}

} // namespace zentrova
