/*
 * Drives the word search's Words, Properties and Design dialogs through the real main window,
 * sending keys to whatever widget holds focus, as a person would. insertWordSearch seeds the
 * model's random generator before each insertion, so every run starts from the same grid. Each
 * test arms whenModal before the key or command that opens a dialog. Afterwards it checks the
 * item's word list, grid letters, flags and undo label, and expectLaidOut confirms every stored
 * word is still spelled from its recorded place. A final test builds the Words page on its own and
 * compares each list row's ink with the word drawn alone.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "dialogs/TreePropertyDialog.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "platform/QtUi.h"
#include "wordsearch/ShapeGridControl.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchGeneralPage.h"
#include "wordsearch/WordSearchShowPage.h"
#include "wordsearch/WordsPage.h"
#include "wordsearch/qt/WordSearchDesignDialogView.h"
#include "wordsearch/WordSearchKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// The main window with the word search dialogs shown for real.
class WordSearchDialogsWindow : public MainWindowFixture {
protected:
    WordSearchDialogsWindow()
    {
        // Real dialogs replace the scripted ui until the destructor restores it.
        model().setUi(&dialogs);
        // The directory the tests save their screenshots into.
        QDir().mkpath("screenshots");
    }
    ~WordSearchDialogsWindow() override { model().setUi(&ui); }

    WordSearch* insertWordSearch()
    {
        // Seeded before insertion, so the first grid and its letters are the same on every run.
        model().random().seed(5);
        auto* ws = dynamic_cast<WordSearch*>(insert(ID_INSERT_WORDSEARCH, 20, 20, 140, 140));
        // EXPECT rather than ASSERT, because this helper returns a value; callers assert on the
        // result.
        EXPECT_TRUE(ws);
        return ws;
    }

    // Keys as a person types them: into whatever has the focus now.
    // The widget with the focus, also while the platform has not yet made
    // the dialog the active window.
    static QWidget* focused()
    {
        // Falls back to the modal window's own focus child, or to the modal itself, while the
        // application reports no focus widget.
        if (QWidget* w = QApplication::focusWidget())
            return w;
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->focusWidget() ? modal->focusWidget() : modal;
    }
    static void type(const QString& text) { QTest::keyClicks(focused(), text); }
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(focused(), key, mods); }

    static void showPage(TreePropertyDialogView* view, const QString& caption)
    {
        const auto items = view->tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        // Clicks the item's rectangle, so the page changes the way a mouse user would change it.
        QTest::mouseClick(view->tree()->viewport(), Qt::LeftButton, {}, view->tree()->visualItemRect(items[0]).center());
        QTest::qWait(30);
    }

    static std::vector<std::string> texts(const WordSearch& ws)
    {
        std::vector<std::string> t;
        for (const PlacedWord& w : ws.words)
            t.push_back(w.text);
        return t;
    }

    // Each word spelled on the grid from its stored place.
    static void expectLaidOut(const WordSearch& ws)
    {
        for (const PlacedWord& w : ws.words) {
            // A word with no direction would repeat one cell, so its check stops there.
            ASSERT_TRUE(w.xdir != 0 || w.ydir != 0) << w.text;
            for (int k = 0; k < int(w.text.size()); ++k)
                EXPECT_EQ(ws.letters[w.x + k * w.xdir][w.y + k * w.ydir], char32_t(std::toupper(w.text[k])));
        }
    }

    QtUi dialogs{frame.get()};
};

TEST_F(WordSearchDialogsWindow, EnterOpensTheWordsAndTypedWordsAreAddedSortedAndSaved)
{
    WordSearch* ws = insertWordSearch();
    ASSERT_TRUE(ws);
    // The frame must be active so the Return below reaches the viewport.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    QString title;
    QStringList listed;
    // Starts true, so the check fails if the dialog never sets it.
    bool addEnabledWhenEmpty = true;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        title = view->windowTitle();
        auto* field = qobject_cast<QLineEdit*>(view->pageView(0)->control(WordsPage::kWordEdit));
        ASSERT_TRUE(field);
        // On the offscreen platform the first activation of a dialog does not
        // always reach the field the dialog chose; click into it as a person would.
        if (!QTest::qWaitFor([&] { return focused() == field; }, 500))
            QTest::mouseClick(field, Qt::LeftButton);
        // Read while the field is still empty.
        addEnabledWhenEmpty = view->pageView(0)->control(WordsPage::kAddButton)->isEnabled();
        // Word, Enter, word, Enter; the third through the Add button's mnemonic.
        type("ZEBRA");
        press(Qt::Key_Return);
        type("Apple");
        press(Qt::Key_Return);
        type("mango");
        // Alt+A presses Add through its mnemonic.
        press(Qt::Key_A, Qt::AltModifier);
        QTest::qWait(250); // a mnemonic presses its button after a short animation
        // A duplicate in another case is refused with a message box.
        whenModal<QMessageBox>([](QMessageBox* box) {
            EXPECT_EQ(box->text(), "That string is already used in the puzzle");
            box->accept();
        });
        type("APPLE");
        press(Qt::Key_Return);
        // The refused word stays in the field.
        EXPECT_EQ(field->text(), "APPLE");
        field->selectAll();
        // The field is cleared, so the Return that follows presses OK rather than Add.
        press(Qt::Key_Backspace);

        auto* list = qobject_cast<QListWidget*>(view->pageView(0)->control(WordsPage::kList));
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        view->grab().save("screenshots/WordSearchEdit-Words.png");
        // Enter in the empty field presses OK.
        press(Qt::Key_Return);
    });
    // Return on the viewport opens the Words dialog of the inserted item.
    QTest::keyClick(viewport(), Qt::Key_Return);

    EXPECT_EQ(title, "Edit Wordsearch");
    EXPECT_FALSE(addEnabledWhenEmpty);
    // The list is sorted regardless of case, while each word keeps its own case.
    EXPECT_EQ(listed, (QStringList{"Apple", "mango", "ZEBRA"}));
    EXPECT_EQ(texts(*ws), (std::vector<std::string>{"Apple", "mango", "ZEBRA"}));
    expectLaidOut(*ws);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Edit");
    // Copied, so the reopened document can be compared with the same placements.
    const std::vector<PlacedWord> placed = ws->words;

    const QString path = dir.filePath("words.zvd");
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_TRUE(frame->openDocument(path));
    auto* reopened = dynamic_cast<WordSearch*>(model().itemAt(0));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(texts(*reopened), (std::vector<std::string>{"Apple", "mango", "ZEBRA"}));
    // Saving and reopening keeps each word's position and direction instead of laying the words
    // out again.
    EXPECT_EQ(reopened->words, placed);
    expectLaidOut(*reopened);
}

TEST_F(WordSearchDialogsWindow, RemoveFollowsTheSelectionAndAPastedListIsOneWordALine)
{
    WordSearch* ws = insertWordSearch();
    ASSERT_TRUE(ws);
    ws->words = {{"APPLE"}, {"FIG"}, {"PEAR"}};
    // Lays out the three words, so the later checks start from a filled grid.
    ws->recalc();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    // Splits into "plum", an empty line, "lime" and "apple". The empty line adds nothing, and
    // "apple" repeats APPLE.
    QApplication::clipboard()->setText("plum\n\nlime\r\napple\n");

    QStringList afterTab, listed;
    bool removeEnabledAfterTab = true;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        auto* field = qobject_cast<QLineEdit*>(view->pageView(0)->control(WordsPage::kWordEdit));
        auto* list = qobject_cast<QListWidget*>(view->pageView(0)->control(WordsPage::kList));
        ASSERT_TRUE(field && list);
        if (!QTest::qWaitFor([&] { return focused() == field; }, 500))
            QTest::mouseClick(field, Qt::LeftButton);
        // Tab into the list makes a row current without selecting it: Remove
        // has nothing to act on.
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), list);
        // Read while the list has a current row but no selection.
        removeEnabledAfterTab = view->pageView(0)->control(WordsPage::kRemoveButton)->isEnabled();
        // Alt+R is pressed here to show that Remove does nothing without a selection.
        press(Qt::Key_R, Qt::AltModifier);
        QTest::qWait(250);
        for (int i = 0; i < list->count(); ++i)
            afterTab << list->item(i)->text();
        // Down selects FIG, which Remove then takes out.
        list->setFocus();
        // Down selects the row after APPLE, which is FIG.
        press(Qt::Key_Down);
        press(Qt::Key_R, Qt::AltModifier);
        QTest::qWait(250);

        // A pasted list: one word a line, the one already listed refused.
        QTest::mouseClick(field, Qt::LeftButton);
        // Armed for the refusal of "apple" while the pasted lines are added.
        whenModal<QMessageBox>([](QMessageBox* box) {
            EXPECT_EQ(box->text(), "That string is already used in the puzzle");
            box->accept();
        });
        press(Qt::Key_V, Qt::ControlModifier);
        press(Qt::Key_Return);
        QTest::qWait(50);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // The pasted words before it are added, and the refused one is left in the field.
        EXPECT_EQ(field->text(), "apple") << "the word refused stays in the field";
        field->selectAll();
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
    });
    QTest::keyClick(viewport(), Qt::Key_Return);

    EXPECT_FALSE(removeEnabledAfterTab);
    EXPECT_EQ(afterTab, (QStringList{"APPLE", "FIG", "PEAR"}));
    // FIG is gone and lime and plum are added, in case-insensitive order.
    EXPECT_EQ(listed, (QStringList{"APPLE", "lime", "PEAR", "plum"}));
    EXPECT_EQ(texts(*ws), (std::vector<std::string>{"APPLE", "lime", "PEAR", "plum"}));
    expectLaidOut(*ws);
}

TEST_F(WordSearchDialogsWindow, PropertiesMakeAHardFifteenGridAndShowTheStruckSolution)
{
    WordSearch* ws = insertWordSearch();
    ASSERT_TRUE(ws);
    // The words are set without a recalc; the properties change lays them out.
    ws->words = {{"OTTER"}, {"BADGER"}, {"FERRET"}, {"STOAT"}, {"MARTEN"}, {"WEASEL"}};
    // Child 1 must be the solution, or the cast and the ASSERT stop the test.
    auto* solution = dynamic_cast<WordSearchAnswer*>(ws->getChild(1));
    ASSERT_TRUE(solution);
    EXPECT_FALSE(solution->isShown());
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        EXPECT_EQ(view->windowTitle(), "Wordsearch Properties");
        showPage(view, "General");
        QTest::qWait(30);
        // Showing the General page puts the focus on the width field.
        EXPECT_EQ(QApplication::focusWidget(), view->pageView(2)->control(WordSearchGeneralPage::kWidthEdit));
        type("15");
        press(Qt::Key_Tab);
        type("15");
        auto* hard = qobject_cast<QRadioButton*>(view->pageView(2)->control(WordSearchGeneralPage::kHard));
        ASSERT_TRUE(hard);
        // Clicks near the button's left edge, where its indicator is drawn.
        QTest::mouseClick(hard, Qt::LeftButton, {}, QPoint(6, hard->height() / 2));
        view->grab().save("screenshots/WordSearchProperties-General.png");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(view->pageView(2)->control(WordSearchGeneralPage::kHard))->isChecked());

        showPage(view, "Show");
        // On the Show page (page 1), Alt+S ticks the solution box.
        press(Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250);
        EXPECT_TRUE(qobject_cast<QCheckBox*>(view->pageView(1)->control(WordSearchShowPage::kSolution))->isChecked());
        press(Qt::Key_Return);
    });
    // Ctrl+Return opens Properties rather than the Words dialog that plain Return opens.
    QTest::keyClick(viewport(), Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(ws->charWidth(), 15);
    EXPECT_EQ(ws->charHeight(), 15);
    EXPECT_EQ(ws->difficulty, Hard);
    EXPECT_TRUE(solution->isShown());
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Edit Properties");
    expectLaidOut(*ws);
    // Lets the viewport repaint before it is grabbed.
    QTest::qWait(20);

    // Between two letters of a word only its stroke can darken the solution:
    // letters stay inside their cells and the cell lines are hidden.
    const QImage image = viewport()->grab().toImage();
    const LengthRect r = solution->getRect();
    const float g = 0.5f;
    // The 0.5 mm margin is taken from the rectangle before it is split into 15 cells per side.
    const float w = (r.right.millimetres - r.left.millimetres - g) / 15, h = (r.bottom.millimetres - r.top.millimetres - g) / 15;
    int dark = 0, probes = 0;
    for (const PlacedWord& word : ws->words)
        for (int k = 0; k + 1 < int(word.text.size()); ++k) {
            // The probe sits where cell k meets the next cell of the word. With xdir 1 it lies on
            // the right edge of column x+k; with xdir 0 it lies at the column's centre.
            const float x = r.left.millimetres + g / 2 + (word.x + k * word.xdir + 0.5f + 0.5f * word.xdir) * w;
            const float y = r.top.millimetres + g / 2 + (word.y + k * word.ydir + 0.5f + 0.5f * word.ydir) * h;
            ++probes;
            // The thin stroke may fall a pixel beside the rounded probe.
            const QPoint c = at(x, y);
            int darkest = 255;
            // The darkest pixel of a 3×3 patch around the probe is taken.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    darkest = std::min(darkest, qGray(image.pixel(c + QPoint(dx, dy))));
            dark += darkest < 128;
        }
    // Every probe, not most of them, has to find the stroke.
    EXPECT_EQ(dark, probes);
    image.save("screenshots/WordSearchSolutionShown.png");

    // The solution is an item like any other: a click selects it.
    click(at((r.left.millimetres + r.right.millimetres) / 2, r.top.millimetres + 1));
    EXPECT_EQ(model().selectedItem(), solution);
}

TEST_F(WordSearchDialogsWindow, AHiddenMessageTypedOnTheGeneralPageFillsTheFreeSquares)
{
    WordSearch* ws = insertWordSearch();
    ASSERT_TRUE(ws);
    ws->words = {{"OTTER"}, {"BADGER"}};
    const int id = ws->getId();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        showPage(view, "General");
        // Alt+S here reaches the message field on the General page. It is the same key that ticks
        // the solution box on the Show page.
        press(Qt::Key_S, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), view->pageView(2)->control(WordSearchGeneralPage::kMessageEdit));
        type("Well done!");
        view->grab().save("screenshots/WordSearchProperties-HiddenMessage.png");
        press(Qt::Key_Return);
    });
    QTest::keyClick(viewport(), Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(ws->message, "Well done!");
    std::u32string read;
    // Reads the letters of the cells that no word uses, in the order freeSquares() lists them.
    for (const auto& [x, y] : ws->freeSquares())
        read.push_back(ws->letters[x][y]);
    // The space and "!" do not appear, and the letters are upper case.
    EXPECT_EQ(read.substr(0, 8), U"WELLDONE");
    expectLaidOut(*ws);

    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Edit Properties");
    frame->executeCommand(ID_EDIT_UNDO);
    // The item is looked up again by its id after the undo.
    ws = dynamic_cast<WordSearch*>(model().findItemById(id));
    ASSERT_TRUE(ws);
    EXPECT_TRUE(ws->message.empty());
}

TEST_F(WordSearchDialogsWindow, DesignTogglesTheReleasedCellAndCommitsAnUndoStep)
{
    WordSearch* ws = insertWordSearch();
    ASSERT_TRUE(ws);
    // Kept to show that the design change leaves the letters alone.
    const auto letters = ws->letters;

    whenModal<WordSearchDesignDialogView>([](WordSearchDesignDialogView* view) {
        EXPECT_EQ(view->windowTitle(), "Design Word Search Puzzle");
        ShapeGridWidget* grid = view->grid();
        // One tenth of the grid's shorter side, taken as one cell's size. For a 300×280 grid, d =
        // 28, so the press lands at (14,14) in cell (0,0) and the release at (98,70) in cell
        // (3,2).
        const int d = std::min(grid->width(), grid->height()) / 10;
        // Pressed over (0, 0), released over (3, 2): only (3, 2) leaves the shape.
        QTest::mousePress(grid, Qt::LeftButton, {}, QPoint(d / 2, d / 2));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(3 * d + d / 2, 2 * d + d / 2));
        // A right-click in the last cell, (9,9), takes it out as well.
        QTest::mouseClick(grid, Qt::RightButton, {}, QPoint(9 * d + 1, 9 * d + 1));
        view->grab().save("screenshots/WordSearchDesign.png");
        view->okButton()->click();
    });
    frame->executeCommand(ID_ITEM_DESIGN);

    EXPECT_FALSE(ws->inPuzzle[3][2]);
    EXPECT_FALSE(ws->inPuzzle[9][9]);
    EXPECT_TRUE(ws->inPuzzle[0][0]);
    EXPECT_EQ(ws->letters, letters); // no new layout until Recalc
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Design");

    // Clear puts every cell back; Cancel throws that away.
    whenModal<WordSearchDesignDialogView>([](WordSearchDesignDialogView* view) {
        view->clearButton()->click();
        // Cancel discards the Clear, so the checks below still see (3,2) out of the shape.
        view->cancelButton()->click();
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_FALSE(ws->inPuzzle[3][2]);
    // The undo label is still the earlier Design step.
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Design");

    // Recalc records its own undo step.
    frame->executeCommand(ID_ITEM_RECALC);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Recalc");
}

} // namespace

// Rows of the word list hold accents above capitals whole: each row shows as
// many lines of ink as the word drawn on its own.
TEST(WordsPageView, RowsShowAccentsAboveCapitalsWhole)
{
    TreePropertyDialog dialog;
    WordsPage words;
    words.words = {{"ÉCLIPSE"}, {"ÅNGSTRÖM"}, {"ÊTRE"}};
    dialog.setTitle("Edit Wordsearch");
    dialog.addPage(words, "Words");
    // The view is built straight from the dialog and its page, without the main window.
    TreePropertyDialogView view(dialog);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* list = qobject_cast<QListWidget*>(view.pageView(0)->control(WordsPage::kList));
    ASSERT_TRUE(list);
    // No row may be drawn highlighted, because a highlight would darken whole rows.
    list->clearSelection();
    QDir().mkpath("screenshots");
    view.grab().save("screenshots/WordSearchEdit-Accents.png");

    // Counts every inked row rather than bands, with a lighter threshold of 160, so the thin
    // strokes of accents count.
    const auto inkRows = [](const QImage& image, const QRect& area) {
        int rows = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            bool ink = false;
            for (int x = area.left(); x <= area.right() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 160;
            rows += ink ? 1 : 0;
        }
        return rows;
    };
    const QImage shown = list->viewport()->grab().toImage();
    for (int i = 0; i < list->count(); ++i) {
        const QString word = list->item(i)->text();
        // A 200-pixel canvas with its baseline at y = 100 leaves room above for accents and below
        // for descenders.
        QImage alone(shown.width(), 200, QImage::Format_RGB32);
        alone.fill(Qt::white);
        QPainter painter(&alone);
        painter.setFont(list->font());
        painter.setPen(Qt::black);
        painter.drawText(10, 100, word);
        painter.end();
        // A row that clips an accent shows fewer inked rows than the same word drawn alone.
        EXPECT_EQ(inkRows(shown, list->visualItemRect(list->item(i))), inkRows(alone, alone.rect()))
            << word.toStdString();
    }
}
