#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <random>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFill.h"
#include "crossword/CrosswordShowPage.h"
#include "crossword/EditClueDialog.h"
#include "crossword/WordListFiles.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordDesignGridWidget.h"
#include "crossword/qt/EditClueDialogView.h"
#include "dialogs/qt/PageView.h"
#include "foundation/Utf8.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "platform/QtUi.h"
#include "settings/Preferences.h"
#include "support/CrosswordGridText.h"
#include "wizard/CrosswordPatterns.h"
#include "crossword/CrosswordKind.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

void saveScreenshot(QWidget* w, const char* name)
{
    QDir().mkpath("screenshots");
    w->grab().save(QString("screenshots/%1.png").arg(name));
}

// The middle of square (x, y) of a design grid widget.
QPoint square(CrosswordDesignGridWidget* grid, int columns, int rows, int x, int y)
{
    const int d = std::min(grid->width() / columns, grid->height() / rows);
    return QPoint(x * d + d / 2, y * d + d / 2);
}

void dragOn(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
{
    QTest::mousePress(w, Qt::LeftButton, mods, from);
    QTest::mouseMove(w, (from + to) / 2);
    QTest::mouseMove(w, to);
    QTest::mouseRelease(w, Qt::LeftButton, mods, to);
}

// Types into the focused widget of the dialog, as a person would.
void type(QWidget* dialog, const QString& text) { QTest::keyClicks(dialog->focusWidget(), text); }

// Alt and a label's underlined letter. A button's mnemonic clicks it only
// after showing it pressed for a moment, so the wait.
void mnemonic(QWidget* dialog, Qt::Key letter)
{
    QTest::keyClick(dialog->focusWidget(), letter, Qt::AltModifier);
    QTest::qWait(150);
}

// The fill's progress window, while it is on screen.
QProgressDialog* shownProgress(QWidget* dialog)
{
    for (QProgressDialog* p : dialog->findChildren<QProgressDialog*>())
        if (p->isVisible())
            return p;
    return nullptr;
}

// Back in the dialog once a window over it has closed; the offscreen platform
// leaves giving it back the focus to whoever asks, as a window manager would.
void backTo(QWidget* dialog)
{
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), dialog, 5000);
    dialog->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActiveWindow(), 5000);
}

class CrosswordAuthoringWindow : public MainWindowFixture {
protected:
    CrosswordAuthoringWindow() { model().setUi(&dialogs); }
    ~CrosswordAuthoringWindow() override { model().setUi(&ui); }

    // A crossword of this pattern on the page, selected, with fills from this list.
    XWord* crosswordFillingFrom(const CrosswordModel& pattern, const std::string& words)
    {
        const QString path = dir.filePath("words.txt");
        std::ofstream(path.toStdString()) << words;
        Preferences::instance().setFillWordList(path.toStdString());
        auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 110, 110));
        if (xw) {
            xw->model = pattern;
            xw->updateClueLists();
        }
        return xw;
    }

    // Dark pixels of the window inside document rectangle (left, top, right, bottom).
    int darkPixels(float left, float top, float right, float bottom)
    {
        const QImage image = viewport()->grab().toImage();
        const QRect area = QRect(at(left, top), at(right, bottom)).normalized().intersected(image.rect());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    }

    QtUi dialogs{frame.get()};
};

