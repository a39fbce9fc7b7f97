#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include "output/qt/PageExporter.h"
#include "model/TextBoxKind.h"
#include "wordsearch/WordSearchKind.h"
#include "crossword/CrosswordKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

struct Habits : MainWindowFixture {
    QString pane(const char* name) { return frame->statusBar()->findChild<QLabel*>(name)->text(); }
    void key(QKeySequence sequence)
    {
        view().setFocus();
        QTest::keySequence(frame.get(), sequence);
    }
};

} // namespace

TEST_F(Habits, DeleteKeyDeletesAndCtrlQQuitsAskingAsExitDoes)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    ASSERT_EQ(model().itemCount(), 1);
    key(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(model().itemCount(), 0);
    // The menu keeps its own accelerator text.
    EXPECT_EQ(frame->action(ID_EDIT_CLEAR)->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));

    // Modified: Ctrl+Q asks, and Cancel keeps the window.
    ui.answers = {MessageChoice::Cancel};
    key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Save changes to Untitled?");
    EXPECT_TRUE(frame->isVisible());

    // Unmodified: it closes without a question.
    ui.answers = {MessageChoice::No};
    ASSERT_TRUE(frame->newDocument());
    ui.messages.clear();
    key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(Habits, TitleCarriesAnAsteriskUntilSaved)
{
    EXPECT_EQ(frame->windowTitle(), "Untitled - Zentrova");
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    EXPECT_EQ(frame->windowTitle(), "Untitled* - Zentrova");
    files.answers = {dir.filePath("sheet.zvd")};
    ASSERT_TRUE(frame->saveDocument());
    EXPECT_EQ(frame->windowTitle(), "sheet.zvd - Zentrova");
}

TEST_F(Habits, StatusBarShowsZoomPageUnderPointerAndAWaitingPaste)
{
    EXPECT_EQ(pane("zoomPane"), "100%");
    frame->executeCommand(ID_VIEW_ZOOMIN);
    EXPECT_EQ(pane("zoomPane"), "200%");
    frame->executeCommand(ID_VIEW_ZOOM11);

    model().pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2);
    doc.updateAllViews();
    QTest::mouseMove(viewport(), at(100, 100));
    EXPECT_EQ(pane("pagePane"), "Page 1");
    view().verticalScrollBar()->setValue(view().verticalScrollBar()->maximum());
    QTest::mouseMove(viewport(), at(100, 500));
    EXPECT_EQ(pane("pagePane"), "Page 2");

    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    frame->executeCommand(ID_EDIT_COPY);
    EXPECT_EQ(pane("ready"), "Ready");
    frame->executeCommand(ID_EDIT_PASTE);
    EXPECT_EQ(pane("ready"), "Click on the page where the pasted items should go");
    click(at(100, 320));
    EXPECT_EQ(pane("ready"), "Ready");
    EXPECT_EQ(model().itemCount(), 2);
}

TEST_F(Habits, AClickWithAnInsertToolPlacesAReadableItem)
{
    struct Case {
        int command;
        float width, height;
    };
    const Case cases[] = {{ID_INSERT_TEXTBOX, 80, 20}, {ID_INSERT_WORDSEARCH, 80, 80}, {ID_INSERT_CROSSWORD, 80, 80}};
    for (const Case& c : cases) {
        frame->executeCommand(c.command);
        click(at(20, 30));
        PageItem* item = model().selectedItem();
        ASSERT_TRUE(item);
        const LengthRect r = item->getRect();
        EXPECT_NEAR((r.right - r.left).millimetres, c.width, 0.01) << c.command;
        EXPECT_NEAR((r.bottom - r.top).millimetres, c.height, 0.01) << c.command;
        EXPECT_NEAR(r.left.millimetres, 20, 1.01);
        frame->executeCommand(ID_EDIT_CLEAR);
    }
    // A drag still decides the size.
    PageItem* dragged = insert(ID_INSERT_TEXTBOX, 20, 20, 60, 40);
    ASSERT_TRUE(dragged);
    EXPECT_NEAR((dragged->getRect().right - dragged->getRect().left).millimetres, 40, 1.01);
}

TEST_F(Habits, TheSelectedItemShowsItsFrameOutsideItsBorderWithHandlesOnScreenOnly)
{
    frame->executeCommand(ID_VIEW_ZOOMIN);
    PageItem* box = insert(ID_INSERT_TEXTBOX, 20, 20, 60, 40);
    ASSERT_TRUE(box);
    const std::optional<QRect> frameRect = view().selectionFrame();
    ASSERT_TRUE(frameRect);
    const QRect itemRect(at(20, 20), at(60, 40));
    EXPECT_TRUE(frameRect->contains(itemRect.adjusted(-3, -3, 3, 3)));

    QApplication::processEvents();
    const QImage shown = viewport()->grab().toImage();
    // A handle at the top-left corner: white inside, framed dark blue, on top of the border.
    const QColor handle = shown.pixelColor(itemRect.topLeft());
    EXPECT_EQ(handle, QColor(Qt::white));
    const QColor edge = shown.pixelColor(itemRect.topLeft() - QPoint(3, 3));
    EXPECT_EQ(edge, QColor(30, 70, 130));

    // Nothing of it reaches an export.
    ASSERT_TRUE(frame->executeCommand(ID_VIEW_ZOOM11));
    box->setSelected(true);
    PageExporter exporter(96.0);
    const QImage page = exporter.renderPageImage(model());
    const double k = 96.0 / 25.4;
    EXPECT_NE(page.pixelColor(int(20 * k) - 3, int(20 * k) - 3), QColor(30, 70, 130));
    EXPECT_EQ(page.pixelColor(int(20 * k) - 3, int(20 * k) - 3), QColor(Qt::white));
}

TEST_F(Habits, TheWindowReopensWithTheSizeAndPlaceItClosedWith)
{
    frame->setGeometry(140, 90, 720, 530);
    const QRect left = frame->geometry();
    ASSERT_TRUE(frame->close());
    frame.reset();
    frame = std::make_unique<CMainFrame>(doc, ui, recent);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_EQ(frame->geometry(), left);
}

TEST_F(Habits, ExportSuggestsTheDocumentsNameWithTheChosenTypesExtension)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    files.answers = {dir.filePath("Worksheet.zvd")};
    ASSERT_TRUE(frame->saveDocument());
    QString offered, folder, afterChoosingPdf;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(types && name);
        offered = name->text();
        folder = dialog->directory().absolutePath();
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QTest::keyClick(types, Qt::Key_Down); // PDF Files
        afterChoosingPdf = name->text();
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
    });
    frame->executeCommand(ID_FILE_EXPORT);
    EXPECT_EQ(offered, "Worksheet.bmp");
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(afterChoosingPdf, "Worksheet.pdf");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("Worksheet.pdf")));
    EXPECT_TRUE(ui.messages.empty());
}
