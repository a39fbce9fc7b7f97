#include "MainWindowFixture.h"
#include "model/TextBoxKind.h"
#include "wordsearch/WordSearchKind.h"
#include "crossword/CrosswordKind.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace zentrova;
using namespace zentrova::test;

namespace {
using Window = MainWindowFixture;
}

TEST_F(Window, InsertMoveResizeThenUndoAndRedoWithTheirNames)
{
    EXPECT_EQ(frame->windowTitle(), "Untitled - Zentrova");
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo");
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));

    frame->executeCommand(ID_INSERT_TEXTBOX);
    EXPECT_TRUE(checked(ID_INSERT_TEXTBOX));
    EXPECT_FALSE(checked(ID_SELECT_OBJECTS));
    // The band starts ten pixels wide and high, so it ends that far beyond
    // the pointer: here 2.6 mm, which the 2 mm grid takes to 2.
    drag(at(20, 20), at(80, 50));
    ASSERT_EQ(model().itemCount(), 1);
    PageItem* box = model().itemAt(0);
    EXPECT_EQ(box->typeName(), "TextBox");
    EXPECT_TRUE(box->isSelected());
    expectRect(box->getRect(), 20, 20, 82, 52);
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(checked(ID_SELECT_OBJECTS));
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
    EXPECT_EQ(frame->action(ID_EDIT_UNDO)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The toolbar follows the selection as the menus do.
    EXPECT_TRUE(enabled(ID_EDIT_CUT));

    drag(at(50, 35), at(70, 45)); // from inside: a move by 20, 10 mm
    expectRect(box->getRect(), 40, 30, 102, 62);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Move");

    drag(at(102, 45), at(112, 45)); // the right edge: a resize
    expectRect(box->getRect(), 40, 30, 112, 62);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Resize");
    EXPECT_EQ(actionText(ID_EDIT_REDO), "Redo");

    frame->executeCommand(ID_EDIT_UNDO);
    box = model().itemAt(0);
    expectRect(box->getRect(), 40, 30, 102, 62);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Move");
    EXPECT_EQ(actionText(ID_EDIT_REDO), "Redo Resize");
    EXPECT_TRUE(enabled(ID_EDIT_REDO));

    frame->executeCommand(ID_EDIT_REDO);
    expectRect(model().itemAt(0)->getRect(), 40, 30, 112, 62);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Resize");
    EXPECT_FALSE(enabled(ID_EDIT_REDO));

    // A click on empty paper deselects, and the item commands follow.
    click(at(150, 200));
    EXPECT_EQ(model().selectedIndex(), -1);
    EXPECT_FALSE(enabled(ID_EDIT_CUT));
    EXPECT_FALSE(enabled(ID_LAYOUT_TOFRONT));
}

TEST_F(Window, TheBandFollowsTheDragAndGoesAtRelease)
{
    frame->executeCommand(ID_INSERT_TEXTBOX);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, at(20, 20));
    QTest::mouseMove(viewport(), at(60, 40));
    ASSERT_TRUE(view().dragBand());
    EXPECT_NEAR(view().dragBand()->left(), at(20, 20).x(), 2);
    // Ten pixels beyond the pointer, give or take the snapping of its corner.
    EXPECT_NEAR(view().dragBand()->right(), at(60, 40).x() + 10, 5);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, at(60, 40));
    EXPECT_FALSE(view().dragBand());
    EXPECT_EQ(model().itemCount(), 1);
}

TEST_F(Window, CutAndPasteCarryAGroupIntoTheNextDocument)
{
    PageItem* puzzle = insert(ID_INSERT_WORDSEARCH, 20, 20, 80, 80);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->typeName(), "WordSearch");
    ASSERT_EQ(model().itemCount(), 3);
    const QString first = dir.filePath("first.zvd");
    files.answers = {first};
    frame->executeCommand(ID_FILE_SAVE);
    EXPECT_EQ(frame->windowTitle(), "first.zvd - Zentrova");

    EXPECT_FALSE(enabled(ID_EDIT_PASTE));
    frame->executeCommand(ID_EDIT_CUT);
    EXPECT_EQ(model().itemCount(), 0);
    EXPECT_TRUE(enabled(ID_EDIT_PASTE));
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Cut");

    ui.answers = {MessageChoice::No}; // the cut is not saved
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Save changes to first.zvd?");
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(frame->windowTitle(), "Untitled - Zentrova");
    EXPECT_EQ(model().itemCount(), 0);

    frame->executeCommand(ID_EDIT_PASTE);
    EXPECT_TRUE(checked(ID_EDIT_PASTE));
    drag(at(100, 150), at(120, 170));
    ASSERT_EQ(model().itemCount(), 3);
    const LengthRect r = model().itemAt(0)->getRect();
    EXPECT_NEAR(r.left.millimetres, 100, 1e-3);
    EXPECT_NEAR(r.top.millimetres, 150, 1e-3);
    EXPECT_NEAR(r.right.millimetres - r.left.millimetres, 60, 1e-3);
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(model().itemAt(i)->getParentId(), model().itemAt(0)->getId());
    EXPECT_FALSE(checked(ID_EDIT_PASTE));

    // The first document still holds the group as saved.
    ui.answers = {MessageChoice::No};
    ASSERT_TRUE(frame->openDocument(first));
    EXPECT_EQ(model().itemCount(), 3);
    EXPECT_EQ(model().itemAt(0)->typeName(), "WordSearch");
}