TEST_F(CrosswordAuthoringWindow, DesignAWordGiveItAClueAndShowTheSolution)
{
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90));
    ASSERT_TRUE(xw);
    auto* across = dynamic_cast<XWordClue*>(xw->getChild(0));
    ASSERT_TRUE(across);

    QString editTitle, refusal;
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        EXPECT_EQ(view->windowTitle(), "Design Crossword Puzzle");
        CrosswordDesignGridWidget* grid = view->gridWidget();
        EXPECT_EQ(view->focusWidget(), grid);
        mnemonic(view, Qt::Key_L); // C&lear
        // A new across word: three squares dragged to the right on row 1.
        dragOn(grid, square(grid, 7, 7, 1, 1), square(grid, 7, 7, 3, 1));
        // Shift starts a down word on the same first square.
        dragOn(grid, square(grid, 7, 7, 1, 1), square(grid, 7, 7, 1, 3), Qt::ShiftModifier);
        QTest::mouseClick(grid, Qt::LeftButton, {}, square(grid, 7, 7, 2, 1)); // selects the across word

        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            editTitle = edit->windowTitle();
            EXPECT_EQ(edit->focusWidget(), edit->clueEdit());
            type(edit, "Feline");
            mnemonic(edit, Qt::Key_A); // &Answer
            type(edit, "CATS");
            whenModal<QMessageBox>([&](QMessageBox* box) {
                refusal = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
            QTest::keyClick(edit->focusWidget(), Qt::Key_Return); // refused: stays open
            EXPECT_TRUE(edit->isVisible());
            EXPECT_EQ(edit->focusWidget(), edit->answerEdit());
            type(edit, "CAT");
            QTest::keyClick(edit->focusWidget(), Qt::Key_Return);
        });
        mnemonic(view, Qt::Key_E); // &Edit
        QTest::keyClick(grid, Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_DESIGN);

    EXPECT_EQ(editTitle, "Edit Clue 1 Across, 3 Letters");
    EXPECT_EQ(refusal, "Your answer has the wrong number of letters");
    ASSERT_EQ(xw->model.words.size(), 2u);
    EXPECT_EQ(xw->model.words[0], (CrosswordWord{"Feline", "CAT", 1, 1, 3, false, 1}));
    EXPECT_EQ(xw->model.words[1], (CrosswordWord{"", "", 1, 1, 3, true, 1}));
    EXPECT_EQ(across->listText(), "Across\n\r1. Feline (3)");
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Design");
    // Save and reopen keep the design.
    const QString path = dir.filePath("designed.zvd");
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_TRUE(frame->openDocument(path));
    xw = nullptr;
    int index = 0;
    for (; index < model().itemCount() && !xw; ++index)
        xw = dynamic_cast<XWord*>(model().itemAt(index));
    ASSERT_TRUE(xw);
    ASSERT_EQ(xw->model.words.size(), 2u);
    EXPECT_EQ(xw->model.words[0].answer, "CAT");
    EXPECT_EQ(dynamic_cast<XWordClue*>(xw->getChild(0))->listText(), "Across\n\r1. Feline (3)");

    // Properties: the Show page brings the answer grid up, letters and all.
    auto* answers = dynamic_cast<XWordAnswer*>(xw->getChild(2));
    ASSERT_TRUE(answers);
    ASSERT_FALSE(answers->isShown());
    model().selectOnly(index - 1);
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        const auto items = view->tree()->findItems("Show", Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        view->tree()->setCurrentItem(items[0]);
        QTest::qWait(20);
        auto* solutionBox = qobject_cast<QCheckBox*>(view->pageView(1)->control(CrosswordShowPage::kSolutionCheck));
        ASSERT_TRUE(solutionBox);
        mnemonic(view, Qt::Key_S); // Show &Solution
        EXPECT_TRUE(solutionBox->isChecked());
        QTest::keyClick(view->focusWidget(), Qt::Key_Return);
    });
    frame->executeCommand(ID_ITEM_PROPERTIES);
    EXPECT_TRUE(answers->isShown());
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Edit Properties");

    // The answer grid shows "C" in square (1,1), the puzzle leaves it empty.
    const auto inCell = [](const LengthRect& r, int x, int y, float& l, float& t) {
        l = r.left.millimetres + (r.right.millimetres - r.left.millimetres) * (float(x) + 0.25f) / 7;
        t = r.top.millimetres + (r.bottom.millimetres - r.top.millimetres) * (float(y) + 0.3f) / 7;
    };
    float l, t;
    const LengthRect a = answers->getRect();
    const float cell = (a.right.millimetres - a.left.millimetres) / 7;
    inCell(a, 1, 1, l, t);
    EXPECT_GT(darkPixels(l, t, l + cell / 2, t + cell / 2), 10);
    inCell(xw->getRect(), 1, 1, l, t);
    EXPECT_EQ(darkPixels(l, t, l + cell / 2, t + cell / 2), 0);
    saveScreenshot(frame.get(), "CrosswordWindow-Solution");
}

