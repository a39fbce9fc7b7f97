#include "app/PuzzlePageViews.h"

#include "crossword/qt/CrosswordPageViews.h"
#include "dialogs/qt/PageViewRegistry.h"
#include "wordsearch/qt/WordSearchPageViews.h"

namespace zentrova {

void registerPuzzlePageViews()
{
    const auto add = [](std::type_index type, PageViewFactory factory) { registerPageView(type, std::move(factory)); };
    registerWordSearchPageViews(add);
    registerCrosswordPageViews(add);
}

} // namespace zentrova
