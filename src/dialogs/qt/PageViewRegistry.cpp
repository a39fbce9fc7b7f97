/*
 * Keeps one factory per page type, in a table filled with the common pages on first use. Later
 * registrations add entries or replace them.
 */
#include "dialogs/qt/PageViewRegistry.h"

#include <map>

#include "dialogs/qt/CommonPageViews.h"

namespace zentrova {

namespace {

std::map<std::type_index, PageViewFactory>& factories()
{
    static std::map<std::type_index, PageViewFactory> table = [] {
        std::map<std::type_index, PageViewFactory> t;
        registerCommonPageViews([&t](std::type_index type, PageViewFactory f) { t[type] = std::move(f); });
        return t;
    }();
    return table;
}

} // namespace

void registerPageView(std::type_index pageType, PageViewFactory factory)
{
    factories()[pageType] = std::move(factory);
}

std::unique_ptr<PageView> createPageView(CSAPrefsSubDlg& page)
{
    auto& table = factories();
    // Matches the exact type only: a subclass of a registered page finds nothing unless it is
    // registered itself.
    auto it = table.find(typeid(page));
    return it == table.end() ? nullptr : it->second(page);
}

} // namespace zentrova
