/*
 * Checks that the crossword's dialogs, property pages and wizard questions are all translated
 * under the pseudo-language "qps". Any text that plainEnglish accepts, meaning two ASCII letters
 * in a row and no ⟦ mark, counts as untranslated. plainTexts gathers such texts from a widget
 * tree, naming the class that carries each one. SetUp requires the qps translation and switches to
 * it; TearDown removes the translator and goes back to English.
 */
#include "MainWindowFixture.h"
#include "WhenModal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/CrosswordKind.h"
#include "crossword/EditClueDialog.h"
#include "crossword/XWord.h"
#include "crossword/qt/CrosswordDesignDialogView.h"
#include "crossword/qt/CrosswordFromListDialogView.h"
#include "crossword/qt/EditClueDialogView.h"
#include "dialogs/qt/PageView.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "foundation/Translate.h"
#include "platform/QtTranslations.h"
#include "platform/QtUi.h"
#include "wizard/CrosswordPatterns.h"
#include "wizard/WizardDialogs.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

// A text the pseudo-language did not change: words, and none of its marks.
bool plainEnglish(const QString& text)
{
    // Static so the pattern is compiled once, not on every call.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // "OK" counts as plain English; "3" or "⟦...⟧" do not.
    return !text.contains(QStringLiteral("⟦")) && text.contains(word);
}

// Every text the widget and its children show or read out that is still plain
// English, each with what carries it.
QStringList plainTexts(QWidget* root)
{
    QStringList found;
    // Records each untranslated text together with its carrier's class name, so a failure shows
    // where the text lives.
    const auto check = [&found](const QString& text, const QObject* where) {
        if (plainEnglish(text))
            found << QStringLiteral("%1: \"%2\"").arg(QString::fromUtf8(where->metaObject()->className()), text);
    };
    check(root->windowTitle(), root);
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself, so it is added in front to check its own name and
    // tooltip too.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        check(w->accessibleName(), w);
        check(w->toolTip(), w);
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(button->text(), w);
        if (auto* label = qobject_cast<QLabel*>(w))
            check(label->text(), w);
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                check(list->item(i)->text(), w);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i) {
                // A word list the program knows no name for shows its file's name.
                const QString path = combo->itemData(i).toString();
                // Items with no path, and items whose text is not just the file's name, are
                // checked as translatable text.
                if (path.isEmpty() || QFileInfo(path).fileName() != combo->itemText(i))
                    check(combo->itemText(i), w);
            }
    }
    return found;
}

void saveScreenshot(QWidget* w, const char* name)
{
    QDir().mkpath("screenshots");
    w->grab().save(QString("screenshots/%1.png").arg(name));
}

// The crossword's windows under the pseudo-language the build makes, in
// which every marked text is changed: plain English there was never marked.
class CrosswordPseudoLanguage : public MainWindowFixture {
protected:
    // Same UI swap as the other window tests: views open on the frame, and ui is restored before
    // dialogs goes away.
    CrosswordPseudoLanguage() { model().setUi(&dialogs); }
    ~CrosswordPseudoLanguage() override { model().setUi(&ui); }

    void SetUp() override
    {
        const std::vector<std::string> have = translatedLanguages();
        ASSERT_NE(std::find(have.begin(), have.end(), "qps"), have.end())
            << "no pseudo-language in " << translationsFolder();
        // LANGUAGE is set to qps only around installTranslations and then restored, so the
        // environment is unchanged for later tests; the assert confirms qps is now the interface
        // language.
        const QByteArray before = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "qps");
        installTranslations();
        qputenv("LANGUAGE", before);
        ASSERT_EQ(interfaceLanguage(), "qps");
    }
    void TearDown() override
    {
        // Without this reset, the pseudo-language would stay active in every test that runs
        // afterwards.
        setTextTranslator(nullptr);
        setInterfaceLanguage("en");
    }

    QtUi dialogs{frame.get()};
};

} // namespace

