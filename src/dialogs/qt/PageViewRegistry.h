#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "dialogs/CSAPrefsSubDlg.h"
#include "dialogs/qt/PageView.h"

namespace zentrova {

// Which view shows which page model, by the model's dynamic type. The common
// pages are known from the start; the application registers the puzzles'
// pages before any dialog runs (see app/PuzzlePageViews.h).
using PageViewFactory = std::function<std::unique_ptr<PageView>(CSAPrefsSubDlg&)>;

void registerPageView(std::type_index pageType, PageViewFactory factory);

template <class Page, class View>
void registerPageView()
{
    registerPageView(typeid(Page), [](CSAPrefsSubDlg& page) { return std::make_unique<View>(static_cast<Page&>(page)); });
}

// The view of `page`, or null when no view is known for its type.
std::unique_ptr<PageView> createPageView(CSAPrefsSubDlg& page);

} // namespace zentrova
