#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/DocumentText.h"
#include "model/ObjectPicture.h"
#include "dialogs/Ui.h"
#include "drawing/qt/EmfContext.h"
#include "drawing/qt/FontMeasure.h"
#include "output/qt/PageExporter.h"
#include "output/PageFileNames.h"
#include "drawing/qt/QPainterContext.h"
#include "platform/QtClipboard.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;

namespace {

// Two A4 pages: a bold text box on the first, one reaching past the right
// and bottom edges of the first, and one on the second page only.
const std::string kTwoPages = ZENTROVA_TEST_DATA "/export/two-pages.xml";

std::string readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

std::uint32_t u32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4); // little-endian machine, as the files are
    return v;
}
std::int32_t i32(const std::string& b, std::size_t at) { return std::int32_t(u32(b, at)); }

struct Record {
    std::uint32_t type;
    std::string bytes;
};

std::vector<Record> records(const std::string& emf)
{
    std::vector<Record> out;
    for (std::size_t at = 0; at + 8 <= emf.size();) {
        const std::uint32_t size = u32(emf, at + 4);
        if (size < 8 || at + size > emf.size())
            break;
        out.push_back({u32(emf, at), emf.substr(at, size)});
        at += size;
    }
    return out;
}

enum : std::uint32_t {
    kHeader = 1, kEof = 14, kSetMapMode = 17, kIntersectClip = 30, kSaveDc = 33, kRestoreDc = 34,
    kCreatePen = 38, kRectangle = 43, kCreateFont = 82, kTextOutW = 84
};

std::u16string utf16At(const std::string& b, std::size_t at, std::size_t n)
{
    std::u16string s(n, u'\0');
    std::memcpy(s.data(), b.data() + at, n * 2);
    return s;
}

class PageExporterTest : public ::testing::Test {
protected:
    PageExporterTest() : doc(ui, clipboard) { EXPECT_TRUE(doc.load(kTwoPages)); }

    DocumentModel& model() { return doc.model(); }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc;
    QTemporaryDir dir;
    PageExporter exporter{96.0};
};

TEST_F(PageExporterTest, BitmapIsTheFirstPageAtScreenResolutionBottomRowFirst)
{
    std::string error;
    ASSERT_TRUE(exporter.writeBitmapFile(model(), path("page.bmp"), error)) << error;
    const std::string file = readFile(QString::fromStdString(path("page.bmp")));
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u32(file, 2), file.size());
    EXPECT_EQ(u32(file, 10), 54u);
    EXPECT_EQ(i32(file, 18), 794);
    EXPECT_EQ(i32(file, 22), 1123);
    EXPECT_EQ(u32(file, 28) & 0xFFFF, 24u);
    const std::size_t stride = (794 * 3 + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54 + stride * 1123);

    // Blue, green, red of pixel (x, y) counted from the top of the page.
    const auto pixel = [&](int x, int y) { return file.substr(54 + stride * std::size_t(1122 - y) + 3 * std::size_t(x), 3); };
    const std::string white("\xFF\xFF\xFF", 3), yellow("\x00\xFF\xFF", 3);
    // The box reaching past the page edges shows up to them, yellow.
    EXPECT_EQ(pixel(793, 1122), yellow);
    EXPECT_EQ(pixel(700, 1000), yellow);
    EXPECT_EQ(pixel(700, 10), white);
    EXPECT_EQ(pixel(10, 1122), white);
    // The first box's border, 20 mm in from the top-left corner.
    EXPECT_EQ(pixel(76, 150), std::string(3, '\0'));
}