TEST_F(Window, DeletingACompanionDeletesItsGroup)
{
    insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90);
    insert(ID_INSERT_TEXTBOX, 120, 20, 180, 40);
    ASSERT_EQ(model().itemCount(), 5);
    click(at(50, 100)); // the across clue list, below the grid
    PageItem* selected = model().selectedItem();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->typeName(), "XWordClue");
    frame->executeCommand(ID_EDIT_CLEAR);
    ASSERT_EQ(model().itemCount(), 1);
    EXPECT_EQ(model().itemAt(0)->typeName(), "TextBox");
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Delete");
}

TEST_F(Window, StackingCommandsReorderTheList)
{
    for (int i = 0; i < 3; ++i)
        insert(ID_INSERT_TEXTBOX, 20 + 10 * i, 20 + 10 * i, 80 + 10 * i, 60 + 10 * i);
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i)
        ids.push_back(model().itemAt(i)->getId());
    auto order = [this] {
        std::vector<int> now;
        for (int i = 0; i < model().itemCount(); ++i)
            now.push_back(model().itemAt(i)->getId());
        return now;
    };
    click(at(22, 22)); // only the first (bottom) box reaches here
    ASSERT_EQ(model().selectedIndex(), 0);
    frame->executeCommand(ID_LAYOUT_TOFRONT);
    EXPECT_EQ(order(), (std::vector<int>{ids[1], ids[2], ids[0]}));
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo To Front");
    frame->executeCommand(ID_LAYOUT_BACK);
    EXPECT_EQ(order(), (std::vector<int>{ids[1], ids[0], ids[2]}));
    frame->executeCommand(ID_LAYOUT_TOBACK);
    EXPECT_EQ(order(), (std::vector<int>{ids[0], ids[1], ids[2]}));
    frame->executeCommand(ID_LAYOUT_FORWARD);
    EXPECT_EQ(order(), (std::vector<int>{ids[1], ids[0], ids[2]}));
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Forward");
    // The topmost item is hit where the boxes overlap.
    click(at(45, 45));
    EXPECT_EQ(model().selectedItem()->getId(), ids[2]);
}

TEST_F(Window, ZoomInStopsAtFourAndZoomOutHalves)
{
    const float steps[] = {2, 4, 4};
    for (float expected : steps) {
        frame->executeCommand(ID_VIEW_ZOOMIN);
        EXPECT_EQ(view().zoom(), expected);
        EXPECT_EQ(model().transform(ScreenContext).zoom, expected);
    }
    // The scroll range follows the zoom.
    const int range = view().verticalScrollBar()->maximum();
    frame->executeCommand(ID_VIEW_ZOOMOUT);
    EXPECT_EQ(view().zoom(), 2);
    EXPECT_LT(view().verticalScrollBar()->maximum(), range);
    frame->executeCommand(ID_VIEW_ZOOM11);
    EXPECT_EQ(view().zoom(), 1);

    frame->executeCommand(ID_VIEW_FITWIDTH);
    const float width = view().zoom();
    EXPECT_NEAR(width * 210.0f / 0.9f, float(view().viewport()->width()) * 25.4f / float(view().dpi()), 0.5f);
    frame->executeCommand(ID_VIEW_FITPAGE);
    EXPECT_LT(view().zoom(), width); // the window is wider than an A4 page is tall, relatively

    // The zoom carries over to the next document; items are placed in
    // millimetres whatever it is.
    frame->executeCommand(ID_VIEW_ZOOMIN);
    const float zoom = view().zoom();
    frame->executeCommand(ID_FILE_NEW);
    EXPECT_EQ(view().zoom(), zoom);
    EXPECT_EQ(model().transform(ScreenContext).zoom, zoom);
    insert(ID_INSERT_TEXTBOX, 10, 10, 40, 30);
    expectRect(model().itemAt(0)->getRect(), 10, 10, 40, 30);
}