TEST_F(CrosswordAuthoringWindow, CluesPageEditsALineInPlaceAndCancelKeepsTheCrossword)
{
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90));
    ASSERT_TRUE(xw);
    const auto words = xw->model.words;

    QString line;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        EXPECT_EQ(view->windowTitle(), "Edit Crossword");
        auto* list = qobject_cast<QListWidget*>(view->pageView(0)->control(ClueListPage::kList));
        auto* edit = qobject_cast<QPushButton*>(view->pageView(0)->control(ClueListPage::kEditButton));
        ASSERT_TRUE(list && edit);
        EXPECT_EQ(view->focusWidget(), list);
        EXPECT_FALSE(edit->isEnabled());
        QTest::keyClick(list, Qt::Key_Home);
        QTest::keyClick(list, Qt::Key_Down); // "5 Across"
        EXPECT_TRUE(edit->isEnabled());
        whenModal<EditClueDialogView>([&](EditClueDialogView* clue) {
            type(clue, QString::fromUtf8("Stroll"));
            QTest::keyClick(clue->focusWidget(), Qt::Key_Tab); // to the answer
            type(clue, "AMBLES");
            saveScreenshot(clue, "EditClueDialog");
            QTest::keyClick(clue->focusWidget(), Qt::Key_Return);
        });
        edit->click();
        line = list->item(1)->text();
        saveScreenshot(view, "CrosswordCluesPage");
        QTest::keyClick(view->focusWidget(), Qt::Key_Escape); // does not close
        EXPECT_TRUE(view->isVisible());
        view->cancelButton()->click();
    });
    // A double click on the across clue list edits its crossword.
    const LengthRect listRect = xw->getChild(0)->getRect();
    QTest::mouseDClick(viewport(), Qt::LeftButton, {},
                       at((listRect.left.millimetres + listRect.right.millimetres) / 2,
                          (listRect.top.millimetres + listRect.bottom.millimetres) / 2));
    EXPECT_EQ(line, "5 Across Stroll (6) = AMBLES");
    EXPECT_EQ(xw->model.words, words);
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Add Item");
}

// A design with a clash, as the designer paints it.
TEST_F(CrosswordAuthoringWindow, FillTheWizardPatternCancelItThenKeepItAsOneDesignStep)
{
    const char* dictionary = "/usr/share/dict/american-english";
    if (!QFile::exists(dictionary))
        GTEST_SKIP() << dictionary << " is not installed";
    Preferences::instance().setFillWordList(dictionary);
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 110, 110));
    ASSERT_TRUE(xw);
    applyCrosswordPattern(xw->model, 9, mediumCrosswordPattern());
    xw->updateClueLists();
    // Saved and opened again, the pattern is where undo starts.
    const QString path = dir.filePath("pattern.zvd");
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    ASSERT_TRUE(frame->openDocument(path));
    xw = nullptr;
    for (int i = 0; i < model().itemCount() && !xw; ++i)
        xw = dynamic_cast<XWord*>(model().itemAt(i));
    ASSERT_TRUE(xw);
    const std::vector<CrosswordWord> pattern = xw->model.words;
    const auto everySlotHasAWord = [](const std::vector<CrosswordWord>& words) {
        return std::all_of(words.begin(), words.end(),
                           [](const CrosswordWord& w) { return int(w.answer.size()) == w.length; });
    };

    // Fill, then Cancel: the pattern comes back empty.
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        mnemonic(view, Qt::Key_F); // &Fill
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 20000);
        const auto& filled = view->designDialog().grid.model.words;
        EXPECT_TRUE(everySlotHasAWord(filled));
        EXPECT_TRUE(view->qualityLabel()->text().startsWith("Average score ")) << view->qualityLabel()->text().toStdString();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view));
        saveScreenshot(view, "CrosswordDesign-Filled");
        QTest::mouseClick(view->cancelButton(), Qt::LeftButton);
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_EQ(xw->model.words, pattern);

    // Fill, Fill Again, OK: the crossword and its clue lists have the second fill, undone in one step.
    std::vector<CrosswordWord> kept;
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        QTest::mouseClick(view->fillButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 20000);
        mnemonic(view, Qt::Key_A); // Fill &Again
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 20000);
        kept = view->designDialog().grid.model.words;
        EXPECT_EQ(view->focusWidget(), view->gridWidget());
        QTest::keyClick(view->focusWidget(), Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_TRUE(everySlotHasAWord(xw->model.words));
    EXPECT_EQ(xw->model.words, kept);
    std::size_t listed = 0;
    for (int child : {0, 1}) {
        auto* list = dynamic_cast<XWordClue*>(xw->getChild(child));
        ASSERT_TRUE(list);
        EXPECT_TRUE(everySlotHasAWord(list->words));
        listed += list->words.size();
    }
    EXPECT_EQ(listed, pattern.size());
    EXPECT_EQ(actionText(ID_EDIT_UNDO), "Undo Design");
    frame->executeCommand(ID_EDIT_UNDO);
    // Undo puts back the crossword as it was, as an item of its own.
    XWord* undone = nullptr;
    for (int i = 0; i < model().itemCount() && !undone; ++i)
        undone = dynamic_cast<XWord*>(model().itemAt(i));
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->model.words, pattern);
}

