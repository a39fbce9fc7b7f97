// The window and the command line in the user's language, started as main()
// starts them: from the locale variables.
#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include "MainWindowFixture.h"
#include "RunZentrova.h"
#include "WhenModal.h"
#include "app/CommandTable.h"
#include "dialogs/qt/TreePropertyDialogView.h"
#include "foundation/Translate.h"
#include "model/TextBox.h"
#include "platform/QtTranslations.h"
#include "platform/QtUi.h"

namespace zentrova::test {
namespace {

// Sets the language as a user's session would, before the window is made.
struct StartedIn {
    // Sets LANGUAGE before installing the program's translations and then Qt's own. Both must be
    // in place before any window text is created.
    explicit StartedIn(const char* code)
    {
        qputenv("LANGUAGE", code);
        installTranslations();
        installQtTranslators(*qApp);
    }
};

// Every text a menu shows, its entries' status and tool tips included.
void collectMenuTexts(QMenu* menu, QStringList& texts)
{
    for (QAction* a : menu->actions()) {
        // Separators have no text, and entries marked with a recentFile property are left out of
        // the check.
        if (a->isSeparator() || a->property("recentFile").isValid())
            continue;
        texts << a->text() << a->statusTip() << a->toolTip();
        // Submenu entries are collected recursively.
        if (a->menu())
            collectMenuTexts(a->menu(), texts);
    }
}

QStringList windowTexts(CMainFrame& frame)
{
    QStringList texts;
    for (QAction* a : frame.menuBar()->actions()) {
        texts << a->text();
        // Each top-level action is expected to carry a menu, because its result is dereferenced
        // inside collectMenuTexts.
        collectMenuTexts(a->menu(), texts);
    }
    return texts;
}

// The texts a dialog shows on its open page: its title, labels, buttons and frames.
QStringList dialogTexts(QWidget* dialog)
{
    // Only visible children count, so controls on pages that are not open are not read.
    QStringList texts{dialog->windowTitle()};
    for (auto* label : dialog->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible())
            texts << button->text();
    for (auto* box : dialog->findChildren<QGroupBox*>())
        if (box->isVisible())
            texts << box->title();
    return texts;
}

// Texts with a word in them that the pseudo-language did not change: the
// pseudo-language wraps every marked text in ⟦ ⟧.
QStringList unmarked(const QStringList& texts)
{
    // A text counts as words only if it has two ASCII letters in a row. "Open" counts; a text made
    // only of digits or punctuation does not.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2}"));
    QStringList plain;
    for (const QString& t : texts)
        if (t.contains(word) && !t.contains(QStringLiteral("⟦")))
            plain << t;
    // Duplicates are removed, so a failure lists each unmarked text once.
    plain.removeDuplicates();
    return plain;
}

// Runs the text box's Properties dialog, hands its texts to `check` and cancels.
void inTextBoxProperties(const std::function<void(TreePropertyDialogView*)>& check)
{
    // Uses its own model and QtUi, not the window's, so the dialog opens without the frame.
    QtUi ui;
    DocumentModel model;
    model.setUi(&ui);
    auto& box = static_cast<TextBox&>(*model.createItem("textbox", LengthRect::mm(10, 40, 10, 60), 5));
    whenModal<TreePropertyDialogView>([&](TreePropertyDialogView* view) {
        check(view);
        view->cancelButton()->click();
    });
    // Opens the dialog; the action armed above checks it and then cancels.
    box.properties();
    // The model is detached before the local ui goes out of scope.
    model.setUi(nullptr);
}

QString helpIn(const char* code)
{
    // A child process inherits this environment with only LANGUAGE changed, so it picks its
    // language the way main() does.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(code));
    const ZentrovaRun run = runZentrova({QStringLiteral("--help")}, env);
    // On failure, the child's error output is printed.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return run.output;
}

// StartedIn is listed first, so the language is set before MainWindowFixture builds the window.
class PseudoLanguageDialogs : public StartedIn, public MainWindowFixture {
protected:
    PseudoLanguageDialogs() : StartedIn("qps") {}
};

TEST_F(PseudoLanguageDialogs, EveryTextOfTheMenusAPropertyDialogAndAMessageIsMarked)
{
    // interfaceLanguage() must report the pseudo-language, or nothing below would test it.
    ASSERT_EQ(interfaceLanguage(), "qps") << "the pseudo-language was not built";
    EXPECT_EQ(unmarked(windowTexts(*frame)), QStringList());

    inTextBoxProperties([](TreePropertyDialogView* view) {
        QStringList texts = dialogTexts(view);
        // Every tree caption is read, including those of pages that are not open.
        for (QTreeWidgetItemIterator it(view->tree()); *it; ++it)
            texts << (*it)->text(0);
        EXPECT_EQ(unmarked(texts), QStringList());
    });

    // A file whose contents are not a document, so opening it must produce exactly one error
    // message.
    const QString bad = QDir::temp().filePath(QStringLiteral("zentrova-pseudo-bad.zvd"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a document");
    f.close();
    files.answers = {bad};
    frame->executeCommand(ID_FILE_OPEN);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The error message must also be in the pseudo-language.
    EXPECT_TRUE(QString::fromStdString(ui.messages[0].text).contains(QStringLiteral("⟦")))
        << ui.messages[0].text;
    QFile::remove(bad);
}

struct LanguageCase {
    const char* code;
    const char* fileMenu;
    const char* helpWord; // a word of the --help text in that language
};

class LanguageWindow : public StartedIn,
                       public MainWindowFixture,
                       public ::testing::WithParamInterface<LanguageCase> {
protected:
    // As with the pseudo-language, the base order sets LANGUAGE from the parameter before the
    // window exists.
    LanguageWindow() : StartedIn(GetParam().code) {}
};

TEST_P(LanguageWindow, MenusADialogAMessageAndTheHelpSpeakTheLanguage)
{
    const LanguageCase& c = GetParam();
    ASSERT_EQ(interfaceLanguage(), c.code);
    QDir().mkpath(QStringLiteral("screenshots"));

    // The first menu's title includes its mnemonic, for example "&Datei" for de.
    EXPECT_EQ(frame->menuBar()->actions().value(0)->text(), QString::fromUtf8(c.fileMenu));
    // Against the English of the command table, which the menus are made from.
    int same = 0, compared = 0;
    for (const CommandEntry& entry : commandEntries()) {
        QAction* a = frame->action(entry.id);
        // Commands with no action or no English text are not compared.
        if (!a || !entry.text || !*entry.text)
            continue;
        ++compared;
        if (a->text() == QString::fromUtf8(entry.text))
            ++same;
    }
    // Requires enough entries for the ratio to mean something.
    EXPECT_GT(compared, 40);
    // Integer division: with 50 compared, at most 4 may still match the English.
    EXPECT_LT(same, compared / 10) << same << " of " << compared << " menu entries are still English";

    QMenu* edit = frame->menuBar()->actions().value(1)->menu();
    // The Edit menu is opened so the screenshot shows translated entries.
    edit->popup(frame->mapToGlobal(QPoint(60, 30)));
    QTest::qWait(50);
    frame->grab().save(QStringLiteral("screenshots/Language-%1-window.png").arg(c.code));
    edit->grab().save(QStringLiteral("screenshots/Language-%1-edit-menu.png").arg(c.code));
    edit->hide();

    inTextBoxProperties([&](TreePropertyDialogView* view) {
        EXPECT_NE(view->windowTitle(), "Text Box Properties");
        EXPECT_FALSE(view->windowTitle().isEmpty());
        // The Cancel button is checked to cover translations installed from Qt itself.
        EXPECT_NE(view->cancelButton()->text(), "Cancel") << "Qt's own buttons are translated too";
        view->grab().save(QStringLiteral("screenshots/Language-%1-properties.png").arg(c.code));
    });

    const QString bad = QDir::temp().filePath(QStringLiteral("zentrova-language-bad.zvd"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a document");
    f.close();
    files.answers = {bad};
    frame->executeCommand(ID_FILE_OPEN);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message must differ from the English one and must not be empty.
    EXPECT_NE(ui.messages[0].text, "This is not a valid Zentrova file");
    EXPECT_FALSE(ui.messages[0].text.empty());
    QFile::remove(bad);

    const QString help = helpIn(c.code);
    EXPECT_TRUE(help.contains(QString::fromUtf8(c.helpWord))) << help.left(400).toStdString();
    // The command-line switches stay untranslated inside the translated help.
    EXPECT_TRUE(help.contains(QStringLiteral("--crossword WORDS OUT"))) << "the switches stay as they are";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWindow,
                         ::testing::Values(LanguageCase{"de", "&Datei", "Aufruf"},
                                           LanguageCase{"fr", "&Fichier", "Utilisation"},
                                           LanguageCase{"es", "&Archivo", "Uso"}),
                         [](const auto& info) { return std::string(info.param.code); });

// The clue headings are the document's words: a German document prints them
// in German wherever it is printed.
TEST(DocumentLanguage, AGermanDocumentPrintsGermanHeadingsUnderAnEnglishInterface)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("german.pdf"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The interface is English, while the document is German.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    const ZentrovaRun run = runZentrova(
        {QStringLiteral("--export"), pdf, QStringLiteral(ZENTROVA_TEST_DATA "/crossword/german-crossword.xml")}, env);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QProcess text;
    // pdftotext writes the PDF's text to standard output, given here as "-".
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Waagerecht"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Senkrecht"))) << printed.toStdString();
    // No English heading may appear alongside the German ones.
    EXPECT_FALSE(printed.contains(QStringLiteral("Across"))) << printed.toStdString();
}

} // namespace
} // namespace zentrova::test
