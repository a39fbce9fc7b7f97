/*
 * Drives the real Qt dialogs from the main window to check Edit Clue's WordNet suggestions. 1
 * Across is given the answer TREE, and the properties dialog is opened. Nested whenModal handlers
 * then press keys in each modal dialog as it appears. The test is skipped unless WordNet's noun
 * index is installed.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordKind.h"
#include "crossword/WordNet.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "crossword/qt/EditClueDialogView.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "platform/QtUi.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

class ClueSuggestionsWindow : public MainWindowFixture {
protected:
    // The model shows real QtUi dialogs for the whole test; the destructor puts ui back before
    // dialogs is destroyed, so the model never keeps a pointer to a destroyed Ui.
    ClueSuggestionsWindow() { model().setUi(&dialogs); }
    ~ClueSuggestionsWindow() override { model().setUi(&ui); }

    // frame belongs to the base fixture, which is built before this member, so frame.get() is
    // ready here.
    QtUi dialogs{frame.get()};
};

} // namespace

// The Clues page shows the answer beside its clue; Edit Clue lists WordNet's
// definitions of it; the keyboard picks the second, edits it, and OK keeps it.
TEST_F(ClueSuggestionsWindow, PickASuggestedClueWithTheKeyboardEditItAndKeepIt)
{
    if (!QFile::exists(QString(WordNet::kDebianFolder) + "/index.noun"))
        GTEST_SKIP() << "wordnet-base is not installed";
    auto* xw = dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90));
    ASSERT_TRUE(xw);
    auto first = std::find_if(xw->model.words.begin(), xw->model.words.end(),
                              [](const CrosswordWord& w) { return w.number == 1 && !w.down; });
    ASSERT_NE(first, xw->model.words.end());
    // The default crossword's 1 Across must be four squares for TREE to fit; recompute and
    // updateClueLists carry the new answer into the model and its clue lists.
    ASSERT_EQ(first->length, 4);
    first->answer = "TREE";
    xw->model.recompute();
    xw->updateClueLists();

    QString line, picked;
    QStringList offered;
    // Each handler is set up before the action that opens its dialog: the outer one before
    // ID_ITEM_EDIT, the inner one before Alt+E on the list.
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        auto* list = qobject_cast<QListWidget*>(view->pageView(0)->control(ClueListPage::kList));
        ASSERT_TRUE(list);
        QTest::keyClick(list, Qt::Key_End); // selects a line, as focus alone does not
        QTest::keyClick(list, Qt::Key_Home); // "1 Across"
        line = list->currentItem()->text();
        whenModal<EditClueDialogView>([&](EditClueDialogView* edit) {
            QListWidget* suggestions = edit->suggestionList();
            for (int i = 0; i < suggestions->count(); ++i)
                offered << suggestions->item(i)->text();
            QDir().mkpath("screenshots");
            edit->grab().save("screenshots/EditClueSuggestions.png");
            QTest::keyClick(edit->focusWidget(), Qt::Key_S, Qt::AltModifier); // &Suggestions
            EXPECT_EQ(edit->focusWidget(), suggestions);
            QTest::keyClick(suggestions, Qt::Key_Down);
            QTest::keyClick(suggestions, Qt::Key_Return); // takes it; OK is not pressed
            EXPECT_TRUE(edit->isVisible());
            EXPECT_EQ(edit->focusWidget(), edit->clueEdit());
            picked = edit->clueEdit()->text();
            QTest::keyClicks(edit->clueEdit(), " (4)");
            QTest::keyClick(edit->clueEdit(), Qt::Key_Return);
        });
        QTest::keyClick(list, Qt::Key_E, Qt::AltModifier); // &Edit...
        // A button's mnemonic clicks only after showing it pressed for a moment, hence the wait
        // before Return presses OK.
        QTest::qWait(150);
        QTest::keyClick(view->focusWidget(), Qt::Key_Return); // OK
    });
    frame->executeCommand(ID_ITEM_EDIT);

    // Two spaces, since the still empty clue stands between "Across" and "(4)".
    EXPECT_EQ(line, "1 Across  (4) = TREE");
    ASSERT_GE(offered.size(), 2);
    EXPECT_EQ(offered[0], "A tall perennial woody plant having a main trunk and branches forming a distinct "
                          "elevated crown");
    // No suggestion may give the answer away, in any letter case.
    for (const QString& clue : offered)
        EXPECT_FALSE(clue.contains("tree", Qt::CaseInsensitive)) << clue.toStdString();
    EXPECT_EQ(picked, offered[1]);
    first = std::find_if(xw->model.words.begin(), xw->model.words.end(),
                         [](const CrosswordWord& w) { return w.number == 1 && !w.down; });
    EXPECT_EQ(first->clue, (picked + " (4)").toStdString());
    EXPECT_EQ(first->answer, "TREE");
    // Child 0 is the across clue list; its text must show the kept clue after "1.".
    const std::string across = dynamic_cast<XWordClue*>(xw->getChild(0))->listText();
    EXPECT_NE(across.find("1. " + first->clue), std::string::npos) << across;
}