TEST_F(Window, SaveAsAddsTheExtensionAndReopenBringsTheItemsBack)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    insert(ID_INSERT_WORDSEARCH, 20, 70, 80, 130);
    ASSERT_EQ(model().itemCount(), 4);

    files.answers = {dir.filePath("puzzle")};
    frame->executeCommand(ID_FILE_SAVE);
    const QString saved = dir.filePath("puzzle.zvd");
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(frame->documentPath(), saved);
    EXPECT_EQ(frame->windowTitle(), "puzzle.zvd - Zentrova");
    EXPECT_FALSE(doc.isModified());
    ASSERT_EQ(recent.files().size(), 1u);
    EXPECT_EQ(QString::fromStdString(recent.files()[0]), saved);
    ASSERT_EQ(frame->recentFileActions().size(), 1u);
    EXPECT_EQ(frame->recentFileActions()[0]->text(), "&1 puzzle.zvd");

    // Cancel keeps the modified document; No lets it go.
    click(at(150, 200));
    insert(ID_INSERT_TEXTBOX, 100, 200, 150, 220);
    ui.answers = {MessageChoice::Cancel};
    frame->executeCommand(ID_FILE_NEW);
    EXPECT_EQ(model().itemCount(), 5);
    EXPECT_EQ(frame->windowTitle(), "puzzle.zvd* - Zentrova"); // still unsaved
    ui.answers = {MessageChoice::No};
    frame->executeCommand(ID_FILE_NEW);
    EXPECT_EQ(model().itemCount(), 0);

    files.answers = {saved};
    frame->executeCommand(ID_FILE_OPEN);
    ASSERT_EQ(model().itemCount(), 4);
    EXPECT_EQ(model().itemAt(0)->typeName(), "TextBox");
    expectRect(model().itemAt(0)->getRect(), 20, 20, 80, 50);
    EXPECT_EQ(frame->windowTitle(), "puzzle.zvd - Zentrova");
    EXPECT_FALSE(enabled(ID_EDIT_UNDO));

    // A file that cannot be read is reported and the open document stays.
    const QString bad = dir.filePath("bad.zvd");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a document");
    f.close();
    ui.messages.clear();
    files.answers = {bad};
    frame->executeCommand(ID_FILE_OPEN);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "This is not a valid Zentrova file");
    EXPECT_EQ(model().itemCount(), 4);
    EXPECT_EQ(frame->documentPath(), saved);

    // A document file dropped on the window opens like File Open.
    ui.answers = {MessageChoice::No};
    frame->executeCommand(ID_FILE_NEW);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(saved)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(frame.get(), &drop);
    EXPECT_TRUE(QTest::qWaitFor([this] { return model().itemCount() == 4; }, 2000));
    EXPECT_EQ(frame->windowTitle(), "puzzle.zvd - Zentrova");
}

TEST_F(Window, ClosingAModifiedDocumentAsksFirst)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    ui.answers = {MessageChoice::Cancel};
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    ui.answers = {MessageChoice::Yes};
    files.answers = {dir.filePath("closing.zvd")};
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("closing.zvd")));
}

TEST_F(Window, RightClickSelectsAndOpensTheContextMenu)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 50);
    click(at(150, 200));
    ASSERT_EQ(model().selectedIndex(), -1);

    std::vector<std::pair<QString, bool>> seen;
    auto inspect = [&seen] {
        QTimer::singleShot(0, [&seen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    seen.emplace_back(a->text(), a->isEnabled());
            menu->close();
        });
    };
    inspect();
    QTest::mouseClick(viewport(), Qt::RightButton, {}, at(50, 35));
    EXPECT_EQ(model().selectedIndex(), 0);
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen[0], std::make_pair(QString("Cu&t"), true));
    EXPECT_EQ(seen[7].first, "F&orward");
    EXPECT_TRUE(seen[7].second);

    // On empty paper: nothing selected, and the item commands are off.
    seen.clear();
    inspect();
    QTest::mouseClick(viewport(), Qt::RightButton, {}, at(150, 200));
    EXPECT_EQ(model().selectedIndex(), -1);
    ASSERT_EQ(seen.size(), 12u);
    for (const auto& [text, on] : seen)
        EXPECT_FALSE(on) << text.toStdString();
}

TEST_F(Window, MenusToolbarAndStatusBarAreComplete)
{
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Layout", "&Insert", "&Help"}));
    QMenu* file = frame->menuBar()->actions()[0]->menu();
    QStringList entries;
    for (QAction* a : file->actions())
        entries << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(entries, (QStringList{"&New", "&Open...", "&Save", "Save &As...", "-", "&Export", "-", "&Print...",
                                    "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(frame->action(ID_FILE_NEW)->statusTip(), "Create a new document");
    EXPECT_EQ(frame->action(ID_EDIT_CUT)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
    EXPECT_EQ(frame->action(ID_VIEW_ZOOMIN)->shortcut(), QKeySequence(Qt::Key_Plus));

    QToolBar* bar = frame->toolBar();
    EXPECT_EQ(frame->toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isMovable());
    int buttons = 0;
    for (QAction* a : bar->actions())
        if (!a->isSeparator())
            ++buttons;
    EXPECT_EQ(buttons, 15);

    auto* ready = frame->statusBar()->findChild<QLabel*>("ready");
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->text(), "Ready");

    frame->executeCommand(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(checked(ID_VIEW_TOOLBAR));
    frame->executeCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(checked(ID_VIEW_TOOLBAR));
}