TEST_F(PageExporterTest, ScreenZoomChangesNoExportedByte)
{
    std::string error;
    ASSERT_TRUE(exporter.writeBitmapFile(model(), path("a.bmp"), error)) << error;
    const std::optional<std::string> emf = exporter.renderEnhancedMetafile(model());
    ASSERT_TRUE(emf);

    model().transform(ScreenContext).setZoom(2.5f);
    ASSERT_TRUE(exporter.writeBitmapFile(model(), path("b.bmp"), error)) << error;
    EXPECT_EQ(readFile(QString::fromStdString(path("a.bmp"))), readFile(QString::fromStdString(path("b.bmp"))));
    EXPECT_EQ(exporter.renderEnhancedMetafile(model()), emf);
}

TEST_F(PageExporterTest, ChosenFormatWinsOverTheTypedExtension)
{
    std::string error;
    ASSERT_TRUE(exporter.exportToFile(model(), path("picture.emf"), ExportFormat::Bitmap, error)) << error;
    EXPECT_EQ(readFile(QString::fromStdString(path("picture.emf"))).substr(0, 2), "BM");

    ASSERT_TRUE(exporter.exportToFile(model(), path("picture.bmp"), ExportFormat::EnhancedMetafile, error)) << error;
    const std::string emf = readFile(QString::fromStdString(path("picture.bmp")));
    ASSERT_GE(emf.size(), 88u);
    EXPECT_EQ(u32(emf, 0), kHeader);
    EXPECT_EQ(emf.substr(40, 4), " EMF");

    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 2) << "no stray temporary files";
}

TEST_F(PageExporterTest, MetafileHoldsThePageInMetricUnitsWithScreenAdvances)
{
    const std::optional<std::string> emf = exporter.renderEnhancedMetafile(model());
    ASSERT_TRUE(emf);
    const std::vector<Record> recs = records(*emf);
    ASSERT_GE(recs.size(), 3u);

    const std::string& header = recs.front().bytes;
    ASSERT_EQ(recs.front().type, kHeader);
    EXPECT_EQ(i32(header, 24), 0); // picture frame in hundredths of a millimetre
    EXPECT_EQ(i32(header, 28), 0);
    EXPECT_EQ(i32(header, 32), 21000);
    EXPECT_EQ(i32(header, 36), 29700);
    EXPECT_EQ(u32(header, 48), emf->size());
    EXPECT_EQ(u32(header, 52), recs.size());
    EXPECT_EQ(recs.back().type, kEof);

    // Metric mapping before anything is drawn, and the first page as the clip.
    std::size_t i = 1;
    while (i < recs.size() && recs[i].type != kSetMapMode)
        ++i;
    ASSERT_LT(i, recs.size());
    EXPECT_EQ(u32(recs[i].bytes, 8), 2u);
    while (i < recs.size() && recs[i].type != kIntersectClip && recs[i].type != kRectangle && recs[i].type != kTextOutW)
        ++i;
    ASSERT_LT(i, recs.size());
    ASSERT_EQ(recs[i].type, kIntersectClip);
    EXPECT_EQ(recs[i - 1].type, kSaveDc);
    EXPECT_EQ((std::vector<std::int32_t>{i32(recs[i].bytes, 8), i32(recs[i].bytes, 12), i32(recs[i].bytes, 16),
                                         i32(recs[i].bytes, 20)}),
              (std::vector<std::int32_t>{0, 0, 2100, -2970}));

    // Pens keep their widths in logical units: the first box's 0.5 mm border.
    bool borderPen = false;
    for (const Record& r : recs)
        borderPen = borderPen || (r.type == kCreatePen && u32(r.bytes, 12) == 0 && i32(r.bytes, 16) == 5 &&
                                  u32(r.bytes, 24) == 0);
    EXPECT_TRUE(borderPen);

    // The first text: its characters, its font, and advances that add up to
    // the width the screen measures in the same font.
    FontSpec font;
    std::string textRecord;
    for (const Record& r : recs) {
        if (r.type == kCreateFont && textRecord.empty()) {
            font = FontSpec{};
            font.lfHeight = i32(r.bytes, 12);
            font.lfWeight = i32(r.bytes, 28);
            const std::u16string face = utf16At(r.bytes, 40, 32);
            font.setFaceName(QString::fromStdU16String(face.substr(0, face.find(u'\0'))).toStdString());
        }
        if (r.type == kTextOutW && textRecord.empty())
            textRecord = r.bytes;
    }
    ASSERT_FALSE(textRecord.empty());
    const std::uint32_t n = u32(textRecord, 44);
    const std::u16string text = utf16At(textRecord, u32(textRecord, 48), n);
    EXPECT_EQ(text, u"First page: Wxyz \u00E9t\u00E9");
    EXPECT_EQ(font.faceName(), "Arial");
    EXPECT_LT(font.lfHeight, 0);
    EXPECT_EQ(font.lfWeight, 700);
    int sum = 0;
    for (std::uint32_t k = 0; k < n; ++k) {
        const int dx = i32(textRecord, u32(textRecord, 72) + 4 * k);
        EXPECT_GT(dx, 0) << k;
        sum += dx;
    }
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterContext screen(painter, 96.0);
    screen.selectFont(font);
    EXPECT_EQ(sum, screen.textExtent("First page: Wxyz \xC3\xA9t\xC3\xA9").width);
    // Text stands with its top-left corner inside the box's top-left corner.
    EXPECT_GT(i32(textRecord, 36), 200);
    EXPECT_LT(i32(textRecord, 40), -200);
}

