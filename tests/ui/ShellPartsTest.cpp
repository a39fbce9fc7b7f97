/*
 * Unit tests for the application shell around the document: the recent-file list, command-line
 * parsing, zoom steps, file-name extensions, the settings-file store, the about box text and the
 * view painter. Two tests start the built program itself to check its usage text and exit code.
 * The last test paints the same window twice, once through the culling view painter and once
 * drawing every item, and requires identical images for several areas.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "app/AboutBox.h"
#include "app/CommandLine.h"
#include "app/FileChooser.h"
#include "app/MeasuredTextCache.h"
#include "app/RecentFileList.h"
#include "app/ViewRenderer.h"
#include "app/ZoomSteps.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
#include "drawing/qt/QPainterContext.h"
#include "platform/QtProfileStore.h"
#include "settings/Preferences.h"

using namespace zentrova;

TEST(RecentFileList, KeepsFourNewestFirstInTheProfile)
{
    MemoryProfileStore store;
    store.setString("Recent File List", "File1", "/old/a.zvd");
    // The list loads the existing entries from the store's section when it is built.
    RecentFileList list(store);
    ASSERT_EQ(list.files(), (std::vector<std::string>{"/old/a.zvd"}));
    for (const char* f : {"/d/b.zvd", "/d/c.zvd", "/d/d.zvd", "/d/e.zvd"})
        list.add(f);
    // Four adds push the original /old/a.zvd out, because only four entries are kept.
    EXPECT_EQ(list.files(), (std::vector<std::string>{"/d/e.zvd", "/d/d.zvd", "/d/c.zvd", "/d/b.zvd"}));
    list.add("/d/c.zvd"); // an entry opened again moves to the top, once
    EXPECT_EQ(list.files(), (std::vector<std::string>{"/d/c.zvd", "/d/e.zvd", "/d/d.zvd", "/d/b.zvd"}));
    EXPECT_EQ(store.getString("Recent File List", "File1", ""), "/d/c.zvd");
    EXPECT_EQ(store.getString("Recent File List", "File4", ""), "/d/b.zvd");
    list.remove("/d/e.zvd");
    // The freed fourth slot is written as an empty string, so the "gone" default is not returned.
    EXPECT_EQ(store.getString("Recent File List", "File4", "gone"), "");
    // A second list built from the same store reads back the saved order.
    EXPECT_EQ(RecentFileList(store).files(), (std::vector<std::string>{"/d/c.zvd", "/d/d.zvd", "/d/b.zvd"}));

    list.add("/d/Fish & Chips.zvd");
    // Only the file name is shown, after an accelerator digit, and & is doubled so it shows as a
    // plain character. After this add the list is Fish, c, d, b, so index 3 is b.
    EXPECT_EQ(list.menuText(0), "&1 Fish && Chips.zvd");
    EXPECT_EQ(list.menuText(3), "&4 b.zvd");
}

TEST(CommandLine, OpensPrintsOrRefuses)
{
    using A = CommandLine::Action;
    struct Case {
        std::vector<std::string> args;
        A action;
        std::string file, printer;
    };
    // "--" ends the switches, so a following name that starts with a dash is a file. A print
    // switch without its file, two files, or an unknown switch each give Invalid.
    const Case cases[] = {
        {{}, A::NewDocument, "", ""},
        {{"puzzle.zvd"}, A::Open, "puzzle.zvd", ""},
        {{"--", "-odd.zvd"}, A::Open, "-odd.zvd", ""},
        {{"--print", "p.zvd"}, A::Print, "p.zvd", ""},
        {{"--print-to", "Office", "p.zvd"}, A::PrintTo, "p.zvd", "Office"},
        {{"--print"}, A::Invalid, "", ""},
        {{"--print-to", "Office"}, A::Invalid, "", ""},
        {{"a.zvd", "b.zvd"}, A::Invalid, "", ""},
        {{"--frobnicate"}, A::Invalid, "", ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        // The argument count identifies the failing case in the message.
        EXPECT_EQ(line.action, c.action) << c.args.size();
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.printer, c.printer);
    }
}

TEST(CommandLine, TheProgramRefusesWhatItDoesNotKnowAndNamesThePrintSwitches)
{
    QProcess help;
    help.start(QStringLiteral(ZENTROVA_EXE), {"--help"});
    ASSERT_TRUE(help.waitForFinished(30000));
    const QString usage = QString::fromUtf8(help.readAllStandardOutput());
    EXPECT_TRUE(usage.contains("zentrova --print FILE"));
    EXPECT_TRUE(usage.contains("zentrova --print-to PRINTER FILE"));

    QProcess bad;
    bad.setProcessEnvironment([] {
        auto env = QProcessEnvironment::systemEnvironment();
        // The refused run gets the offscreen platform so it can start without a display; the
        // --help run is not given it.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }());
    bad.start(QStringLiteral(ZENTROVA_EXE), {"--frobnicate"});
    ASSERT_TRUE(bad.waitForFinished(30000));
    // An unknown switch ends the program with status 2 and prints the usage on standard error.
    EXPECT_EQ(bad.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(bad.readAllStandardError()).contains("Usage: zentrova [FILE]"));
}

TEST(ZoomSteps, DoubleToTheLimitHalveWithoutFloorAndFitNineTenths)
{
    // Zooming in doubles up to the limit: 4 stays 4, while 2.05 still doubles to 4.1, so the
    // result is not clamped to 4.
    EXPECT_EQ(zoomedIn(1.0f), 2.0f);
    EXPECT_EQ(zoomedIn(2.0f), 4.0f);
    EXPECT_EQ(zoomedIn(4.0f), 4.0f);
    EXPECT_EQ(zoomedIn(2.05f), 4.1f);
    // Zooming out halves with no lower bound: 0.125 gives 0.0625.
    EXPECT_EQ(zoomedOut(0.125f), 0.0625f);
    // Fitting gives nine tenths of the width ratio, for example 420 / 210 * 0.9 = 1.8. fitPage
    // keeps the smaller of its two factors.
    EXPECT_FLOAT_EQ(fitFactor(210.0f, 210.0f), 0.9f);
    EXPECT_FLOAT_EQ(fitFactor(420.0f, 210.0f), 1.8f);
    EXPECT_FLOAT_EQ(fitPage(0.8f, 0.6f), 0.6f);
    EXPECT_FLOAT_EQ(pixelsToMm(96, 96.0), 25.4f);
    // A window shrunk to nothing or zoomed out forever leaves the zoom alone.
    EXPECT_FALSE(usableZoom(fitFactor(pixelsToMm(0, 96.0), 210.0f)));
    EXPECT_FALSE(usableZoom(1e-45f));
    EXPECT_TRUE(usableZoom(0.001f));
}

TEST(DocumentFileNames, GetTheExtensionOnlyWhenTheyHaveNone)
{
    // The extension is added when there is none or only a trailing dot. Any other extension is
    // kept, and a dot in a directory name does not count.
    EXPECT_EQ(withDocumentExtension("/tmp/puzzle"), "/tmp/puzzle.zvd");
    EXPECT_EQ(withDocumentExtension("/tmp/puzzle."), "/tmp/puzzle.zvd");
    EXPECT_EQ(withDocumentExtension("/tmp/puzzle.zvd"), "/tmp/puzzle.zvd");
    EXPECT_EQ(withDocumentExtension("/tmp/puzzle.xml"), "/tmp/puzzle.xml");
    EXPECT_EQ(withDocumentExtension("/tmp/v1.2/puzzle"), "/tmp/v1.2/puzzle.zvd");
}

TEST(QtProfileStore, KeepsPreferencesAndRecentFilesInTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("Zentrova.conf");
    {
        // The store reads and writes the given INI path, which lies inside the temporary
        // directory.
        Preferences::installStore(std::make_unique<QtProfileStore>(ini));
        Preferences& p = Preferences::instance();
        EXPECT_EQ(p.units(), 0);
        EXPECT_TRUE(p.showWizard());
        p.setUnits(1);
        p.setShowSolution(true);
        p.save();
        RecentFileList(Preferences::store()).add("/home/u/puzzle.zvd");
        // Installing null replaces the file store before QSettings opens the same file to check
        // what was saved.
        Preferences::installStore(nullptr);
    }
    QSettings settings(ini, QSettings::IniFormat);
    // Units are saved as a word, 1 as "inches", while the flags are saved as integers.
    EXPECT_EQ(settings.value("Prefs/Units").toString(), "inches");
    EXPECT_EQ(settings.value("Prefs/Wizard").toInt(), 1);
    EXPECT_EQ(settings.value("Prefs/Solution").toInt(), 1);
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), "/home/u/puzzle.zvd");
    // A value written by hand as the text "5" is read back as the integer 5, and absent keys give
    // the caller's default.
    settings.setValue("Prefs/Solution", "5");
    settings.sync();

    QtProfileStore reread(ini);
    EXPECT_EQ(reread.getInt("Prefs", "Solution", 0), 5);
    EXPECT_EQ(reread.getInt("Prefs", "Missing", 7), 7);
    EXPECT_EQ(reread.getString("Prefs", "Missing", "def"), "def");
}

TEST(AboutBox, NamesMakerProductVersionAndContact)
{
    AboutBox box;
    // Both lines are compared as exact strings.
    EXPECT_EQ(box.versionLine(), "Veltmark Zentrova V3.0.1");
    EXPECT_EQ(box.contactLine(), "support@veltmark.example  https://veltmark.example");
}

// Leaving out what lies outside the visible area must not change a pixel in it.
TEST(ViewRenderer, PaintsAnyPartOfTheWindowExactlyAsTheWholeDocument)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    DocumentModel& m = doc.model();
    m.createPuzzle("wordsearch", LengthRect::mm(10, 70, 10, 70));
    m.createPuzzle("xword", LengthRect::mm(10, 55, 100, 145));
    // Text running far past the bottom of its box, into the area below.
    auto* box = static_cast<TextBox*>(m.createPuzzle("textbox", LengthRect::mm(80, 85, 10, 60)));
    box->text = "A long text that runs on and on, past the bottom of its box and into the part of the page "
                "that is painted on its own, where it must still show exactly as it does otherwise.";
    m.selectOnly(1);

    // The window as the view paints it, scrolled down a little, against the
    // same window with every item drawn in full.
    const double dpi = 96;
    const QSize size(620, 560);
    const QPoint scroll(0, 37);
    MeasuredTextCache cache;
    // Each image starts black, so any pixel that one path fails to paint shows up as a difference.
    auto paint = [&](const QRect& area, bool culled) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        if (culled) {
            // The view painter is given only the area to paint and reuses measured text through
            // the cache.
            paintDocumentView(m, painter, dpi, scroll, area, cache);
        } else {
            // The reference clips to the same area, paints the desk and then every item, with the
            // context's origin shifted by the scroll offset.
            painter.setClipRect(area);
            paintDesk(m, painter, dpi, scroll, area);
            QPainterContext dc(painter, dpi, QPointF(-scroll.x(), -scroll.y()));
            m.draw(dc, ScreenContext);
        }
        return image;
    };
    // The areas include the whole window, a row one pixel high and a strip two pixels wide, where
    // any difference at the area's edges would show.
    for (const QRect& area : {QRect(QPoint(0, 0), size), QRect(40, 300, 200, 60), QRect(300, 60, 120, 80),
                              QRect(200, 40, 30, 300), QRect(70, 279, 90, 1), QRect(264, 60, 2, 100)}) {
        const QImage whole = paint(area, false);
        const QImage culled = paint(area, true);
        EXPECT_EQ(whole, culled) << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }
    // Removing the in-memory store leaves no preferences behind for later tests.
    Preferences::installStore(nullptr);
}
