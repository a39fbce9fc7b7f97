#pragma once

#include <functional>
#include <typeindex>

#include "dialogs/qt/PageViewRegistry.h"

namespace zentrova {

// Hands the views of the fill, border, grid, text style, text and blank pages to `add`.
void registerCommonPageViews(const std::function<void(std::type_index, PageViewFactory)>& add);

} // namespace zentrova
