#include "crossword/NewCrosswordGroup.h"

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"

namespace zentrova {

XWord* addCrosswordGroup(DocumentModel& model, const CrosswordModel& crossword, const LengthPoint& at,
                         DrawingContext& measure)
{
    const float x = at.x.millimetres, y = at.y.millimetres;
    auto* xword = dynamic_cast<XWord*>(model.createPuzzle("xword", LengthRect::mm(y, y + 80, x, x + 80)));
    if (!xword)
        return nullptr;
    xword->model = crossword;
    xword->updateClueLists();
    fitCrosswordGroup(*xword, at, pageAreaAt(model.pageLayout(), y), measure);
    return xword;
}

} // namespace zentrova
