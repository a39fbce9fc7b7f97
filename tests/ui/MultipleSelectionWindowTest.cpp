/*
 * Exercises selection of several page items in the main window: rubber-band selection, shift-click
 * toggling, selecting a puzzle's group, cutting and pasting into a new document, nudging with
 * arrows, scrolling while dragging, Escape in the puzzle design dialogs, and printing with or
 * without answers. The MultipleSelection fixture builds on MainWindowFixture and uses its helpers
 * such as insert, at, drag and click. It swaps the model's UI for a QtUi, so real dialogs open;
 * whenModal callbacks registered before a blocking command then drive them. Single undo steps are
 * checked through the Undo action's text. Screenshots go to a screenshots folder under the working
 * directory.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTabWidget>

#include "crossword/XWord.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordDesignGridWidget.h"
#include "crossword/qt/EditClueDialogView.h"
#include "platform/QtUi.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/qt/WordSearchDesignDialogView.h"
#include "model/TextBoxKind.h"
#include "wordsearch/WordSearchKind.h"
#include "crossword/CrosswordKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

struct MultipleSelection : MainWindowFixture {
    // The model's prompts go to a QtUi on the frame so real dialogs open. The destructor puts the
    // fixture's `ui` back before the base fixture tears down.
    MultipleSelection() { model().setUi(&dialogs); }
    ~MultipleSelection() override { model().setUi(&ui); }

    void key(QKeySequence sequence)
    {
        // The view takes focus first so the shortcut is delivered to the frame with the view as
        // the focused widget.
        view().setFocus();
        QTest::keySequence(frame.get(), sequence);
    }
    QPoint centre(const PageItem* item)
    {
        // The midpoint of the item's rectangle in millimetres, converted to a window pixel. For
        // example, a box from 20 to 80 across and 20 to 40 down maps to at(50, 30).
        const LengthRect r = item->getRect();
        return at((r.left.millimetres + r.right.millimetres) / 2, (r.top.millimetres + r.bottom.millimetres) / 2);
    }
    std::vector<float> lefts()
    {
        // Left edges of all items in model order, compared before and after moves to see which
        // items moved.
        std::vector<float> out;
        for (int i = 0; i < model().itemCount(); ++i)
            out.push_back(model().itemAt(i)->getRect().left.millimetres);
        return out;
    }

    // Built from the fixture's frame, so the dialogs it opens belong to the main window.
    QtUi dialogs{frame.get()};
};

void saveScreenshot(QWidget* w, const char* name)
{
    // Relative to the working directory; mkpath does nothing when the folder exists.
    QDir().mkpath("screenshots");
    w->grab().save(QString("screenshots/%1.png").arg(name));
}

} // namespace

TEST_F(MultipleSelection, ABandOverAPuzzleSelectsItsGroupWhichMovesAsOneUndoStep)
{
    insert(ID_INSERT_TEXTBOX, 120, 20, 180, 40);
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 80, 80));
    ASSERT_TRUE(xw);
    PageItem* across = xw->getChild(0);
    PageItem* down = xw->getChild(1);

    // From empty paper round the grid and its two clue lists (below it), not the text box.
    const QPoint from = at(10, 10), to = at(100, 150);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), (from + to) / 2);
    QTest::mouseMove(viewport(), to);
    // A band is only dragged when the press lands on empty paper, not on an item.
    ASSERT_TRUE(view().dragBand());
    saveScreenshot(viewport(), "RubberBandSelection");
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(model().selectedItems(), (std::vector<PageItem*>{xw, across, down}));
    EXPECT_FALSE(enabled(ID_ITEM_PROPERTIES)) << "properties are for one item";

    // Dragged by the down clues, all three go 20 mm right.
    const std::vector<float> before = lefts();
    // at(40, 0) minus at(20, 0) is 20 mm in pixels at the current zoom. Everything that started at
    // 20 mm should therefore end at a left edge of 40 mm.
    drag(centre(down), centre(down) + (at(40, 0) - at(20, 0)));
    const std::vector<float> after = lefts();
    EXPECT_FLOAT_EQ(after[0], before[0]) << "the text box stays";
    for (const PageItem* item : {static_cast<PageItem*>(xw), across, down})
        EXPECT_NEAR(item->getRect().left.millimetres, 40, 0.01);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Move");
    frame->executeCommand(ID_EDIT_UNDO);
    // One undo restores every left edge and leaves "Add Item" next, so the three items moved as a
    // single step.
    EXPECT_EQ(lefts(), before);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
}

TEST_F(MultipleSelection, ShiftClickTogglesSelectPuzzleGroupAndDeleteSeveral)
{
    PageItem* box = insert(ID_INSERT_TEXTBOX, 120, 20, 180, 40);
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 80, 80));
    ASSERT_TRUE(xw && box);
    PageItem* across = xw->getChild(0);

    click(centre(across));
    // The shift-click adds the text box to the clue list already selected; a second shift-click on
    // it removes it again.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(box));
    EXPECT_EQ(model().selectedItems(), (std::vector<PageItem*>{box, across}));
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(box));
    EXPECT_EQ(model().selectedItems(), std::vector<PageItem*>{across});
    EXPECT_TRUE(enabled(ID_ITEM_PROPERTIES)) << "one item again";

    // Select Group widens the one selected clue list to its whole puzzle.
    frame->action(ID_EDIT_SELECT_GROUP)->trigger();
    EXPECT_EQ(model().selectedCount(), 3) << "the grid with both clue lists";
    // Adds the text box, so Delete removes four selected items at once.
    QTest::mouseClick(viewport(), Qt::LeftButton, Qt::ShiftModifier, centre(box));
    key(QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(model().itemCount(), 0) << "the puzzle with its hidden answer, and the box";
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Delete");
}

TEST_F(MultipleSelection, CtrlACutAndPasteSeveralIntoAnotherDocument)
{
    insert(ID_INSERT_TEXTBOX, 20, 20, 80, 40);
    insert(ID_INSERT_TEXTBOX, 20, 60, 80, 80);
    key(QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(model().selectedCount(), 2);
    key(QKeySequence(Qt::CTRL | Qt::Key_X));
    EXPECT_EQ(model().itemCount(), 0);

    ui.answers = {MessageChoice::No};
    ASSERT_TRUE(frame->newDocument());
    key(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The pasted items are placed by a click on the page, and both stay selected afterwards.
    click(at(100, 100));
    ASSERT_EQ(model().itemCount(), 2);
    EXPECT_EQ(model().selectedCount(), 2);
    // They keep their distance: the second 40 mm below the first.
    EXPECT_NEAR(model().itemAt(1)->getRect().top.millimetres - model().itemAt(0)->getRect().top.millimetres, 40,
                0.01);
}

TEST_F(MultipleSelection, ArrowKeysNudgeTheSelection)
{
    PageItem* a = insert(ID_INSERT_TEXTBOX, 20, 20, 80, 40);
    PageItem* b = insert(ID_INSERT_TEXTBOX, 20, 60, 80, 80);
    key(QKeySequence(Qt::CTRL | Qt::Key_A));
    const float top = a->getRect().top.millimetres;
    view().setFocus();
    // One Down press moves every selected item 2 mm and keeps their 40 mm spacing.
    QTest::keyClick(&view(), Qt::Key_Down);
    EXPECT_NEAR(a->getRect().top.millimetres, top + 2, 0.01);
    EXPECT_NEAR(b->getRect().top.millimetres - a->getRect().top.millimetres, 40, 0.01);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Move");
}

TEST_F(MultipleSelection, DraggingToTheWindowsEdgeScrollsOntoTheNextPage)
{
    // Two A4 pages give the view a second page to scroll onto.
    model().pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2);
    doc.updateAllViews();
    PageItem* box = insert(ID_INSERT_TEXTBOX, 20, 20, 80, 40);
    ASSERT_TRUE(box);
    const QPoint grab = centre(box);
    // Four pixels above the viewport's bottom, close enough to the edge that holding the drag
    // there scrolls.
    const QPoint edge(grab.x(), viewport()->height() - 4);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(viewport(), (grab + edge) / 2);
    QTest::mouseMove(viewport(), edge);
    // Held at the edge, the window scrolls on by itself until the end of the pages.
    QElapsedTimer clock;
    clock.start();
    // Polls every 50 ms, for up to 20 seconds, until the scroll bar reaches its end.
    while (view().verticalScrollBar()->value() < view().verticalScrollBar()->maximum() && clock.elapsed() < 20000)
        QTest::qWait(50);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, edge);
    // Page 1 is 297 mm tall, so a top edge below that puts the item on page 2.
    EXPECT_GT(box->getRect().top.millimetres, 297) << "the item lands on page 2";
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Move");
}

TEST_F(MultipleSelection, EscapeCancelsTheDesignDialogsAndEditClueWhileDoubleClickGivesAClue)
{
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90));
    ASSERT_TRUE(xw);
    const auto words = xw->model.words;
    bool escaped = false;
    // The callback is registered before the design command, which blocks until the dialog closes.
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        QTest::keyClick(view->focusWidget(), Qt::Key_L, Qt::AltModifier); // C&lear
        QTest::qWait(150);
        const QLabel* hint = view->findChild<QLabel*>();
        EXPECT_TRUE(hint && hint->text().startsWith("Drag from an empty square"));
        saveScreenshot(view, "CrosswordDesignAfterClear");
        QTest::keyClick(view->focusWidget(), Qt::Key_Escape);
        // True only if Escape closed the dialog before the callback returned.
        escaped = !view->isVisible();
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_TRUE(escaped);
    EXPECT_EQ(xw->model.words, words) << "Escape throws the design away";
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");

    // A double click on a word opens Edit Clue: Escape there cancels, Enter keeps the clue.
    std::string clueAfterEscape = "unset";
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        CrosswordDesignGridWidget* grid = view->gridWidget();
        QTest::keyClick(view->focusWidget(), Qt::Key_L, Qt::AltModifier); // C&lear
        QTest::qWait(150);
        // d is the side of one square in pixels, the smaller of the per-column and per-row sizes.
        // square(x, y) is the centre of column x, row y; with d = 30, square(1, 1) is (45, 45).
        const int d = std::min(grid->width() / xw->model.columns(), grid->height() / xw->model.rows());
        auto square = [d](int x, int y) { return QPoint(x * d + d / 2, y * d + d / 2); };
        // A three-letter across word on row 1, drawn from an empty square.
        QTest::mousePress(grid, Qt::LeftButton, {}, square(1, 1));
        QTest::mouseMove(grid, square(2, 1));
        QTest::mouseMove(grid, square(3, 1));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, square(3, 1));
        const QPoint word = square(2, 1);
        // Answers the Edit Clue window opened by the first double click: the typed text is dropped
        // by Escape.
        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            QTest::keyClicks(edit->focusWidget(), "Dropped");
            QTest::keyClick(edit->focusWidget(), Qt::Key_Escape);
        });
        QTest::mouseDClick(grid, Qt::LeftButton, {}, word);
        // Registered only after the first Edit Clue has closed, so it handles the second double
        // click, whose Return keeps "Kept".
        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            edit->clueEdit()->selectAll();
            QTest::keyClicks(edit->focusWidget(), "Kept");
            QTest::keyClick(edit->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseDClick(grid, Qt::LeftButton, {}, word);
        // Return on the grid accepts the design dialog, so the drawn word and its clue reach the
        // model.
        QTest::keyClick(grid, Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    ASSERT_EQ(xw->model.words.size(), 1u);
    EXPECT_EQ(xw->model.words[0].clue, "Kept");

    WordSearch* ws = nullptr;
    // A fixed seed makes the new word search's layout the same on every run.
    model().random().seed(5);
    ws = dynamic_cast<WordSearch*>(insert(ID_INSERT_WORDSEARCH, 100, 100, 180, 180));
    ASSERT_TRUE(ws);
    const auto shape = ws->inPuzzle;
    whenModal<WordSearchDesignDialogView>([&](WordSearchDesignDialogView* view) {
        // A right click on the grid changes it inside the dialog. Escape must then leave the
        // puzzle's shape untouched.
        QTest::mouseClick(view->grid(), Qt::RightButton, {}, QPoint(2, 2));
        QTest::keyClick(view->focusWidget(), Qt::Key_Escape);
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_EQ(ws->inPuzzle, shape);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
}

TEST_F(MultipleSelection, PrintingPupilsCopiesAndTheKeyLeavesShowSolutionAsItWas)
{
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 120, 120));
    ASSERT_TRUE(xw);
    // A word of all A's agrees with every word that crosses it.
    for (CrosswordWord& w : xw->model.words) // answers that agree where words cross
        w.answer = std::string(std::size_t(w.length), 'A');
    xw->model.recompute();
    // An empty answers pane means the solution is hidden when printing starts.
    EXPECT_TRUE(frame->statusBar()->findChild<QLabel*>("answersPane")->text().isEmpty());
    QDir().mkpath("screenshots");
    std::vector<QImage> printed;
    // First the pupils' copy with the answers box left clear, then the key with it ticked by
    // Space.
    for (const bool key : {false, true}) {
        const QString pdf = dir.filePath(key ? "key.pdf" : "pupils.pdf");
        QPrinter& printer = view().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        bool offeredOff = false;
        whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            auto* answers = dialog->findChild<QCheckBox*>("includeAnswers");
            auto* tabs = dialog->findChild<QTabWidget*>();
            ASSERT_TRUE(answers && tabs);
            // Recorded on each pass: the box must start clear, as Show Solution is off.
            offeredOff = !answers->isChecked(); // as View > Show Solution is
            // The tab holding the checkbox is made current so the checkbox can take focus and the
            // Space key.
            tabs->setCurrentWidget(answers->parentWidget());
            if (key) {
                answers->setFocus();
                QTest::keyClick(answers, Qt::Key_Space);
            }
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        frame->executeCommand(ID_FILE_PRINT);
        EXPECT_TRUE(offeredOff);
        const QString png = QDir("screenshots").absoluteFilePath(key ? "PrintedKey" : "PrintedPupilsCopy");
        // pdftoppm renders the PDF's first page at 50 dpi into a PNG named after the key or
        // pupils' copy.
        QProcess::execute("pdftoppm", {"-r", "50", "-singlefile", "-png", pdf, png});
        printed.push_back(QImage(png + ".png"));
        ASSERT_FALSE(printed.back().isNull());
    }
    EXPECT_NE(printed[0], printed[1]) << "the key shows the answers";
    // Ticking answers in the print dialog must not switch on Show Solution.
    EXPECT_FALSE(Preferences::instance().showSolution());

    frame->executeCommand(ID_VIEW_SOLUTION);
    EXPECT_EQ(frame->statusBar()->findChild<QLabel*>("answersPane")->text(), "Answers shown");
}
