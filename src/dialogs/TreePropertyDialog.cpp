#include "dialogs/TreePropertyDialog.h"

namespace zentrova {

bool TreePropertyDialog::addPage(CSAPrefsSubDlg& page, const std::string& pageCaption, CSAPrefsSubDlg* parent)
{
    if (running)
        return false;
    entries.push_back(Entry{&page, page.resourceId(), parent, pageCaption, false});
    return true;
}

int TreePropertyDialog::indexOf(const CSAPrefsSubDlg& page) const
{
    for (int i = 0; i < pageCount(); ++i)
        if (entry(i).page == &page)
            return i;
    return -1;
}

int TreePropertyDialog::parentIndex(int index) const
{
    const CSAPrefsSubDlg* parent = entry(index).parent;
    if (!parent)
        return -1;
    for (int i = 0; i < index; ++i)
        if (entry(i).page == parent)
            return i;
    return -1;
}

void TreePropertyDialog::open()
{
    running = true;
    current = -1;
    caption.clear();
    for (Entry& e : entries)
        e.opened = false;
    int first = start ? indexOf(*start) : -1;
    showPage(first >= 0 ? first : 0);
}

bool TreePropertyDialog::showPage(int index)
{
    caption.clear();
    if (index < 0 || index >= pageCount() || !entry(index).page)
        return false;
    Entry& e = entries[static_cast<std::size_t>(index)];
    caption = e.caption;
    if (!e.opened) {
        e.opened = true;
        e.page->loadControls();
    }
    current = index;
    return true;
}

void TreePropertyDialog::selectPage(int index)
{
    if (index >= 0 && index < pageCount() && index != current)
        showPage(index);
}

std::optional<PageRefusal> TreePropertyDialog::ok()
{
    for (int i = 0; i < pageCount(); ++i) {
        const Entry& e = entry(i);
        if (!e.opened)
            continue;
        if (auto refusal = e.page->takeValues()) {
            showPage(i);
            return PageRefusal{i, *refusal};
        }
    }
    for (const Entry& e : entries)
        if (e.opened)
            e.page->onOk();
    running = false;
    return std::nullopt;
}

void TreePropertyDialog::cancel()
{
    for (const Entry& e : entries)
        if (e.opened)
            e.page->onCancel();
    running = false;
}

} // namespace zentrova
