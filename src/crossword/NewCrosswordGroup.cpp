#include "crossword/NewCrosswordGroup.h"

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
bool hasSquaresOutsideShape(const CrosswordModel& crossword)
{
    for (int x = 0; x < crossword.columns(); ++x)
        for (int y = 0; y < crossword.rows(); ++y)
            if (!crossword.inPuzzle[std::size_t(x)][std::size_t(y)])
                return true;
    return false;
}
} // namespace

XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at,
                         DrawingContext& measure)
{
    const float x = at.x.millimetres, y = at.y.millimetres;
    auto* xword = dynamic_cast<XWord*>(model.createPuzzle("xword", LengthRect::mm(y, y + 80, x, x + 80)));
    if (!xword)
        return nullptr;
    xword->model = crossword;
    xword->updateClueLists();
    // Squares outside the shape are bare paper: a frame round the whole grid
    // would enclose them and make them read as squares.
    if (hasSquaresOutsideShape(crossword)) {
        xword->borderShown = false;
        if (auto* solution = dynamic_cast<XWordAnswer*>(xword->getChild(2)))
            solution->borderShown = false;
    }
    fitCrosswordGroup(*xword, at, pageAreaAt(model.pageLayout(), y), measure);
    return xword;
}

} // namespace zentrova
