/*
 * Prints a three-page document to a PDF file and checks the result with the pdftoppm, pdfinfo and
 * pdftotext tools. The fixture sets up an A4 layout with one labelled text box per page, a red box
 * that crosses the first page break and a blue box inside page 2. printAndRender prints pages 1 to
 * 3 and turns each page into an image at kDpi, so that millimetre positions can be compared with
 * pixel rows through pixels(). One test checks the page count, the text on each page and where the
 * coloured boxes are cut; the other compares printing with the PDF export.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/Printing.h"
#include "output/qt/PageExporter.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/TextBox.h"
#include "dialogs/Ui.h"
#include "settings/Preferences.h"

using namespace zentrova;

namespace {

// Page height in millimetres. Page n covers the band that starts at (n - 1) * kPage in document
// coordinates, which is how the fixture places boxes on later pages.
constexpr float kPage = 297.0f;
// A low resolution keeps the page images small. At 40 dpi one page is pixels(297) = 468 rows.
constexpr int kDpi = 40;

// Returns the program's standard output. If the program runs past 30 s or exits non-zero, it
// returns a "<failed: program>" marker instead, so a missing tool makes the text checks fail
// rather than stop the run.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Rows of a page picture holding a colour, as [first, last]; -1, -1 when none.
std::pair<int, int> rowsWith(const QImage& image, QRgb colour)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                if (first < 0)
                    first = y;
                last = y;
                // One hit marks the row, so the rest of the row is skipped.
                break;
            }
    return {first, last};
}

// Converts millimetres to pixel rows at kDpi, rounded. For example, 280 mm gives 280 / 25.4 * 40 =
// 440.9, so 441.
int pixels(float mm) { return int(std::lround(mm / 25.4 * kDpi)); }

struct PrintFixture : ::testing::Test {
    PrintFixture()
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(false);
        doc.onNewDocument();
        model().pageLayout().setLayout("A4", LengthPoint(210, kPage, Millimetres), 3);
        // Red crosses from page 1 into page 2; blue sits inside page 2.
        box("PAGEONE", 20, 100, 80, 120, kWhite);
        box("", 20, 280, 100, 320, 0x000000FF);
        box("PAGETWO", 20, kPage + 150, 80, kPage + 170, kWhite);
        box("", 120, kPage + 50, 180, kPage + 80, 0x00FF0000);
        box("PAGETHREE", 20, 2 * kPage + 100, 80, 2 * kPage + 120, kWhite);
    }
    ~PrintFixture() override { Preferences::installStore(nullptr); }

    DocumentModel& model() { return doc.model(); }
    // Takes left, top, right, bottom, but LengthRect::mm takes top, bottom, left, right, hence the
    // reordering. The border is hidden so that only the fill puts its colour on the page.
    void box(const char* text, float l, float t, float r, float b, Colour fill)
    {
        auto* item = static_cast<TextBox*>(model().createPuzzle("textbox", LengthRect::mm(t, b, l, r)));
        item->text = text;
        item->fillColour = fill;
        item->borderShown = false;
    }

    // Prints into a PDF file and renders its pages.
    std::vector<QImage> printAndRender(const QString& pdf)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        usePageSizeOf(model(), printer); // as the program sets the printer up, and nothing more
        EXPECT_TRUE(printPages(model(), printer, 1, 3));
        const QString prefix = dir.filePath(QFileInfo(pdf).baseName());
        // pdftoppm names its output prefix-1.png, prefix-2.png and so on. If it fails, the files
        // are absent and the loaded images are null.
        run("pdftoppm", {"-r", QString::number(kDpi), "-png", pdf, prefix});
        std::vector<QImage> pages;
        for (int n = 1; n <= 3; ++n)
            pages.push_back(QImage(QStringLiteral("%1-%2.png").arg(prefix).arg(n)));
        return pages;
    }

    // Declared before the document, so doc{ui, clipboard} is built after the objects it is given
    // and destroyed before them.
    QTemporaryDir dir;
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

} // namespace

TEST_F(PrintFixture, EachPageShowsItsOwnBandWhateverTheScreenZoom)
{
    model().transform(ScreenContext).setZoom(2.0f); // the screen zoom plays no part
    const QString pdf = dir.filePath("three.pdf");
    const std::vector<QImage> pages = printAndRender(pdf);

    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+3\\n")));
    const QString texts[] = {"PAGEONE", "PAGETWO", "PAGETHREE"};
    for (int n = 1; n <= 3; ++n) {
        const QString text = run("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), pdf, "-"});
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(text.contains(texts[k] + "\n") || text.trimmed() == texts[k], k == n - 1)
                << "page " << n << ": " << text.toStdString();
    }

    ASSERT_EQ(pages.size(), 3u);
    for (const QImage& page : pages) {
        ASSERT_FALSE(page.isNull());
        // 297 / 25.4 * 40 = 467.7, so 468 rows, with one row of slack for rounding.
        EXPECT_NEAR(page.height(), pixels(kPage), 1);
    }
    // The red box is cut at the page boundary and shows on both sides of it.
    const auto red1 = rowsWith(pages[0], qRgb(255, 0, 0));
    // The red box spans 280 to 320 mm, so on page 1 it starts near row 441 and runs to the bottom
    // row.
    EXPECT_NEAR(red1.first, pixels(280), 1);
    EXPECT_EQ(red1.second, pages[0].height() - 1);
    const auto red2 = rowsWith(pages[1], qRgb(255, 0, 0));
    EXPECT_EQ(red2.first, 0);
    // On page 2 the rest of the box is 320 - 297 = 23 mm, which ends near row 36.
    EXPECT_NEAR(red2.second, pixels(320 - kPage), 1);
    EXPECT_EQ(rowsWith(pages[2], qRgb(255, 0, 0)).first, -1);
    // Page 2 is the band from one page height down: blue at 50 to 80 mm.
    const auto blue = rowsWith(pages[1], qRgb(0, 0, 255));
    // 50 mm and 80 mm fall on rows 79 and 126.
    EXPECT_NEAR(blue.first, pixels(50), 1);
    EXPECT_NEAR(blue.second, pixels(80), 1);
    EXPECT_EQ(rowsWith(pages[0], qRgb(0, 0, 255)).first, -1);
}

TEST_F(PrintFixture, PrintingToPdfGivesThePagesOfThePdfExport)
{
    const QString printed = dir.filePath("printed.pdf");
    const std::vector<QImage> pages = printAndRender(printed);
    std::string error;
    const std::optional<std::string> exported = PageExporter().renderPdf(model(), error);
    ASSERT_TRUE(exported) << error;
    QFile file(dir.filePath("exported.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exported->data(), qint64(exported->size()));
    file.close();
    run("pdftoppm", {"-r", QString::number(kDpi), "-png", file.fileName(), dir.filePath("exported")});
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(pages[std::size_t(n - 1)], QImage(dir.filePath(QStringLiteral("exported-%1.png").arg(n)))) << n;
}
