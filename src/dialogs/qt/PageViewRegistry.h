#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "dialogs/CSAPrefsSubDlg.h"
#include "dialogs/qt/PageView.h"

namespace zentrova {

// Which view shows which page model, by the model's dynamic type. The common
// pages are known from the start; the application registers the puzzles'
// pages before any dialog runs (see app/PuzzlePageViews.h).
using PageViewFactory = std::function<std::unique_ptr<PageView>(CSAPrefsSubDlg&)>;

void registerPageView(std::type_index pageType, PageViewFactory factory);

// A factory: the View of a page of type Page, or a View that takes no page
// for a page with nothing to show.
template <class Page, class View>
std::unique_ptr<PageView> viewOf([[maybe_unused]] CSAPrefsSubDlg& page)
{
    if constexpr (std::is_constructible_v<View, Page&>)
        return std::make_unique<View>(static_cast<Page&>(page));
    else
        return std::make_unique<View>();
}

template <class Page, class View>
void registerPageView()
{
    registerPageView(typeid(Page), viewOf<Page, View>);
}

// The view of `page`, or null when no view is known for its type.
std::unique_ptr<PageView> createPageView(CSAPrefsSubDlg& page);

} // namespace zentrova