TEST(FontMeasureTest, AdvancesAddUpToTheWidthAndPairsAdvanceOnce)
{
    const FontMeasure measure(defaultArialFont(-100));
    const QString text = QString::fromUtf8("W\xF0\x9F\x98\x80i.");
    const std::vector<int> advances = measure.advances(text);
    ASSERT_EQ(advances.size(), 5u);
    EXPECT_EQ(advances[2], 0); // the second half of the surrogate pair
    EXPECT_GT(advances[0], advances[3]);
    int sum = 0;
    for (int a : advances)
        sum += a;
    EXPECT_EQ(sum, measure.extent(text).width);
}

TEST_F(PageExporterTest, CopyImageOffersMetafilePngAndSvg)
{
    ASSERT_TRUE(exporter.copyImageToClipboard(model()));
    const std::optional<std::string> emf = clipboard.get("image/emf");
    ASSERT_TRUE(emf);
    EXPECT_EQ(*emf, exporter.renderEnhancedMetafile(model()));

    const std::optional<std::string> png = clipboard.get("image/png");
    ASSERT_TRUE(png);
    const QImage image = QImage::fromData(QByteArray(png->data(), qsizetype(png->size())), "PNG");
    EXPECT_EQ(image.size(), QSize(794, 1123));

    const std::optional<std::string> svg = clipboard.get("image/svg+xml");
    ASSERT_TRUE(svg);
    EXPECT_NE(svg->find("<svg"), std::string::npos);
    // The SVG is the object picture, the whole document: pasted elsewhere, it
    // opens as the document again.
    EXPECT_NE(svg->find("width=\"260mm\" height=\"594mm\""), std::string::npos);
    EXPECT_EQ(object_picture::documentTextOf(*svg), documentText(model()));
}

// Every page of a PNG series reads back as the page drawn, pixel for pixel:
// text and a coloured box, a word search with its grid and word list, and a
// blank page.
TEST_F(PageExporterTest, PngSeriesReadsBackAsThePagesDrawn)
{
    model().pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 3);
    SilentUi sheetUi;
    MemoryClipboard sheetClipboard;
    CZentrovaDoc sheet(sheetUi, sheetClipboard);
    std::string error;
    const auto words = parseWordList("APPLE\nBANANA\nCHERRY\nDAMSON\nELDERBERRY\nFIG\nGRAPE\n", error);
    ASSERT_TRUE(words) << error;
    WordSearchBatchOptions options;
    options.count = 1;
    buildWordSearchSheets(sheet.model(), *words, options);

    for (DocumentModel* document : {&model(), &sheet.model()}) {
        const std::string name = path(document == &model() ? "boxes.png" : "sheet.png");
        ASSERT_TRUE(exporter.exportToFile(*document, name, ExportFormat::Png, error)) << error;
        const int pages = document->pageLayout().getPageCount();
        for (int page = 0; page < pages; ++page) {
            const QImage drawn = exporter.renderPageImage(*document, page);
            const QImage read =
                QImage(QString::fromStdString(pageFileName(name, page + 1, pages))).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(read, drawn) << name << " page " << page + 1;
            EXPECT_EQ(read.dotsPerMeterX(), drawn.dotsPerMeterX());
        }
    }
}

