#pragma once

#include <functional>
#include <typeindex>

#include "dialogs/qt/PageViewRegistry.h"

namespace zentrova {

// Hands the views of the Words, Show and General pages to `add`, and registers
// the view of the shape designer.
void registerWordSearchPageViews(const std::function<void(std::type_index, PageViewFactory)>& add);

} // namespace zentrova