// With every answer given, Fill and Fill Again say there is nothing to fill,
// and that is all: no progress window comes up over the message, whose OK answers.
TEST_F(CrosswordAuthoringWindow, FillWithNothingToFillSaysSoAndNoProgressComesUp)
{
    CrosswordModel pattern = crosswordFromGridText("...\n#.#\n...\n");
    for (CrosswordWord& w : pattern.words)
        w.answer = w.number == 1 ? "CAT" : w.number == 2 ? "APE" : "HEN";
    XWord* xw = crosswordFillingFrom(pattern, "cat\nape\nhen\nten\n");
    ASSERT_TRUE(xw);

    std::vector<QString> told;
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        for (const Qt::Key key : {Qt::Key_F, Qt::Key_A}) { // &Fill, Fill &Again
            whenModal<QMessageBox>([&](QMessageBox* box) {
                // A person reads it for a while: longer than any progress window waits to come up.
                QTest::qWait(key == Qt::Key_F ? 4500 : 700);
                EXPECT_EQ(shownProgress(view), nullptr);
                EXPECT_TRUE(view->findChildren<QProgressDialog*>().isEmpty()) << "none left to come up later";
                told.push_back(box->text());
                QTest::keyClick(box, Qt::Key_Return);
            });
            mnemonic(view, key);
            QTRY_VERIFY_WITH_TIMEOUT(told.size() == (key == Qt::Key_F ? 1u : 2u) && !view->filling(), 20000);
            backTo(view);
            EXPECT_EQ(shownProgress(view), nullptr);
        }
        view->cancelButton()->click();
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_EQ(told, std::vector<QString>(2, "Nothing to fill: every word already has its answer"));
    EXPECT_EQ(xw->model.words, pattern.words);
}

// A long search shows its progress once it has run half a second; its Cancel
// stops the search, the window goes, and the grid is as it was.
TEST_F(CrosswordAuthoringWindow, ALongFillShowsItsProgressAfterHalfASecondAndCancelStopsIt)
{
    // Random words over three thousand letters: few agree at any crossing, so the search runs on.
    std::mt19937 random(7);
    std::string words;
    for (int i = 0; i < 20000; ++i) {
        for (int k = 0; k < 7; ++k)
            words += QString(QChar(char16_t(0x4E00 + random() % 3000))).toStdString();
        words += '\n';
    }
    const CrosswordModel pattern = crosswordFromGridText(".......\n.......\n.......\n.......\n.......\n.......\n.......\n");
    XWord* xw = crosswordFillingFrom(pattern, words);
    ASSERT_TRUE(xw);

    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        QElapsedTimer clock;
        QTest::mouseClick(view->fillButton(), Qt::LeftButton);
        clock.start();
        ASSERT_TRUE(view->filling());
        QTRY_VERIFY_WITH_TIMEOUT(shownProgress(view), 3000);
        EXPECT_GE(clock.elapsed(), 450);
        EXPECT_TRUE(view->filling());
        QProgressDialog* progress = shownProgress(view);
        EXPECT_EQ(progress->labelText(), "Filling the crossword...");
        // No time limit here: it searches on, saying for how long.
        QTRY_VERIFY_WITH_TIMEOUT(progress->labelText().startsWith("Filling the crossword: "), 3000);
        EXPECT_TRUE(progress->labelText().endsWith(" s so far...")) << progress->labelText().toStdString();
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_TRUE(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 10000);
        EXPECT_EQ(shownProgress(view), nullptr);
        EXPECT_EQ(view->designDialog().grid.model.words, pattern.words);
        EXPECT_EQ(QApplication::activeModalWidget(), view) << "a cancelled fill says nothing";
        view->cancelButton()->click();
    });
    frame->executeCommand(ID_ITEM_DESIGN);
}

