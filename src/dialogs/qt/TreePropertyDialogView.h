#pragma once

#include <QDialog>

#include <vector>

class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zentrova {

class PageView;
class TreePropertyDialog;

// The window of a TreePropertyDialog: the tree of captions on the left, the
// current page's view on the right, OK and Cancel below. Page views are made
// when their page is first shown. Escape does not close it.
class TreePropertyDialogView : public QDialog {
    Q_OBJECT

public:
    // Opens `dialog` (it must outlive the view); cancels it if the view goes
    // away while the dialog is still open.
    explicit TreePropertyDialogView(TreePropertyDialog& dialog, QWidget* parent = nullptr);
    ~TreePropertyDialogView() override;

    // The view of page `index`, null until the page has been shown (or if
    // no view is known for its type).
    PageView* pageView(int index) const;
    QTreeWidget* tree() const { return treeWidget; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pressOk();
    // Brings the window in line with the dialog's current page.
    void showCurrentPage();
    // Puts the focus in the current page's first input field.
    void focusFirstField();

    TreePropertyDialog& dialog;
    QTreeWidget* treeWidget;
    QStackedWidget* pages;
    QPushButton* ok;
    QPushButton* cancel;
    std::vector<QTreeWidgetItem*> treeItems;
    std::vector<QWidget*> views; // per page: its view, or an empty stand-in
};

} // namespace zentrova