TEST_F(PageExporterTest, FailureLeavesNothingAndSaysWhy)
{
    std::string error;
    EXPECT_FALSE(exporter.exportToFile(model(), path("missing/page.png"), ExportFormat::Png, error));
    EXPECT_FALSE(error.empty());

    // A page no bitmap can hold.
    model().pageLayout().setLayout("Custom", LengthPoint(100000, 75, Millimetres), 1);
    error.clear();
    EXPECT_FALSE(exporter.writeBitmapFile(model(), path("huge.bmp"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A series whose second page cannot be written leaves no first page behind
// and names the page that failed.
TEST_F(PageExporterTest, AFailedPngSeriesLeavesNoPageBehind)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("series-2.png"));
    std::string error;
    EXPECT_FALSE(exporter.exportToFile(model(), path("series.png"), ExportFormat::Png, error));
    EXPECT_NE(error.find("series-2.png"), std::string::npos) << error;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"series-2.png"});
}

TEST(QtClipboardTest, ItemFormatTravelsUnderItsMimeTypeAndPicturesUnderTheirs)
{
    QtClipboard board;
    board.put({{kItemClipboardFormat, "<zentrovaitem/>"}, {"image/png", std::string("\x89PNG\0", 5)}});

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("application/x-zentrova-item"));
    EXPECT_EQ(data->data("application/x-zentrova-item"), QByteArray("<zentrovaitem/>"));
    EXPECT_TRUE(board.has(kItemClipboardFormat));
    EXPECT_EQ(board.get(kItemClipboardFormat), "<zentrovaitem/>");
    EXPECT_EQ(board.get("image/png"), std::string("\x89PNG\0", 5));

    board.put({{"image/svg+xml", "<svg/>"}});
    EXPECT_FALSE(board.has(kItemClipboardFormat));
    EXPECT_EQ(board.get(kItemClipboardFormat), std::nullopt);
}

} // namespace

namespace {
// Absurd sizes from a file reach the metafile as they are and saturate at
// the integer limits instead of overflowing.
TEST(EmfContextTest, HugePenWidthsFontsAndRectanglesSaturate)
{
    EmfContext dc({21000, 29700}, {1920, 1080}, 96.0);
    FontSpec font;
    font.lfHeight = INT_MIN;
    dc.selectFont(font);
    dc.selectPen(Pen::solid(INT_MAX, kBlack));
    dc.rectangle({INT_MIN, INT_MAX, INT_MAX, INT_MIN});
    dc.textOut({INT_MAX - 5, INT_MIN + 5}, "Wide text");
    const std::optional<std::string> emf = dc.finish();
    ASSERT_TRUE(emf);
    int texts = 0;
    for (const Record& r : records(*emf)) {
        if (r.type != kTextOutW)
            continue;
        ++texts;
        // The text's cell: from its reference point to the saturated far corner.
        EXPECT_EQ(i32(r.bytes, 56), INT_MAX - 5);
        EXPECT_EQ(i32(r.bytes, 60), INT_MIN + 5);
        EXPECT_EQ(i32(r.bytes, 64), INT_MAX);
        // The far edge follows the font's measured height; reaching it without
        // overflow is what the sanitizer checks here.
    }
    EXPECT_EQ(texts, 1);
}
} // namespace