// Fill, type an answer over a filled word, then Clear Fill keeps only that
// one and Fill Again fills around it. Typed answers that clash show red, and
// OK asks: No keeps designing, Yes takes the design.
TEST_F(CrosswordAuthoringWindow, ClearFillKeepsTheTypedAnswerAndOkAsksAboutClashes)
{
    const CrosswordModel pattern = crosswordFromGridText("...\n#.#\n...\n");
    XWord* xw = crosswordFillingFrom(pattern, "cat\ncot\ncut\nape\nope\nhen\nbee\nten\nfee\ntea\npea\n");
    ASSERT_TRUE(xw);
    const auto answersOf = [](const CrosswordModel& m) {
        std::vector<std::string> out;
        for (const CrosswordWord& w : m.words)
            out.push_back(w.answer);
        return out;
    };

    std::vector<QString> questions;
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        CrosswordDesignGridWidget* grid = view->gridWidget();
        const CrosswordModel& m = view->designDialog().grid.model;
        mnemonic(view, Qt::Key_F); // &Fill
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 20000);
        ASSERT_EQ(m.words[1].answer.size(), 3u);

        // 3 Across, on the bottom row, typed over.
        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            mnemonic(edit, Qt::Key_A); // &Answer
            edit->answerEdit()->selectAll();
            type(edit, "ZEN");
            QTest::keyClick(edit->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseDClick(grid, Qt::LeftButton, {}, square(grid, 3, 3, 0, 2));
        backTo(view);

        mnemonic(view, Qt::Key_R); // Clea&r Fill
        EXPECT_EQ(answersOf(m), (std::vector<std::string>{"", "ZEN", ""})) << "1 Across, 3 Across, 2 Down";
        mnemonic(view, Qt::Key_A); // Fill &Again
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 20000);
        EXPECT_EQ(m.words[1].answer, "ZEN");
        EXPECT_EQ(m.words[2].answer.substr(2), "E") << "2 Down ends on ZEN's E";

        // 2 Down typed so that it clashes with 1 Across.
        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            mnemonic(edit, Qt::Key_A);
            edit->answerEdit()->selectAll();
            type(edit, "XYE");
            QTest::keyClick(edit->focusWidget(), Qt::Key_Return);
        });
        QTest::mouseDClick(grid, Qt::LeftButton, {}, square(grid, 3, 3, 1, 1));
        backTo(view);
        EXPECT_EQ(view->designDialog().grid.look(1, 0), CrosswordDesignGrid::Look::Clash);

        for (const Qt::Key answer : {Qt::Key_N, Qt::Key_Y}) {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                questions.push_back(box->text());
                QTest::keyClick(box, answer);
            });
            QTest::keyClick(view->focusWidget(), Qt::Key_Return); // OK
            QTRY_VERIFY_WITH_TIMEOUT(questions.size() == (answer == Qt::Key_N ? 1u : 2u), 20000);
            if (answer == Qt::Key_N) {
                backTo(view);
                EXPECT_TRUE(view->isVisible()) << "No keeps the design open";
            }
        }
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[0].startsWith("Crossing answers put different letters in column 2, row 1 (1 Across, 2 Down)."))
        << questions[0].toStdString();
    EXPECT_EQ(xw->model.words[2].answer, "XYE");
    EXPECT_EQ(xw->model.words[1].answer, "ZEN");
    EXPECT_TRUE(xw->model.words[0].filled);
    EXPECT_FALSE(xw->model.words[1].filled || xw->model.words[2].filled);
}

