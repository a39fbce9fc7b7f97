/*
 * Drives the text box's edit and properties dialogs through the real main window. The fixture
 * points the model at a QtUi bound to the frame for the whole test. Each step arms whenModal with
 * what a person would do in the dialog, and only then sends the double-click or command that opens
 * it. Once the dialog closes, the test checks the item's fields, the undo label and the ink drawn
 * on the viewport. The first test also saves the document and reopens it.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "model/TextBox.h"
#include "platform/QtUi.h"
#include "model/TextBoxKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// The main window with its dialogs shown for real, as the program runs them.
class TextBoxDialogsWindow : public MainWindowFixture {
protected:
    // Real dialogs replace the fixture's ui. The destructor hands the model back to ui before the
    // `dialogs` member is destroyed, so the model never holds a pointer to a dead QtUi.
    TextBoxDialogsWindow() { model().setUi(&dialogs); }
    ~TextBoxDialogsWindow() override { model().setUi(&ui); }

    // Rows of the window that carry ink between document points (left, top)
    // and (right, bottom), counted as separate bands: one per line of text.
    int inkBands(float left, float top, float right, float bottom)
    {
        // The viewport is grabbed as currently painted, so callers must let a repaint happen
        // first.
        const QImage image = viewport()->grab().toImage();
        // at() maps document points to pixels, and normalized() makes the corner order irrelevant.
        const QRect area = QRect(at(left, top), at(right, bottom)).normalized();
        int bands = 0;
        bool inBand = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            bool ink = false;
            // A row stops being scanned at its first dark pixel.
            for (int x = area.left(); x <= area.right() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 128;
            // Only a change from a blank row to an inked row starts a band. For example, rows
            // inked as 0,1,1,0,1 give 2 bands.
            bands += ink && !inBand;
            inBand = ink;
        }
        return bands;
    }

    // Selects the single tree item with exactly this caption. The ASSERT only returns from this
    // helper, so the test goes on even when the caption is missing or repeated.
    void showPage(TreePropertyDialogView* view, const QString& caption)
    {
        const auto items = view->tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        view->tree()->setCurrentItem(items[0]);
        // Gives the newly selected page time to show before its controls are used.
        QTest::qWait(20);
    }

    // Declared here, so it is built after the fixture's base has created frame.
    QtUi dialogs{frame.get()};
};

TEST_F(TextBoxDialogsWindow, DoubleClickEditsTheTextAndThePageShowsBothLines)
{
    // The box spans document points (20,20) to (100,60). The band probes further down stay 2
    // points inside that border.
    auto* box = dynamic_cast<TextBox*>(insert(ID_INSERT_TEXTBOX, 20, 20, 100, 60));
    ASSERT_TRUE(box);
    // Inside the border and its margin: only the text is dark there.
    EXPECT_EQ(inkBands(22, 22, 98, 58), 1);

    // Cancel changes nothing and records nothing.
    whenModal<TreePropertyDialogView>([](TreePropertyDialogView* view) {
        // Page 0 is the text page. If the cast fails, only the lambda returns.
        auto* edit = qobject_cast<QPlainTextEdit*>(view->pageView(0)->control(TextPage::kTextEdit));
        ASSERT_TRUE(edit);
        QTest::keyClicks(edit, "gone");
        view->cancelButton()->click();
    });
    // This double-click at the box's centre opens the dialog, and the action armed above then
    // runs.
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(60, 40));
    EXPECT_EQ(box->text, "Text Box");
    // Undo still names the insertion, so Cancel pushed no step.
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");

    // Captured inside the lambda and checked only after the dialog is gone.
    QString title;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        title = view->windowTitle();
        auto* edit = qobject_cast<QPlainTextEdit*>(view->pageView(0)->control(TextPage::kTextEdit));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->toPlainText(), "Text Box");
        // Select all first, so typing replaces "Text Box" instead of inserting into it.
        edit->selectAll();
        QTest::keyClicks(edit, "Across");
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "Stra");
        // Sent as a raw key event carrying the text "ß", so a character outside ASCII passes
        // through the edit.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUtf8("ß"), Qt::NoModifier);
        QTest::keyClicks(edit, "e 5");
        view->okButton()->click();
    });
    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, at(60, 40));
    EXPECT_EQ(title, "Edit Text Box");
    // The Return typed in the edit is stored as "\r\n".
    EXPECT_EQ(box->text, "Across\r\nStraße 5");
    // The history's label carries the shortcut after a tab, while the menu action's text at the
    // next check does not.
    EXPECT_EQ(doc.history().undoLabel(), "Undo Edit\tCtrl+Z");
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Edit");
    EXPECT_EQ(inkBands(22, 22, 98, 58), 2);

    // The line break survives the file as typed.
    const QString path = dir.filePath("edited.zvd");
    // The path given to the save prompt.
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    // A new document first, so the reopened item has to come from the file.
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_TRUE(frame->openDocument(path));
    ASSERT_EQ(model().itemCount(), 1);
    EXPECT_EQ(static_cast<TextBox*>(model().itemAt(0))->text, "Across\r\nStraße 5");
    // After reloading, the two lines are drawn again as two bands.
    EXPECT_EQ(inkBands(22, 22, 98, 58), 2);
}

TEST_F(TextBoxDialogsWindow, PropertiesTakeTheBorderWidthInInches)
{
    auto* box = dynamic_cast<TextBox*>(insert(ID_INSERT_TEXTBOX, 20, 20, 100, 60));
    ASSERT_TRUE(box);
    // Switched after insertion, so the border page shows lengths in inches.
    Preferences::instance().setUnits(Inches);

    QString title, shown;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        title = view->windowTitle();
        showPage(view, "Border");
        // Page 3 holds the border's line controls.
        auto* width = qobject_cast<QLineEdit*>(view->pageView(3)->control(LineControls::kWidthEdit));
        ASSERT_TRUE(width);
        shown = width->text();
        QDir().mkpath("screenshots");
        view->grab().save("screenshots/TextBoxPropertiesWindow-Border.png");
        width->selectAll();
        QTest::keyClicks(width, "0.02");
        view->okButton()->click();
    });
    frame->executeCommand(ID_ITEM_PROPERTIES);
    EXPECT_EQ(title, "Text Box Properties");
    // The default width of 0.5 mm is shown as 0.5 / 25.4 = 0.019685 inches.
    EXPECT_EQ(shown, "0.019685");
    EXPECT_NEAR(box->borderWidth.inches, 0.02f, 1e-6f);
    // 0.02 inches times 25.4 gives 0.508 mm, so both units are kept in step.
    EXPECT_NEAR(box->borderWidth.millimetres, 0.508f, 1e-5f);
    EXPECT_EQ(doc.history().undoLabel(), "Undo Edit Properties\tCtrl+Z");
    EXPECT_EQ(box->text, "Text Box"); // pages left alone keep their values

    frame->executeCommand(ID_EDIT_UNDO);
    // Undo brings back the 0.5 mm width. The item is read through the model again rather than
    // through `box`.
    EXPECT_EQ(static_cast<TextBox*>(model().itemAt(0))->borderWidth.millimetres, 0.5f);
}

} // namespace
