#include "MainWindowFixture.h"
#include "RunZentrova.h"
#include "WhenModal.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>

#include "foundation/Translate.h"
#include "model/ItemKinds.h"
#include "platform/QtTranslations.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

class LanguageChoice : public MainWindowFixture {};

// View > Language as a user drives it: the menu by its mnemonics, the list
// by the arrow keys, Enter for OK.
TEST_F(LanguageChoice, ChosenByKeyboardAndKeptForTheNextStart)
{
    QStringList offered, shown;
    QString title, current;
    whenModal<QDialog>([&](QDialog* dialog) {
        title = dialog->windowTitle();
        auto* list = dialog->findChild<QListWidget*>("languages");
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_L, Qt::AltModifier); // &Language
        EXPECT_EQ(dialog->focusWidget(), list);
        QTest::keyClick(list, Qt::Key_Down); // English
        QTest::keyClick(list, Qt::Key_Down); // Deutsch
        QTest::keyClick(list, Qt::Key_Return);
    });
    // Alt+V opens the View menu; L is Language's letter in it.
    QTest::keyClick(frame.get(), Qt::Key_V, Qt::AltModifier);
    auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(view);
    for (QAction* a : view->actions())
        shown << a->text();
    QTest::keyClick(view, Qt::Key_L);

    EXPECT_TRUE(shown.contains("&Language...")) << shown.join(", ").toStdString();
    EXPECT_EQ(title, "Language");
    EXPECT_EQ(offered, (QStringList{"System default", "English", "Deutsch", "Español", "Français"}));
    EXPECT_EQ(Preferences::instance().interfaceLanguage(), "de");
    EXPECT_EQ(Preferences::store().getString("Prefs", "Language", "?"), "de");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The interface will be in the chosen language when Zentrova starts again.");

    // Opened again it shows the choice; Escape leaves it, Home and Enter go back to the system's language.
    whenModal<QDialog>([&](QDialog* dialog) {
        current = dialog->findChild<QListWidget*>("languages")->currentItem()->text();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    frame->executeCommand(ID_VIEW_LANGUAGE);
    EXPECT_EQ(current, "Deutsch");
    EXPECT_EQ(Preferences::instance().interfaceLanguage(), "de");
    EXPECT_EQ(ui.messages.size(), 1u);

    whenModal<QDialog>([&](QDialog* dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Home);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    frame->executeCommand(ID_VIEW_LANGUAGE);
    EXPECT_EQ(Preferences::store().getString("Prefs", "Language", "?"), "");
    EXPECT_EQ(ui.messages.size(), 2u);
}

// The pseudo-language turns every marked text into "⟦...⟧"; plain English
// left in the window is a text nobody marked. Installed before the window is made.
struct PseudoLanguage {
    PseudoLanguage()
    {
        installTranslations();
        setInterfaceLanguage("qps");
    }
    ~PseudoLanguage() { setInterfaceLanguage("en"); }
};

class PseudoLanguageWindow : private PseudoLanguage, public MainWindowFixture {};

bool marked(const QString& text) { return text.startsWith(QStringLiteral("⟦")); }

TEST_F(PseudoLanguageWindow, MenusBarsAndTheLanguageDialogAreMarked)
{
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(translationsFolder() + "/zentrova_qps.qm")))
        << "build the target zentrova_pseudo_translation";
    // The kinds' insert commands and the undo history name themselves in their own folders.
    std::vector<int> elsewhere = {ID_EDIT_UNDO, ID_EDIT_REDO};
    for (const ItemKind* kind : itemKinds()) {
        elsewhere.push_back(kind->insert.id);
        for (const PreparedInsert& p : kind->preparedInserts)
            elsewhere.push_back(p.command.id);
    }
    const auto fromElsewhere = [&](QAction* a) {
        for (int id : elsewhere)
            if (frame->action(id) == a)
                return true;
        return false;
    };

    QStringList plain;
    int seen = 0;
    const auto check = [&plain, &seen](const QString& text) {
        seen += !text.isEmpty();
        if (!text.isEmpty() && !marked(text))
            plain << text;
    };
    std::vector<QMenu*> menus;
    for (QAction* title : frame->menuBar()->actions()) {
        check(title->text());
        menus.push_back(title->menu());
    }
    menus.push_back(frame->contextMenu());
    for (std::size_t m = 0; m < menus.size(); ++m)
        for (QAction* a : menus[m]->actions()) {
            if (a->menu())
                menus.push_back(a->menu());
            if (a->isSeparator() || fromElsewhere(a))
                continue;
            check(a->text());
            check(a->statusTip());
            check(a->toolTip());
        }
    for (QAction* a : frame->toolBar()->actions())
        if (!a->isSeparator() && !fromElsewhere(a))
            check(a->toolTip());
    check(frame->toolBar()->windowTitle());
    check(frame->windowTitle());
    for (QLabel* label : frame->statusBar()->findChildren<QLabel*>())
        check(label->text());

    QStringList dialogTexts;
    whenModal<QDialog>([&](QDialog* dialog) {
        QDir().mkpath("screenshots");
        dialog->grab().save("screenshots/LanguageDialogPseudo.png");
        dialogTexts << dialog->windowTitle() << dialog->findChild<QLabel*>()->text()
                    << dialog->findChild<QListWidget*>("languages")->item(0)->text();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    frame->executeCommand(ID_VIEW_LANGUAGE);
    for (const QString& text : dialogTexts)
        check(text);
    ASSERT_EQ(ui.messages.size(), 1u);
    check(QString::fromStdString(ui.messages[0].text));
    frame->grab().save("screenshots/MainWindowPseudo.png");

    EXPECT_GT(seen, 100) << "the menus were not all looked at";
    EXPECT_TRUE(plain.isEmpty()) << plain.join(" | ").toStdString();
}

// The command line's own words under the pseudo-language: what is left once
// every "⟦...⟧" and the program's "zentrova:" are taken out must be blank.
TEST(HeadlessMessages, SpeakThePseudoLanguage)
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANGUAGE", "qps");
    env.insert("XDG_CONFIG_HOME", config.path()); // no preference of the user's overrides it
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    const QString words = QStringLiteral(ZENTROVA_TEST_DATA "/wordsearch/fruit-and-vegetables.txt");
    const QStringList lines[] = {
        {"--help"},
        {"--wordsearch", words, "out.pdf", "--bogus"},
        {"--wordsearch", words, "out.pdf", "--count", "0"},
        {"--crossword", words, "out.txt"},
        {"--export", "out.xyz", "in.zvd"},
        {"--export", "--solution", "--no-solution", "out.pdf", "in.zvd"},
        {"--export", "--dpi", "0", "out.png", "in.zvd"},
        {"--fill", "in.zvd", "out.zvd", "--min-score", "200"},
        {"--thumbnail", "in.zvd", "out.png", "0"},
        {"--export-object", "out.txt", "in.zvd"},
    };
    const QRegularExpression pseudo(QStringLiteral("⟦.*?⟧"), QRegularExpression::DotMatchesEverythingOption);
    for (const QStringList& args : lines) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ZentrovaRun run = runZentrova(args, env);
        ASSERT_TRUE(run.finished);
        const QString said = run.output + run.errors;
        EXPECT_TRUE(said.contains(QStringLiteral("⟦"))) << said.toStdString();
        QString left = said;
        left.remove(pseudo).remove(QStringLiteral("zentrova:"));
        EXPECT_TRUE(left.trimmed().isEmpty()) << left.toStdString();
    }
}

} // namespace