TEST(CrosswordDesignView, PaintsClashesLettersNumbersAndTheSelection)
{
    RecordingUi ui;
    CrosswordModel model;
    model.words[0].answer = "ABCD";
    model.words[6].answer = "XYZXYZ"; // down 2 crosses across 1 at (2,0)
    model.inPuzzle[5][0] = false;
    model.recompute();
    CrosswordDesignDialog dialog(model, ui);
    CrosswordDesignDialogView view(dialog);
    view.resize(640, 460);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CrosswordDesignGridWidget* grid = view.gridWidget();
    QTest::mouseClick(grid, Qt::LeftButton, {}, square(grid, 7, 7, 1, 0));
    EXPECT_EQ(dialog.grid.selectedWord, 0);
    const QImage image = grid->grab().toImage();
    saveScreenshot(&view, "CrosswordDesign-Clash");

    const int d = std::min(grid->width(), grid->height()) / 7;
    EXPECT_EQ(dialog.grid.cellSize(), d);
    const auto colourAt = [&](int x, int y, int fx, int fy) {
        return image.pixelColor(int(grid->devicePixelRatioF() * (x * d + d * fx / 8)),
                                int(grid->devicePixelRatioF() * (y * d + d * fy / 8)));
    };
    EXPECT_EQ(colourAt(2, 0, 7, 7), QColor(255, 64, 64));  // the clash
    EXPECT_EQ(colourAt(4, 0, 4, 4), QColor(Qt::black));     // a block
    EXPECT_EQ(colourAt(5, 0, 4, 4), QColor(128, 128, 128)); // out of the shape
    EXPECT_EQ(colourAt(4, 3, 7, 7), QColor(Qt::white));     // a letter square without a letter
    view.reject();
}

// A daily 15 x 15 made by its blocks as a constructor would: Blocks and the
// 15 x 15 preset by their mnemonics, the first block by the mouse, the others
// by the arrows and Space with the half-turn symmetry placing each partner;
// then Fill, OK and Save.
TEST_F(CrosswordAuthoringWindow, DrawA15By15ByItsBlocksFillItAndSave)
{
    const char* dictionary = "/usr/share/dict/american-english";
    if (!QFile::exists(dictionary))
        GTEST_SKIP() << dictionary << " is not installed";
    Preferences::instance().setFillWordList(dictionary);
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 140, 140));
    ASSERT_TRUE(xw);
    CrosswordModel wanted;
    applyCrosswordRows(wanted, dailyCrosswordRows());
    const auto blocksOf = [](const CrosswordModel& m) {
        std::vector<std::string> rows;
        for (int y = 0; y < m.rows(); ++y) {
            std::string row;
            for (int x = 0; x < m.columns(); ++x)
                row += m.inWord[x][y] ? '.' : '#';
            rows.push_back(row);
        }
        return rows;
    };
    // Each block of the top half, and of the middle row's left half and centre, once.
    std::vector<QPoint> blocks;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (!wanted.inWord[x][y] && y * 15 + x <= (14 - y) * 15 + (14 - x))
                blocks.push_back({x, y});

    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        CrosswordDesignGridWidget* grid = view->gridWidget();
        mnemonic(view, Qt::Key_B); // &Blocks
        mnemonic(view, Qt::Key_5); // 1&5 x 15
        const CrosswordDesignGrid& design = view->designDialog().grid;
        EXPECT_TRUE(design.blockMode());
        EXPECT_EQ(design.model.columns(), 15);
        EXPECT_EQ(design.model.words.size(), 30u) << "a fresh grid, every square open";
        EXPECT_EQ(view->focusWidget(), grid);
        QTest::mouseClick(grid, Qt::LeftButton, {}, square(grid, 15, 15, blocks[0].x(), blocks[0].y()));
        QPoint at = blocks[0];
        for (std::size_t i = 1; i < blocks.size(); ++i) {
            for (; at.x() < blocks[i].x(); at.rx()++)
                QTest::keyClick(grid, Qt::Key_Right);
            for (; at.x() > blocks[i].x(); at.rx()--)
                QTest::keyClick(grid, Qt::Key_Left);
            for (; at.y() < blocks[i].y(); at.ry()++)
                QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Space);
        }
        EXPECT_EQ(blocksOf(design.model), blocksOf(wanted));
        EXPECT_EQ(design.model.words.size(), wanted.words.size());
        saveScreenshot(view, "CrosswordDesign-Blocks");

        mnemonic(view, Qt::Key_F); // &Fill
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 60000);
        for (const CrosswordWord& w : design.model.words)
            EXPECT_EQ(characterCount(w.answer), w.length) << w.number << (w.down ? " Down" : " Across");
        saveScreenshot(view, "CrosswordDesign-BlocksFilled");
        QTest::keyClick(view->focusWidget(), Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    ASSERT_EQ(xw->model.words.size(), 76u);

    const QString path = dir.filePath("daily.zvd");
    files.answers = {path};
    frame->executeCommand(ID_FILE_SAVE);
    frame->executeCommand(ID_FILE_NEW);
    ASSERT_TRUE(frame->openDocument(path));
    XWord* opened = nullptr;
    for (int i = 0; i < model().itemCount() && !opened; ++i)
        opened = dynamic_cast<XWord*>(model().itemAt(i));
    ASSERT_TRUE(opened);
    EXPECT_EQ(blocksOf(opened->model), blocksOf(wanted));
    ASSERT_EQ(opened->model.words.size(), 76u);
    for (const CrosswordWord& w : opened->model.words)
        EXPECT_EQ(characterCount(w.answer), w.length);
    saveScreenshot(frame.get(), "CrosswordWindow-Daily");
}

