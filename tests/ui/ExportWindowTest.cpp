#include "MainWindowFixture.h"
#include "WhenModal.h"

#include "crossword/CrosswordKind.h"
#include "foundation/Translate.h"
#include "output/ExportFormat.h"
#include "wordsearch/WordSearchKind.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

using namespace zentrova;
using namespace zentrova::test;

namespace {

class ExportWindow : public MainWindowFixture {};

QByteArray head(const QString& path, int n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// In the folder, picks the filter `filter` steps down the list with the
// keyboard, types the name and presses Enter.
void typeIntoExportDialog(QFileDialog* dialog, const QString& folder, int filter, const QString& typed)
{
    dialog->setDirectory(folder);
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(types && name);
    types->setFocus();
    for (int k = 0; k < filter; ++k)
        QTest::keyClick(types, Qt::Key_Down);
    name->setFocus();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
}

// File > Export as a user drives it: pick a file type, type a name, Enter.
TEST_F(ExportWindow, TypedExtensionDecidesTheFormatAndABareNameGetsTheFilters)
{
    struct Case {
        int filter; // 0 bitmap, 1 metafile, 2 PDF, as offered
        const char* typed;
        const char* written;
        QByteArray magic;
    };
    const Case cases[] = {
        {0, "sheet.pdf", "sheet.pdf", "%PDF"},
        {2, "sheet", "sheet.pdf", "%PDF"},
        {0, "picture", "picture.bmp", "BM"},
        {1, "Picture.PNG", "Picture.PNG", "\x89PNG"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString folder = dir.filePath(QString::number(n++));
        QDir().mkpath(folder);
        QString title;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            if (QByteArray(c.written).toLower().endsWith(".png"))
                whenModal<QInputDialog>([](QInputDialog*) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the resolution offered
                });
            typeIntoExportDialog(dialog, folder, c.filter, c.typed);
        });
        frame->executeCommand(ID_FILE_EXPORT);
        EXPECT_EQ(title, "Export");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{c.written});
        EXPECT_EQ(head(QDir(folder).filePath(c.written), c.magic.size()), c.magic);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A web page holds the puzzle selected in the window; with none selected, every puzzle.
TEST_F(ExportWindow, AWebPageHoldsTheSelectedPuzzleOrEveryPuzzle)
{
    ASSERT_TRUE(insert(ID_INSERT_CROSSWORD, 20, 20, 90, 90));
    ASSERT_TRUE(insert(ID_INSERT_WORDSEARCH, 20, 120, 90, 190));
    int webPage = 0;
    while (kExportFormats[webPage].key != "html")
        ++webPage;
    const auto exportAs = [&](const QString& typed) {
        whenModal<QFileDialog>([&](QFileDialog* dialog) { typeIntoExportDialog(dialog, dir.path(), webPage, typed); });
        frame->executeCommand(ID_FILE_EXPORT);
        QFile written(dir.filePath(typed + ".html"));
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };

    const QByteArray selected = exportAs("selected");
    EXPECT_TRUE(selected.startsWith("<!DOCTYPE html>"));
    EXPECT_EQ(selected.count("\"kind\":\""), 1);
    EXPECT_TRUE(selected.contains("\"kind\":\"wordsearch\""));

    click(at(150, 250));
    ASSERT_FALSE(model().selectedItem());
    EXPECT_EQ(exportAs("every").count("\"kind\":\""), 2);
    EXPECT_TRUE(ui.messages.empty());
}

// A language whose export filters read otherwise, their patterns kept.
class RenamedFilters final : public TextTranslator {
public:
    RenamedFilters()
    {
        setTextTranslator(this);
        setInterfaceLanguage("xx");
    }
    ~RenamedFilters() override
    {
        setInterfaceLanguage("en");
        setTextTranslator(nullptr);
    }
    std::string translate(std::string_view, const char* context, const char* text, const char*, int) const override
    {
        return std::string_view(context) == "ExportFormat" ? std::string("Übersetzt: ") + text : std::string();
    }
};

// The filter chosen is known by its row, so a translated label still writes its format.
TEST_F(ExportWindow, ATranslatedFilterStillExportsItsFormat)
{
    const RenamedFilters language;
    int png = 0;
    while (kExportFormats[png].key != "png")
        ++png;
    QStringList filters;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        whenModal<QInputDialog>([](QInputDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        typeIntoExportDialog(dialog, dir.path(), png, "sheet");
    });
    frame->executeCommand(ID_FILE_EXPORT);
    ASSERT_EQ(filters.size(), std::ssize(kExportFormats));
    EXPECT_EQ(filters[png], "Übersetzt: PNG Images (*.png)");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.png"});
    EXPECT_EQ(head(dir.filePath("sheet.png"), 4), "\x89PNG");
    EXPECT_TRUE(ui.messages.empty());
}

// File > Print Setup offers the choice of printer, and nothing that printing
// would then ignore.
TEST_F(ExportWindow, PrintSetupOffersThePrintersOnly)
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    QString title;
    QStringList offered;
    int lists = 0, choices = 0;
    whenModal<QDialog>([&](QDialog* dialog) {
        title = dialog->windowTitle();
        const auto combos = dialog->findChildren<QComboBox*>();
        lists = int(combos.size());
        choices = int(dialog->findChildren<QRadioButton*>().size());
        if (!combos.isEmpty())
            for (int i = 0; i < combos[0]->count(); ++i)
                offered << combos[0]->itemText(i);
        QDir().mkpath("screenshots");
        dialog->grab().save("screenshots/PrintSetup.png");
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    frame->executeCommand(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(title, "Print Setup");
    EXPECT_EQ(lists, 1) << "one list: the printers; no paper size";
    EXPECT_EQ(choices, 0) << "no orientation";
    EXPECT_EQ(offered, printers);
    if (!printers.isEmpty()) {
        EXPECT_TRUE(printers.contains(view().printer().printerName()));
    }
}

} // namespace
