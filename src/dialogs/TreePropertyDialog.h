#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/CSAPrefsSubDlg.h"
#include "foundation/Translate.h"

namespace zentrova {

// A refusal at OK together with the index of the page that refused.
struct PageRefusal {
    int page = -1;
    Refusal refusal;
};

// The logic of the modal property dialog with a tree of page captions on the
// left and the current page on the right. The item builds it, a Ui runs it
// (Ui::runDialog drives open/selectPage/ok/cancel), and the item reads the
// pages back after OK. The dialog does not own its pages.
class TreePropertyDialog {
public:
    struct Entry {
        CSAPrefsSubDlg* page = nullptr;
        int resourceId = 0;
        CSAPrefsSubDlg* parent = nullptr;
        std::string caption;
        bool opened = false; // the page has been shown during this run
    };

    void setTitle(std::string text) { titleText = std::move(text); }
    const std::string& title() const { return titleText; }
    // The item type's display name, such as "Text Box".
    void setConstantText(std::string text) { constant = std::move(text); }
    const std::string& constantText() const { return constant; }

    // Appends a page under `parent` (a page added earlier) or at the root.
    // Refused once the dialog is running.
    bool addPage(CSAPrefsSubDlg& page, const std::string& caption, CSAPrefsSubDlg* parent = nullptr);
    void setStartPage(CSAPrefsSubDlg& page) { start = &page; }

    int pageCount() const { return static_cast<int>(entries.size()); }
    const Entry& entry(int index) const { return entries[static_cast<std::size_t>(index)]; }
    int indexOf(const CSAPrefsSubDlg& page) const;
    // The entry's node in the tree: the index of its parent page, or -1 at the root
    // (also for a parent that was not added before it).
    int parentIndex(int index) const;

    // --- while running -------------------------------------------------

    // Starts a run: shows the start page (or the first one).
    void open();
    bool isOpen() const { return running; }
    int currentPage() const { return current; }
    // The caption of the page shown; the caption line also holds constantText().
    const std::string& captionText() const { return caption; }

    // Shows page `index`, loading its controls the first time it is shown.
    // False for an index that names no page; the current page stays.
    bool showPage(int index);
    // The tree's selection moved to `index`; re-selecting the current page does nothing.
    void selectPage(int index);

    // OK: every opened page gives up its values, in order. The first refusal
    // makes its page current and the dialog stays open; otherwise the opened
    // pages finish and the dialog closes.
    std::optional<PageRefusal> ok();
    void cancel();

private:
    std::vector<Entry> entries;
    std::string titleText = ztr("TreePropertyDialog", "Untitled");
    std::string constant;
    std::string caption;
    CSAPrefsSubDlg* start = nullptr;
    int current = -1;
    bool running = false;
};

} // namespace zentrova
