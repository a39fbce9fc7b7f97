#include "document/BuiltInKinds.h"

#include <mutex>

#include "crossword/CrosswordKind.h"
#include "model/TextBoxKind.h"
#include "wordsearch/WordSearchKind.h"

namespace zentrova {

void registerBuiltInKinds()
{
    static std::once_flag once;
    // The order is the Insert menu's and the toolbar's.
    std::call_once(once, [] {
        registerTextBoxKind();
        registerWordSearchKind();
        registerCrosswordKind();
    });
}

} // namespace zentrova
