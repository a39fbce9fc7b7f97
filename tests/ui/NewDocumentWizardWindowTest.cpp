/*
 * Tests the wizard's choice dialogs from the keyboard and, on a fresh profile, the documents the
 * wizard builds. press first makes the dialog the active window with activate, then sends keys to
 * its QWindow, so mnemonics and default buttons act as they do for real typing. FreshStart points
 * native user settings at a temporary folder before creating the app and restores the path
 * afterwards. answerWizard chains whenModal watches, one per expected dialog, and records each
 * caption. Results are read from the model's items, from geometry in millimetres, and from grabbed
 * pixels through at and inkBetween.
 */
#include "WhenModal.h"

#include <QApplication>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CZentrovaApp.h"
#include "app/CZentrovaView.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "dialogs/qt/ChoiceDialogView.h"
#include "document/CZentrovaDoc.h"
#include "platform/QtUi.h"
#include "model/CommandIds.h"
#include "settings/Preferences.h"
#include "wizard/WizardDialogs.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// Pictures for a person to look at, when a folder is named for them.
void saveShot(QWidget* widget, const char* name)
{
    // Pictures are saved only when the environment variable names a folder; otherwise nothing is
    // written.
    if (const char* dir = std::getenv("ZENTROVA_RENDER_DIR"))
        widget->grab().save(QString::fromUtf8(dir) + QLatin1Char('/') + QString::fromUtf8(name));
}

// Makes the dialog the active window, as a dialog on the desktop is.
void activate(QWidget* dialog)
{
    // A loaded machine can take a while to hand the window the focus.
    for (int tries = 0; tries < 3 && !dialog->isActiveWindow(); ++tries) {
        dialog->raise();
        dialog->activateWindow();
        // Each of up to three tries waits for activation with QTest's default timeout.
        if (QTest::qWaitForWindowActive(dialog))
            break;
    }
    EXPECT_TRUE(dialog->isActiveWindow());
}

// A key as a person presses it: through the dialog's window to its focus.
void press(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    activate(dialog);
    // Sent to the window, not the widget, so Qt routes it to the focus widget and resolves
    // shortcuts and mnemonics as for real input.
    QTest::keyClick(dialog->windowHandle(), key, modifiers);
    // A mnemonic clicks its button only after showing it pressed for a moment.
    if (modifiers & Qt::AltModifier)
        QTest::qWait(150);
}

// One key press with its modifiers, none by default.
struct Keys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
};

TEST(ChoiceDialogView, OpensOnTheFirstOptionAndAnswersFromTheKeyboard)
{
    struct Case {
        const char* name;
        std::vector<Keys> keys;
        bool accepted;
        int selected;
    };
    // Each case gives the keys, whether the dialog is accepted, and the option selected
    // afterwards. Alt+M then Up ending on 0 means Alt+M picks option 1. Escape after Down still
    // leaves 0.
    const std::vector<Case> cases = {
        {"Enter takes the first option", {{Qt::Key_Return}}, true, 0},
        {"arrow down moves the choice", {{Qt::Key_Down}, {Qt::Key_Return}}, true, 1},
        {"arrows up and down", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Up}, {Qt::Key_Enter}}, true, 1},
        {"to the last option", {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}}, true, 2},
        {"Escape cancels", {{Qt::Key_Down}, {Qt::Key_Escape}}, false, 0},
        {"a mnemonic picks its option", {{Qt::Key_L, Qt::AltModifier}, {Qt::Key_Return}}, true, 2},
        {"mnemonics, then an arrow", {{Qt::Key_M, Qt::AltModifier}, {Qt::Key_Up}, {Qt::Key_Return}}, true, 0},
    };
    QtUi ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, so every case starts on the first option.
        PuzzleSizeDialog dialog;
        QString title, focused;
        whenModal<ChoiceDialogView>([&](ChoiceDialogView* view) {
            title = view->windowTitle();
            if (auto* radio = qobject_cast<QRadioButton*>(view->focusWidget()))
                focused = radio->text();
            for (const Keys& k : c.keys)
                press(view, k.key, k.modifiers);
            if (view->isVisible()) {
                ADD_FAILURE() << "the keys left the dialog open";
                // Rejecting lets runChoice return, so the remaining cases still run.
                view->reject();
            }
        });
        EXPECT_EQ(ui.runChoice(dialog), c.accepted);
        EXPECT_EQ(dialog.selected(), c.selected);
        EXPECT_EQ(title, "Puzzle Size");
        // The first radio has focus when the dialog opens; its text keeps the & that marks the
        // mnemonic.
        EXPECT_EQ(focused, "&Small (7 by 7)");
    }
}

