/*
 * Builds the Qt views of the crossword's property pages and registers the views of its dialogs.
 * The clue list view shows ClueListPage's lines and keeps page.selectedLine in step with the
 * list's selection; Edit and a double click both end in editLine, which rewrites the edited row
 * from the page's text. The Show page uses the generic puzzle view, and the General page only adds
 * the automatic font row to the puzzle's own.
 */
#include "crossword/qt/CrosswordPageViews.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/CrosswordGeneralPage.h"
#include "crossword/CrosswordShowPage.h"
#include "crossword/EditClueDialog.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordFromListDialogView.h"
#include "crossword/qt/EditClueDialogView.h"
#include "dialogs/qt/KindDialogViews.h"
#include "dialogs/qt/PageControls.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/PuzzleGeneralPageView.h"
#include "dialogs/qt/PuzzleShowPageView.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {

class ClueListPageView : public PageView {
public:
    explicit ClueListPageView(ClueListPage& p) : page(p)
    {
        list = makeChild<QListWidget>(this);
        list->setAccessibleName(qtr("ClueListPageView", "Clues"));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        for (const std::string& line : page.lines)
            list->addItem(QString::fromStdString(line));
        edit = pageButton(this, ztr("ClueListPage", ClueListPage::kEditText).c_str());
        // Edit starts in whatever state the page reports, before any selection exists.
        edit->setEnabled(page.editEnabled());

        // Edit needs a selected line; the current row alone (given on focus) is not one.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            const auto selected = list->selectedItems();
            // No selection is stored as -1, which the page's editEnabled then judges.
            page.selectedLine = selected.isEmpty() ? -1 : list->row(selected.first());
            edit->setEnabled(page.editEnabled());
        });
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            // The clicked item's row is stored directly before editing, not left to the selection
            // signal.
            page.selectedLine = list->row(item);
            editLine();
        });
        connect(edit, &QPushButton::clicked, this, [this] { editLine(); });

        auto* row = makeChild<QHBoxLayout>();
        row->addStretch(1);
        row->addWidget(edit);
        pageLayout->addWidget(list, 1);
        pageLayout->addLayout(row);
        bindControl(ClueListPage::kList, list);
        bindControl(ClueListPage::kEditButton, edit);
    }

private:
    void editLine()
    {
        // The row is read before editSelected runs and rewritten from page.lines only when it
        // returns true; on false the list keeps its text.
        const int line = page.selectedLine;
        if (!page.editSelected())
            return;
        list->item(line)->setText(QString::fromStdString(page.lines[std::size_t(line)]));
        // Focus goes back to the list after editing, so the keyboard continues on the same row.
        list->setFocus(Qt::OtherFocusReason);
    }

    ClueListPage& page;
    QListWidget* list;
    QPushButton* edit;
};

// The crossword's General page has no rows of its own.
class CrosswordGeneralPageView : public PuzzleGeneralPageView {
public:
    explicit CrosswordGeneralPageView(CrosswordGeneralPage& page) : PuzzleGeneralPageView(page) { addAutoFontRow(); }
};

} // namespace

void registerCrosswordPageViews(const std::function<void(std::type_index, PageViewFactory)>& add)
{
    // Each page type is keyed by its typeid, so the view is found from the page object's exact
    // type.
    add(typeid(ClueListPage), viewOf<ClueListPage, ClueListPageView>);
    add(typeid(CrosswordShowPage), viewOf<CrosswordShowPage, PuzzleShowPageView>);
    add(typeid(CrosswordGeneralPage), viewOf<CrosswordGeneralPage, CrosswordGeneralPageView>);
    registerKindDialogView<CrosswordDesignDialog, CrosswordDesignDialogView>();
    // Opened from the design dialog or a property page as well as from the Insert menu.
    registerKindDialogView<EditClueDialog, EditClueDialogView>(DialogParent::ActiveModal);
    // The word list dialog is also parented to whichever modal window is active.
    registerKindDialogView<CrosswordFromListDialog, CrosswordFromListDialogView>(DialogParent::ActiveModal);
}

} // namespace zentrova
