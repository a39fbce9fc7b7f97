/*
 * Drives the crossword-from-list dialog inside the main window through simulated keys and clicks.
 * The fixture points the model at a QtUi built on the frame, so commands open real dialog views.
 * whenModal registers a callback for the next modal view of a given type before the command that
 * opens it runs. The tests follow one path: the insert command opens the dialog, OK arms
 * placement, a page click places the crossword, saving and reopening keep the words, and the
 * design dialog's List button opens the same dialog to extend the list.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordFromListDialogView.h"
#include "platform/QtUi.h"
#include "crossword/CrosswordKind.h"
#include "model/TextBox.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

void saveScreenshot(QWidget* w, const char* name)
{
    QDir().mkpath("screenshots");
    w->grab().save(QString("screenshots/%1.png").arg(name));
}

// Enter starts a new line in the list; Ctrl+Enter is OK.
void pressOk(QWidget* dialog) { QTest::keyClick(dialog->focusWidget(), Qt::Key_Return, Qt::ControlModifier); }

// Types the text into whichever widget has focus, then presses plain Return, which starts a new
// line in the list.
void typeLine(QWidget* dialog, const QString& text)
{
    QTest::keyClicks(dialog->focusWidget(), text);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
}

class CrosswordFromListWindow : public MainWindowFixture {
protected:
    // Dialogs go through dialogs, whose views are real Qt windows; the destructor restores the
    // fixture's ui before dialogs is destroyed, so the model never points at a dead object.
    CrosswordFromListWindow() { model().setUi(&dialogs); }
    ~CrosswordFromListWindow() override { model().setUi(&ui); }

    // Returns the first crossword among the model's items, or nullptr when none has been placed.
    XWord* crossword()
    {
        for (int i = 0; i < model().itemCount(); ++i)
            if (auto* x = dynamic_cast<XWord*>(model().itemAt(i)))
                return x;
        return nullptr;
    }
    // Finds the item's position by pointer comparison; -1 if the model does not hold it.
    int indexOf(const PageItem* item)
    {
        for (int i = 0; i < model().itemCount(); ++i)
            if (model().itemAt(i) == item)
                return i;
        return -1;
    }

    // Built with frame.get(), which already exists here because the base fixture is constructed
    // before this member.
    QtUi dialogs{frame.get()};
};

} // namespace

TEST_F(CrosswordFromListWindow, TypeFourAnswersPlaceTheCrosswordSaveReopenAndAddAFifthFromTheDesign)
{
    QString refusal;
    // Registered before executeCommand because the dialog is modal; the callback does all its
    // typing while the dialog is open.
    whenModal<CrosswordFromListDialogView>([&](CrosswordFromListDialogView* view) {
        EXPECT_EQ(view->windowTitle(), "Crossword from Word List");
        EXPECT_EQ(view->focusWidget(), view->listEdit());
        EXPECT_FALSE(view->okButton()->isEnabled());
        typeLine(view, "planet: It goes round a star");
        typeLine(view, "comet: An icy visitor with a tail");
        typeLine(view, "moon: It goes round a planet");
        // A typing error is named by its line and blocks OK until it is put right.
        QTest::keyClicks(view->focusWidget(), "nebul4");
        refusal = view->messageLabel()->text();
        EXPECT_FALSE(view->okButton()->isEnabled());
        QTest::keyClick(view->focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(view->focusWidget(), "a: A cloud of gas and dust");
        EXPECT_TRUE(view->okButton()->isEnabled());
        EXPECT_EQ(view->messageLabel()->text(), "");
        saveScreenshot(view, "CrosswordFromListDialog");
        pressOk(view);
    });
    // OK only arms the insert tool (it stays checked); the crossword appears at the next click.
    frame->executeCommand(ID_INSERT_CROSSWORD_LIST);
    EXPECT_TRUE(refusal.startsWith("Line 4:")) << refusal.toStdString();
    EXPECT_TRUE(checked(ID_INSERT_CROSSWORD_LIST));
    ASSERT_EQ(crossword(), nullptr) << "nothing is placed before the click";

    click(at(30, 40));
    XWord* xw = crossword();
    ASSERT_NE(xw, nullptr);
    EXPECT_EQ(model().itemCount(), 4);
    // The crossword's top-left corner must land within 1 mm of the click at (30, 40) mm.
    EXPECT_NEAR(xw->getRect().left.millimetres, 30.0f, 1.0f);
    EXPECT_NEAR(xw->getRect().top.millimetres, 40.0f, 1.0f);
    ASSERT_EQ(xw->model.words.size(), 4u);
    for (const CrosswordWord& w : xw->model.words)
        EXPECT_GT(w.number, 0) << w.answer;
    // The crossword's first two children are its clue lists; their texts are joined so each clue
    // can be searched for in either list.
    const std::string clues = static_cast<XWordClue*>(xw->getChild(0))->listText() + "\n" +
                              static_cast<XWordClue*>(xw->getChild(1))->listText();
    for (const char* clue : {"It goes round a star", "An icy visitor with a tail", "It goes round a planet",
                             "A cloud of gas and dust"})
        EXPECT_NE(clues.find(clue), std::string::npos) << clue;
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
    saveScreenshot(frame.get(), "CrosswordFromListWindow");

    const QString path = dir.filePath("fromlist.zvd");
    // Queues the path as the answer to the save-file prompt.
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_EQ(crossword(), nullptr);
    ASSERT_TRUE(frame->openDocument(path));
    xw = crossword();
    ASSERT_NE(xw, nullptr);
    ASSERT_EQ(xw->model.words.size(), 4u);

    // The design dialog's List opens the same dialog with the words and clues; a fifth line joins them.
    model().selectOnly(indexOf(xw));
    QString listed;
    // The list handler is registered inside the design handler, so it catches the dialog opened by
    // Alt+I; after the short wait, Return confirms the design dialog.
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* design) {
        whenModal<CrosswordFromListDialogView>([&](CrosswordFromListDialogView* view) {
            listed = view->listEdit()->toPlainText();
            // Ctrl+End puts the cursor after the existing lines so the new answer is added, not
            // inserted among them.
            QTest::keyClick(view->focusWidget(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(view->focusWidget(), "orbit: The path round a star");
            pressOk(view);
        });
        QTest::keyClick(design->focusWidget(), Qt::Key_I, Qt::AltModifier); // L&ist...
        QTest::qWait(150);
        QTest::keyClick(design->focusWidget(), Qt::Key_Return);
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    // The reopened list shows each answer in upper case, a tab, then its clue.
    EXPECT_TRUE(listed.contains("PLANET\tIt goes round a star")) << listed.toStdString();
    ASSERT_EQ(xw->model.words.size(), 5u);
    const std::string after = static_cast<XWordClue*>(xw->getChild(0))->listText() + "\n" +
                              static_cast<XWordClue*>(xw->getChild(1))->listText();
    // The new clue is listed with its answer's letter count, 5 for ORBIT.
    EXPECT_NE(after.find("The path round a star (5)"), std::string::npos) << after;
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Design");
}

TEST_F(CrosswordFromListWindow, AfterOkTheStatusBarSaysToClickOnThePage)
{
    // The status bar's message label is found by its object name "ready".
    auto* ready = frame->statusBar()->findChild<QLabel*>("ready");
    ASSERT_NE(ready, nullptr);
    whenModal<CrosswordFromListDialogView>([&](CrosswordFromListDialogView* view) {
        typeLine(view, "planet: It goes round a star");
        typeLine(view, "comet: An icy visitor with a tail");
        pressOk(view);
    });
    frame->executeCommand(ID_INSERT_CROSSWORD_LIST);
    EXPECT_EQ(ready->text(), "Click on the page where the crossword should go");
    click(at(30, 40));
    ASSERT_NE(crossword(), nullptr);
    EXPECT_EQ(ready->text(), "Ready");

    // Cancel arms nothing and leaves the status bar as it was.
    whenModal<CrosswordFromListDialogView>([&](CrosswordFromListDialogView* view) { view->reject(); });
    frame->executeCommand(ID_INSERT_CROSSWORD_LIST);
    EXPECT_EQ(ready->text(), "Ready");
}

// A title typed into the dialog goes over the crossword placed by the click.
TEST_F(CrosswordFromListWindow, ATitleTypedInTheDialogHeadsTheCrossword)
{
    whenModal<CrosswordFromListDialogView>([&](CrosswordFromListDialogView* view) {
        typeLine(view, "planet: It goes round a star");
        typeLine(view, "comet: An icy visitor with a tail");
        // Alt+T is the title field's shortcut and must move focus there.
        QTest::keyClick(view->focusWidget(), Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(view->focusWidget(), static_cast<QWidget*>(view->titleEdit()));
        QTest::keyClicks(view->focusWidget(), "Space Quiz");
        pressOk(view);
    });
    frame->executeCommand(ID_INSERT_CROSSWORD_LIST);
    click(at(30, 40));
    XWord* xw = crossword();
    ASSERT_NE(xw, nullptr);
    const TextBox* title = nullptr;
    // The last TextBox in the model is taken as the title.
    for (int i = 0; i < model().itemCount(); ++i)
        if (auto* t = dynamic_cast<const TextBox*>(model().itemAt(i)))
            title = t;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Space Quiz");
    EXPECT_NEAR(title->getRect().top.millimetres, 40.0f, 1.0f);
    // The title starts at the clicked height, and the crossword must begin at or below the title's
    // bottom edge.
    EXPECT_LE(title->getRect().bottom.millimetres, xw->getRect().top.millimetres);
    saveScreenshot(frame.get(), "CrosswordFromListWithTitle");
}