TEST_F(CrosswordPseudoLanguage, TheDesignListAndClueDialogsShowNoPlainEnglish)
{
    CrosswordModel pattern;
    // A 9-wide grid from the medium pattern gives the design dialog a full grid to show.
    applyCrosswordPattern(pattern, 9, mediumCrosswordPattern());
    CrosswordDesignDialog design(pattern, ui);
    {
        CrosswordDesignDialogView view(design);
        view.show();
        EXPECT_EQ(plainTexts(&view), QStringList());
        saveScreenshot(&view, "CrosswordDesign-Pseudo");
    }
    // The second view is built after the change so the block-mode hint text is checked too.
    design.grid.setBlockMode(true); // the other hint
    {
        CrosswordDesignDialogView view(design);
        EXPECT_EQ(plainTexts(&view), QStringList());
    }

    // XYZ shares no letter with the other answers, so the dialog has a message, and the message
    // label is checked along with the rest.
    CrosswordFromListDialog fromList("ABC: first\nCDE: second\nXYZ: shares nothing\n");
    CrosswordFromListDialogView fromListView(fromList);
    EXPECT_FALSE(fromList.message().empty());
    EXPECT_EQ(plainTexts(&fromListView), QStringList());

    EditClueDialog clue(CrosswordWord{"", "", 0, 0, 4, false, 3});
    EditClueDialogView clueView(clue);
    EXPECT_EQ(plainTexts(&clueView), QStringList());
}

TEST_F(CrosswordPseudoLanguage, ThePropertiesTreeCluesAndShowPagesShowNoPlainEnglish)
{
    // The properties test needs a crossword placed on the page.
    ASSERT_TRUE(dynamic_cast<XWord*>(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90)));
    for (int i = 0; i < model().itemCount(); ++i)
        if (dynamic_cast<XWord*>(model().itemAt(i)))
            model().selectOnly(i);
    bool opened = false;
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        opened = true;
        QStringList plain;
        if (plainEnglish(view->windowTitle()))
            plain << view->windowTitle();
        // The crossword names its pages and its grids' style pages (five
        // each); the clue lists' Font, Fill and Border are the common pages'.
        QTreeWidget* tree = view->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* page = tree->topLevelItem(i);
            if (plainEnglish(page->text(0)))
                plain << page->text(0);
            for (int k = 0; page->childCount() == 5 && k < 5; ++k)
                if (plainEnglish(page->child(k)->text(0)))
                    plain << page->child(k)->text(0);
        }
        plain << plainTexts(view->pageView(0)); // the clue list
        QTest::keyClick(view->tree(), Qt::Key_Down); // to the Show page, whose boxes come from two places
        // Pages are made when first shown; a failure here must still close the dialog.
        if (QTest::qWaitFor([view] { return view->pageView(1) != nullptr; }, 5000))
            plain << plainTexts(view->pageView(1));
        else
            ADD_FAILURE() << "Down did not reach the Show page";
        EXPECT_EQ(plain, QStringList());
        saveScreenshot(view, "CrosswordProperties-Pseudo");
        // Cancel must be clicked in every case, or the modal dialog would stay open and
        // executeCommand would not return.
        view->cancelButton()->click();
    });
    frame->executeCommand(ID_ITEM_PROPERTIES);
    EXPECT_TRUE(opened);
}

TEST_F(CrosswordPseudoLanguage, TheWizardsQuestionsAreAllTranslated)
{
    WizardChoiceDialog start;
    // The word search uses the default size dialog; the crossword uses forCrossword.
    PuzzleSizeDialog crosswordSize = PuzzleSizeDialog::forCrossword(), wordSearchSize;
    CrosswordStyleDialog crosswordStyle;
    WordSearchStyleDialog wordSearchStyle;
    PuzzleArrangementDialog arrangement;
    // The caption, question and every option of each wizard step must not be plain English.
    for (const ChoiceDialog* d : std::initializer_list<const ChoiceDialog*>{
             &start, &crosswordSize, &wordSearchSize, &crosswordStyle, &wordSearchStyle, &arrangement}) {
        SCOPED_TRACE(d->caption());
        EXPECT_FALSE(plainEnglish(QString::fromStdString(d->caption())));
        EXPECT_FALSE(plainEnglish(QString::fromStdString(d->question())));
        for (const std::string& option : d->options())
            EXPECT_FALSE(plainEnglish(QString::fromStdString(option))) << option;
    }
}
