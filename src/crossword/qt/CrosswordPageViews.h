#pragma once

#include <functional>
#include <typeindex>

#include "dialogs/qt/PageViewRegistry.h"

namespace zentrova {

// Hands the views of the crossword's Clues, Show and General pages to `add`,
// and registers the views of its design, clue and word list dialogs.
void registerCrosswordPageViews(const std::function<void(std::type_index, PageViewFactory)>& add);

} // namespace zentrova
