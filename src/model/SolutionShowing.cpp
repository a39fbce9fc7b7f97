#include "model/SolutionShowing.h"

#include "model/DocumentModel.h"
#include "model/PageItem.h"

namespace zentrova {

void setSolutionShown(PageItem& solution, bool shown, DocumentModel* owner)
{
    const bool newlyShown = shown && !solution.isShown();
    solution.setShown(shown);
    if (newlyShown && owner)
        owner->moveOffOtherItems(solution);
}

} // namespace zentrova