// The German list picked beside the grid by the keyboard fills with German
// words, and is the one the next design fills from.
TEST_F(CrosswordAuthoringWindow, FillFromTheGermanListChosenBesideTheGrid)
{
    const std::string german = "/usr/share/dict/ngerman";
    const LoadedWordList list = loadWordList(german);
    if (!list.list)
        GTEST_SKIP() << list.error;
    Preferences::instance().setFillWordList("/usr/share/dict/american-english");
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 110, 110));
    ASSERT_TRUE(xw);
    applyCrosswordPattern(xw->model, 9, mediumCrosswordPattern());
    const CrosswordModel pattern = xw->model;
    xw->updateClueLists();

    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        mnemonic(view, Qt::Key_W); // &Words
        EXPECT_EQ(view->focusWidget(), view->wordListBox());
        type(view, "German");
        EXPECT_EQ(view->wordListBox()->currentText(), "German");
        mnemonic(view, Qt::Key_F); // &Fill
        QTRY_VERIFY_WITH_TIMEOUT(!view->filling(), 30000);
        saveScreenshot(view, "CrosswordDesign-German");
        QTest::keyClick(view->focusWidget(), Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    std::vector<std::string> answers;
    for (const CrosswordWord& w : xw->model.words)
        answers.push_back(w.answer);
    EXPECT_EQ(fillFault(pattern, answers, *list.list), "");
    EXPECT_EQ(Preferences::instance().fillWordList(), german);

    QString shown;
    whenModal<CrosswordDesignDialogView>([&](CrosswordDesignDialogView* view) {
        shown = view->wordListBox()->currentText();
        view->reject();
    });
    frame->executeCommand(ID_ITEM_DESIGN);
    EXPECT_EQ(shown, "German");
}

// In block mode an open square in no word is hatched, as it prints as a
// block, and the cursor square is framed in the highlight colour.
TEST(CrosswordDesignView, BlockModeHatchesALoneSquareAndFramesTheCursor)
{
    RecordingUi ui;
    CrosswordDesignDialog dialog(CrosswordModel{}, ui);
    CrosswordDesignDialogView view(dialog);
    view.resize(640, 560);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    CrosswordDesignGridWidget* grid = view.gridWidget();
    mnemonic(&view, Qt::Key_B); // &Blocks
    mnemonic(&view, Qt::Key_5); // 1&5 x 15, every square open
    EXPECT_EQ(view.focusWidget(), grid);
    // (1,0) and (0,1) blocks, with their partners, leave (0,0) in no word.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Space);
    ASSERT_EQ(dialog.grid.look(0, 0), CrosswordDesignGrid::Look::Lone);
    const QImage image = grid->grab().toImage();
    saveScreenshot(&view, "CrosswordDesign-Lone");
    const int d = dialog.grid.cellSize();
    const qreal ratio = grid->devicePixelRatioF();
    int grey = 0, white = 0;
    for (int y = d / 4; y < 3 * d / 4; ++y)
        for (int x = d / 4; x < 3 * d / 4; ++x) {
            const QColor c = image.pixelColor(int(ratio * x), int(ratio * y));
            grey += c == QColor(128, 128, 128);
            white += c == QColor(Qt::white);
        }
    EXPECT_GT(grey, d / 4) << "hatched";
    EXPECT_GT(white, grey) << "on white";
    // The cursor at (0,1), a block, framed.
    EXPECT_EQ(image.pixelColor(int(ratio * (d / 2)), int(ratio * (d + 2))), view.palette().color(QPalette::Highlight));
    EXPECT_EQ(image.pixelColor(int(ratio * (d / 2)), int(ratio * (d + d / 2))), QColor(Qt::black));
    view.reject();
}

} // namespace
