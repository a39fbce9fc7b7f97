#include "MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include "WhenModal.h"
#include "dialogs/qt/MeasureDialog.h"
#include "model/TextBoxKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {
using DocumentState = MainWindowFixture;

// Types into whatever has the focus, as a person at the keyboard does.
void typeIntoFocus(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, text);
}

void pressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

// Whether closing asks "Save changes to …?"; the question is answered with
// Cancel, so the window stays. Only asked where it must ask: a window that
// does not ask closes.
bool closingAsks(RecordingUi& ui, CMainFrame& frame)
{
    const std::size_t before = ui.messages.size();
    ui.answers = {MessageChoice::Cancel};
    const bool closed = frame.close();
    ui.answers.clear();
    return !closed && ui.messages.size() > before;
}
} // namespace

TEST_F(DocumentState, PageSetupAndGridSettingsMarkTheDocumentAndAreUndoneByName)
{
    whenModal<MeasureDialog>([](MeasureDialog*) {
        // Alt+N reaches the page count; Enter confirms from the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        typeIntoFocus("3");
        pressEnter();
    });
    frame->executeCommand(ID_LAYOUT_PAGESETUP);
    EXPECT_EQ(model().pageLayout().getPageCount(), 3);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Page Setup");

    whenModal<MeasureDialog>([](MeasureDialog*) {
        typeIntoFocus("5");
        pressEnter();
    });
    frame->executeCommand(ID_LAYOUT_GRID);
    EXPECT_FLOAT_EQ(model().gridSize().millimetres, 5.0f);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Grid Settings");

    // Undo takes back the grid, then the pages; redo brings both again.
    frame->executeCommand(ID_EDIT_UNDO);
    EXPECT_FLOAT_EQ(model().gridSize().millimetres, 2.0f);
    EXPECT_EQ(model().pageLayout().getPageCount(), 3);
    frame->executeCommand(ID_EDIT_UNDO);
    EXPECT_EQ(model().pageLayout().getPageCount(), 1);
    EXPECT_FALSE(doc.isModified()) << "back at the state the document started from";
    frame->executeCommand(ID_EDIT_REDO);
    frame->executeCommand(ID_EDIT_REDO);
    EXPECT_EQ(model().pageLayout().getPageCount(), 3);
    EXPECT_FLOAT_EQ(model().gridSize().millimetres, 5.0f);
    EXPECT_TRUE(closingAsks(ui, *frame));
}

TEST_F(DocumentState, UndoAfterSavingMakesClosingAskAndRedoMakesItCleanAgain)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    insert(ID_INSERT_TEXTBOX, 20, 70, 80, 100);
    files.answers = {dir.filePath("saved.zvd")};
    frame->executeCommand(ID_FILE_SAVE);
    ASSERT_FALSE(doc.isModified());

    frame->executeCommand(ID_EDIT_UNDO);
    EXPECT_EQ(model().itemCount(), 1);
    EXPECT_TRUE(closingAsks(ui, *frame)) << "the undone state differs from the file";
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, "Save changes to saved.zvd?");

    frame->executeCommand(ID_EDIT_REDO);
    EXPECT_EQ(model().itemCount(), 2);
    EXPECT_FALSE(doc.isModified()) << "redo came back to what was saved";
}

TEST_F(DocumentState, ADocumentOpenedFromXmlIsSavedBackAsXml)
{
    const QString path = dir.filePath("plain.xml");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<zentrova><document><items><textbox id=\"4\"><text>hello</text></textbox></items></document>"
                "</zentrova>");
    }
    files.answers = {path};
    frame->executeCommand(ID_FILE_OPEN);
    ASSERT_EQ(model().itemCount(), 1);
    insert(ID_INSERT_TEXTBOX, 20, 70, 80, 100);
    frame->executeCommand(ID_FILE_SAVE);
    EXPECT_FALSE(doc.isModified());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), doc.contents()) << "still the plain text other tools read";
}