// The program as a new user starts it: a fresh profile, so the wizard is on.
class FreshStart : public ::testing::Test {
protected:
    FreshStart()
    {
        // The real config location is saved, then user settings are redirected to the empty
        // temporary profile before the app exists, so it starts with no stored preferences.
        configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.path());
        app = std::make_unique<CZentrovaApp>();
    }
    ~FreshStart() override
    {
        // The app goes first, then the preference store, and only then is the settings path
        // restored.
        app.reset();
        Preferences::installStore(nullptr);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome);
    }

    CMainFrame& frame() { return *app->mainFrame(); }
    CZentrovaDoc& doc() { return app->document(); }

    // Answers the coming questions, one list of keys per dialog, and records
    // the captions they showed.
    void answerWizard(std::vector<std::vector<Keys>> dialogs, const char* shotOfFirst = nullptr)
    {
        // Ends the chain of watches once every dialog's keys have been used.
        if (dialogs.empty())
            return;
        // The list is copied into the lambda and made mutable so each watch can take its front
        // entry. With four lists, this watch answers the first and registers a watch for the other
        // three.
        whenModal<ChoiceDialogView>([this, dialogs, shotOfFirst](ChoiceDialogView* view) mutable {
            captions.push_back(view->windowTitle());
            if (shotOfFirst)
                saveShot(view, shotOfFirst);
            // Copied before erasing, because erase invalidates the front element.
            const std::vector<Keys> keys = dialogs.front();
            dialogs.erase(dialogs.begin());
            activate(view); // waiting spins the event loop: before the next watch starts
            answerWizard(dialogs); // watch for the next one before this one closes
            for (const Keys& k : keys)
                press(view, k.key, k.modifiers);
            if (view->isVisible()) {
                ADD_FAILURE() << "the keys left " << view->windowTitle().toStdString() << " open";
                view->reject();
            }
        });
    }

    // The window pixel showing document point (x, y) in millimetres.
    QPoint at(float x, float y)
    {
        CZentrovaView& view = *frame().view();
        // k is pixels per millimetre: dpi / 25.4 times the zoom. At 96 dpi and zoom 1, k is about
        // 3.78, so 100 mm becomes pixel 378 before the scroll offset is subtracted.
        const double k = view.dpi() / 254.0 * doc().model().transform(ScreenContext).zoom * 10.0;
        const QPoint s = view.scrollOffset();
        return QPoint(int(std::lround(x * k)) - s.x(), int(std::lround(y * k)) - s.y());
    }

    // Whether anything darker than light grey is drawn between document
    // points (left, top) and (right, bottom), in millimetres.
    bool inkBetween(float left, float top, float right, float bottom)
    {
        CZentrovaView& view = *frame().view();
        const QImage image = view.viewport()->grab().toImage();
        // Normalised so either corner order works, then clipped to the grabbed image so points off
        // screen are skipped.
        const QRect area = QRect(at(left, top), at(right, bottom)).normalized() & image.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    }

    template <class T>
    T* firstOf()
    {
        // Returns the first item of type T in model order, or null when there is none.
        for (int i = 0; i < doc().model().itemCount(); ++i)
            if (auto* item = dynamic_cast<T*>(doc().model().itemAt(i)))
                return item;
        return nullptr;
    }

    void newDocumentAnswering(std::vector<std::vector<Keys>> dialogs)
    {
        // Clears old captions, queues the answers, then runs File New, which blocks through the
        // dialogs. processEvents handles what they left pending.
        captions.clear();
        answerWizard(std::move(dialogs));
        ASSERT_TRUE(frame().executeCommand(ID_FILE_NEW));
        QApplication::processEvents();
    }

    QString configHome;
    QTemporaryDir profile;
    std::unique_ptr<CZentrovaApp> app;
    std::vector<QString> captions;
};

