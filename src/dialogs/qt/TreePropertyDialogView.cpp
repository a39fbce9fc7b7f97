/*
 * Shows a tree property dialog model as a page tree beside a stack of page views, with OK and
 * Cancel. The model owns the current page and the open state. The view builds each page's view the
 * first time that page becomes current and keeps it in the stack. Tree clicks ask the model to
 * change page. OK asks the model to accept and, on a refusal, returns the user to the named field.
 * Cancel or destruction cancels a model that is still open.
 */
#include "dialogs/qt/TreePropertyDialogView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/PageViewRegistry.h"
#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/PlainMessageBox.h"

namespace zentrova {

TreePropertyDialogView::TreePropertyDialogView(TreePropertyDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), treeWidget(makeChild<QTreeWidget>(this)), pages(makeChild<QStackedWidget>(this)),
      ok(makeChild<QPushButton>(tr("OK"), this)), cancel(makeChild<QPushButton>(tr("Cancel"), this))
{
    setWindowTitle(QString::fromStdString(dialog.title()));
    setSizeGripEnabled(true);

    treeWidget->setHeaderHidden(true);
    treeWidget->setColumnCount(1);
    // Example: pages with parent indices -1, -1, 0 make nested true, so the tree draws expanders.
    bool nested = false;
    for (int i = 0; i < dialog.pageCount(); ++i)
        nested = nested || dialog.parentIndex(i) >= 0;
    // Expander room only where some page has children.
    treeWidget->setRootIsDecorated(nested);
    treeWidget->setExpandsOnDoubleClick(true);
    treeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    treeWidget->setMouseTracking(true);
    treeWidget->setFixedWidth(170);
    for (int i = 0; i < dialog.pageCount(); ++i) {
        int parentIndex = dialog.parentIndex(i);
        // A parent must come before its children, because its item is looked up among the items
        // already made.
        QTreeWidgetItem* item = parentIndex >= 0 ? makeChild<QTreeWidgetItem>(treeItems[std::size_t(parentIndex)])
                                                 : makeChild<QTreeWidgetItem>(treeWidget);
        item->setText(0, QString::fromStdString(dialog.entry(i).caption));
        // The item carries its page index, which is read back when the current item changes.
        item->setData(0, Qt::UserRole, i);
        item->setSizeHint(0, QSize(0, treeWidget->fontMetrics().height() + 8));
        treeItems.push_back(item);
    }
    treeWidget->expandAll();
    // One slot per page, null until the page is first shown.
    views.assign(std::size_t(dialog.pageCount()), nullptr);

    auto* frame = makeChild<QFrame>(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* frameLayout = makeChild<QVBoxLayout>(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(pages);
    frame->setMinimumSize(520, 340);

    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TreePropertyDialogView::pressOk);
    connect(cancel, &QPushButton::clicked, this, &TreePropertyDialogView::reject);

    auto* top = makeChild<QHBoxLayout>();
    top->addWidget(treeWidget);
    top->addWidget(frame, 1);
    auto* buttons = makeChild<QHBoxLayout>();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = makeChild<QVBoxLayout>(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Switch pages after the tree has finished its own update.
    connect(treeWidget, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item)
            return;
        int index = item->data(0, Qt::UserRole).toInt();
        // Queued: when showCurrentPage sets the tree's current item, this handler runs again, but
        // the queued call then finds the index already current and does nothing.
        QMetaObject::invokeMethod(
            this, [this, index] {
                if (dialog.isOpen() && index != dialog.currentPage()) {
                    dialog.selectPage(index);
                    showCurrentPage();
                }
            },
            Qt::QueuedConnection);
    });

    // Opens the model, then shows the page it holds as current.
    dialog.open();
    showCurrentPage();
}

TreePropertyDialogView::~TreePropertyDialogView()
{
    // A view destroyed while the model is still open cancels it, so the model is not left open
    // behind the view.
    if (dialog.isOpen())
        dialog.cancel();
}

PageView* TreePropertyDialogView::pageView(int index) const
{
    if (index < 0 || index >= int(views.size()))
        return nullptr;
    // A page without a known view holds a plain QWidget, which yields null here.
    return dynamic_cast<PageView*>(views[std::size_t(index)]);
}

void TreePropertyDialogView::showCurrentPage()
{
    int index = dialog.currentPage();
    if (index < 0 || index >= int(views.size()))
        return;
    QWidget*& view = views[std::size_t(index)];
    if (!view) {
        std::unique_ptr<PageView> made = createPageView(*dialog.entry(index).page);
        // A page without a known view still becomes current; its area stays empty.
        view = made ? made.release() : makeChild<QWidget>();
        // The stack takes ownership of the view.
        pages->addWidget(view);
    }
    pages->setCurrentWidget(view);
    treeWidget->setCurrentItem(treeItems[std::size_t(index)]);
    focusFirstField();
}

void TreePropertyDialogView::focusFirstField()
{
    QWidget* view = pages->currentWidget();
    if (!view)
        return;
    // The first field that takes typing, else the first control the Tab key reaches.
    QWidget* first = nullptr;
    // Walks the focus chain from the page until it comes back to the page or leaves its subtree.
    // It skips widgets that are disabled, hidden or not reached by Tab. Example: a check box
    // followed by a line edit gives the line edit.
    for (QWidget* w = view->nextInFocusChain(); w && w != view && view->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
            qobject_cast<QTextEdit*>(w)) {
            first = w;
            break;
        }
        if (!first)
            first = w;
    }
    if (!first)
        return;
    first->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(first))
        line->selectAll();
}

void TreePropertyDialogView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing the window hands the focus to the first widget of the chain, the
    // tree; typed text belongs in the page.
    focusFirstField();
}

void TreePropertyDialogView::pressOk()
{
    auto refused = dialog.ok();
    if (!refused) {
        accept();
        return;
    }
    // Shows the model's current page before the message, building its view if needed.
    showCurrentPage();
    plainMessageBox(this, refused->refusal.message, MessageIcon::Warning, MessageButtons::Ok);
    // Focus moves only if the refused page has a real view and that view bound the refusal's field
    // id.
    if (PageView* view = pageView(refused->page))
        if (QWidget* field = view->control(refused->refusal.field)) {
            field->setFocus();
            if (auto* line = qobject_cast<QLineEdit*>(field))
                line->selectAll();
        }
}

void TreePropertyDialogView::reject()
{
    // Cancels the model before closing. Closing the window also arrives here.
    if (dialog.isOpen())
        dialog.cancel();
    QDialog::reject();
}

void TreePropertyDialogView::keyPressEvent(QKeyEvent* event)
{
    // Escape is consumed, so it neither closes nor cancels the dialog. Cancel and the window's
    // close box still do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace zentrova