const Keys kEnter{Qt::Key_Return};
const Keys kDown{Qt::Key_Down};
const Keys kEscape{Qt::Key_Escape};

TEST_F(FreshStart, WizardBuildsAModernMediumCrosswordWithItsListsUnderTheGrid)
{
    answerWizard({{kEnter},                                 // Crossword
                  {kDown, kEnter},                          // Medium
                  {kDown, kEnter},                          // Modern
                  {kDown, kEnter}},                         // Clues under the grid
                 "wizard-choice.png");
    // start is expected to return no value when it succeeds.
    ASSERT_EQ(app->start({}), std::nullopt);
    frame().resize(1000, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    // The captions follow the order in which the four questions appeared.
    EXPECT_EQ(captions, (std::vector<QString>{"Zentrova Wizards", "Puzzle Size", "Puzzle Style", "Puzzle Arrangement"}));

    auto* crossword = firstOf<XWord>();
    ASSERT_NE(crossword, nullptr);
    EXPECT_EQ(crossword->model.columns(), 9);
    EXPECT_EQ(crossword->model.words.size(), 12u);
    EXPECT_FALSE(crossword->borderShown);
    EXPECT_FALSE(crossword->fillShown);
    auto* across = dynamic_cast<XWordClue*>(crossword->getChild(0));
    auto* down = dynamic_cast<XWordClue*>(crossword->getChild(1));
    ASSERT_TRUE(across && down);
    EXPECT_EQ(across->words.size(), 6u);
    EXPECT_EQ(down->words.size(), 6u);
    // The grid starts at 20 mm and nine 10 mm squares end it at 110 mm, so the across list starts
    // 5 mm below it.
    EXPECT_FLOAT_EQ(across->getRect().top.millimetres, 115); // under nine squares of 10 mm

    EXPECT_EQ(frame().windowTitle(), "Untitled - Zentrova");
    // A document built by the wizard starts unmodified, with nothing to undo.
    EXPECT_FALSE(doc().isModified());
    EXPECT_FALSE(frame().action(ID_EDIT_UNDO)->isEnabled());

    // Gives the view time to repaint before its pixels are grabbed.
    QTest::qWait(50);
    EXPECT_TRUE(inkBetween(21, 21, 109, 109)) << "the grid";
    EXPECT_TRUE(inkBetween(21, 116, 101, 130)) << "the across list";
    EXPECT_TRUE(inkBetween(109, 116, 189, 130)) << "the down list, beside the across list";
    EXPECT_FALSE(inkBetween(112, 21, 189, 109)) << "nothing beside the grid: the solution stays hidden";
    saveShot(&frame(), "wizard-crossword-medium-modern-under.png");
}

TEST_F(FreshStart, FileNewOffersTheWizardForEveryBranch)
{
    // Two Downs reach the third choice, a blank document, so no item is created.
    answerWizard({{kDown, kDown, kEnter}}); // blank
    ASSERT_EQ(app->start({}), std::nullopt);
    frame().resize(1000, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    EXPECT_EQ(doc().model().itemCount(), 0);
    saveShot(&frame(), "wizard-blank.png");

    newDocumentAnswering({{kEnter}, {kEnter}, {kEnter}, {kEnter}}); // Crossword, Small, Traditional, next to
    ASSERT_NE(firstOf<XWord>(), nullptr);
    EXPECT_EQ(firstOf<XWord>()->model.words.size(), 8u);
    QTest::qWait(50);
    EXPECT_TRUE(inkBetween(101, 21, 199, 59)) << "the across list beside the grid";
    EXPECT_FALSE(inkBetween(21, 101, 99, 179)) << "nothing under the grid";
    saveShot(&frame(), "wizard-crossword-small-traditional-next.png");

    // Word search, Large, No Borders, next to the grid.
    newDocumentAnswering({{kDown, kEnter}, {kDown, kDown, kEnter}, {kDown, kEnter}, {kEnter}});
    auto* search = firstOf<WordSearch>();
    ASSERT_NE(search, nullptr);
    // 11 characters across for Large; the list's left edge of 100 mm places it beside the grid.
    EXPECT_EQ(search->charWidth(), 11);
    EXPECT_FALSE(search->style.borderShown);
    EXPECT_FLOAT_EQ(search->getChild(0)->getRect().left.millimetres, 100);
    EXPECT_EQ(frame().windowTitle(), "Untitled - Zentrova");
    EXPECT_FALSE(doc().isModified());
    QTest::qWait(50);
    EXPECT_TRUE(inkBetween(101, 21, 149, 99)) << "the word list beside the grid";
    saveShot(&frame(), "wizard-wordsearch-large-noborders-next.png");

    // Escape at the second question: a blank document.
    newDocumentAnswering({{kEnter}, {kEscape}});
    // Escape at the size question ends the wizard, so only two captions appear and the document
    // stays blank.
    EXPECT_EQ(captions, (std::vector<QString>{"Zentrova Wizards", "Puzzle Size"}));
    EXPECT_EQ(doc().model().itemCount(), 0);
    EXPECT_FALSE(doc().isModified());
}

TEST_F(FreshStart, TheSelectedGridResizesByItsCornerThoughItsWordListStandsFlushBesideIt)
{
    answerWizard({{kDown, kEnter}, {kEnter}, {kEnter}, {kEnter}}); // Word search, Small, with borders, list beside
    ASSERT_EQ(app->start({}), std::nullopt);
    frame().resize(1000, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
    auto* grid = firstOf<WordSearch>();
    ASSERT_NE(grid, nullptr);
    PageItem* list = grid->getChild(0);
    ASSERT_NE(list, nullptr);
    const LengthRect listBefore = list->getRect();
    // The word list starts flush at the grid's right edge and shares its bottom.
    ASSERT_FLOAT_EQ(listBefore.left.millimetres, grid->getRect().right.millimetres);
    ASSERT_FLOAT_EQ(listBefore.bottom.millimetres, grid->getRect().bottom.millimetres);

    // A click selects the grid; then its bottom-right handle, the word list's
    // bottom-left corner too, is dragged out.
    QWidget* viewport = frame().view()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at(60, 60));
    ASSERT_EQ(doc().model().selectedItem(), grid);
    // (100, 100) mm is the grid's bottom-right corner and also the list's bottom-left corner.
    const QPoint from = at(100, 100), to = at(120, 130);
    QTest::mouseMove(viewport, from);
    EXPECT_EQ(viewport->cursor().shape(), Qt::SizeFDiagCursor) << "the pointer offers the grid's corner";
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);

    const LengthRect r = grid->getRect();
    // A 1 mm tolerance covers rounding when pixels are turned back into millimetres.
    EXPECT_NEAR(r.right.millimetres, 120, 1);
    EXPECT_NEAR(r.bottom.millimetres, 130, 1);
    EXPECT_FLOAT_EQ(r.left.millimetres, 20);
    EXPECT_FLOAT_EQ(r.top.millimetres, 20);
    const LengthRect l = list->getRect();
    // Only the selected grid follows the handle; the list keeps its corner even though it sat
    // under the pointer.
    EXPECT_FLOAT_EQ(l.left.millimetres, listBefore.left.millimetres) << "the word list is not resized";
    EXPECT_FLOAT_EQ(l.bottom.millimetres, listBefore.bottom.millimetres);
    EXPECT_EQ(doc().model().selectedItem(), grid);
    EXPECT_EQ(frame().action(ID_EDIT_UNDO)->text(), "Undo Resize");
}

} // namespace
