#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/DocumentModel.h"
#include "support/RecordingContext.h"
#include "output/DibFile.h"
#include "output/ExportTarget.h"
#include "output/PictureSizeLimit.h"
#include "output/PageExport.h"

using namespace zentrova;
using zentrova::test::DrawCall;
using zentrova::test::RecordingContext;

namespace {

std::uint32_t u32(const std::string& b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t u16(const std::string& b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

TEST(DibFileTest, TwentyFourBitFileHasTheClassicHeadersAndNoColourTable)
{
    // 3 pixels of 3 bytes make 9, padded to rows of 12.
    Dib dib;
    dib.width = 3;
    dib.height = 2;
    dib.pixels = std::string(24, '\x7F');
    ASSERT_EQ(dibRowBytes(3, 24), 12u);

    const std::string file = bitmapFileBytes(dib);
    ASSERT_EQ(file.size(), 14u + 40u + 24u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(u16(file, 0), 19778);
    EXPECT_EQ(u32(file, 2), file.size());
    EXPECT_EQ(u16(file, 6), 0);
    EXPECT_EQ(u16(file, 8), 0);
    EXPECT_EQ(u32(file, 10), 54u);
    EXPECT_EQ(u32(file, 14), 40u);        // header size
    EXPECT_EQ(u32(file, 18), 3u);         // width
    EXPECT_EQ(u32(file, 22), 2u);         // height, positive: bottom-up
    EXPECT_EQ(u16(file, 26), 1);          // planes
    EXPECT_EQ(u16(file, 28), 24);         // bits per pixel
    EXPECT_EQ(u32(file, 30), 0u);         // uncompressed
    EXPECT_EQ(u32(file, 34), 24u);        // image size
    for (std::size_t at : {38u, 42u, 46u, 50u})
        EXPECT_EQ(u32(file, at), 0u) << at; // resolutions, colours used and important
    EXPECT_EQ(file.substr(54), dib.pixels);
}

TEST(DibFileTest, ColourTableMovesThePixelsAndIsStoredBlueGreenRed)
{
    Dib dib;
    dib.width = 4;
    dib.height = 1;
    dib.bitsPerPixel = 8;
    dib.colourTable.assign(256, 0);
    dib.colourTable[1] = 0x00112233; // red 0x11, green 0x22, blue 0x33
    dib.pixels = std::string(dibRowBytes(4, 8), '\x01');

    const std::string file = bitmapFileBytes(dib);
    EXPECT_EQ(u32(file, 10), 14u + 40u + 1024u);
    EXPECT_EQ(file.substr(54 + 4, 4), std::string("\x33\x22\x11\x00", 4));
    EXPECT_EQ(file.size(), 1078u + 4u);
    EXPECT_EQ(dibRowBytes(1, 1), 4u);
    EXPECT_EQ(dibRowBytes(33, 1), 8u);
}

TEST(PageExportTest, PictureSizeFollowsThePageAndTheResolution)
{
    struct Case {
        const char* name;
        float width, height;
        int unit;
        double dpi;
        int pixelsWide, pixelsHigh;
    } cases[] = {
        {"A4", 210, 297, Millimetres, 96, 794, 1123},
        {"A4", 210, 297, Millimetres, 300, 2480, 3508},
        {"Letter", 8.5f, 11, Inches, 96, 816, 1056},
        {"Custom", 100, 75, Millimetres, 120, 472, 354},
    };
    for (const Case& c : cases) {
        DocumentModel model;
        model.pageLayout().setLayout(c.name, LengthPoint(c.width, c.height, c.unit), 3);
        const DeviceSize px = pagePixelSize(model, c.dpi);
        EXPECT_EQ(px.width, c.pixelsWide) << c.name << " at " << c.dpi;
        EXPECT_EQ(px.height, c.pixelsHigh) << c.name << " at " << c.dpi;
    }
    DocumentModel a4;
    EXPECT_EQ(pageHundredthsMm(a4), (DeviceSize{21000, 29700}));
}

TEST(PageExportTest, FormatComesFromTheExtensionInAnyCase)
{
    struct Case {
        const char* path;
        std::optional<ExportFormat> format;
    } cases[] = {
        {"page.bmp", ExportFormat::Bitmap},
        {"/tmp/Page.EMF", ExportFormat::EnhancedMetafile},
        {"a.b.pdf", ExportFormat::Pdf},
        {"x.Png", ExportFormat::Png},
        {"x.svg", ExportFormat::Svg},
        {"x.jpg", std::nullopt},
        {"bmp", std::nullopt},
        {"dir.bmp/picture", std::nullopt},
        {"x.bmp.txt", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatForPath(c.path), c.format) << c.path;

    EXPECT_EQ(formatOfFilter(0), ExportFormat::Bitmap);
    EXPECT_EQ(formatOfFilter(1)->label, "Enhanced Metafiles (*.emf)");
}

TEST(PageExportTest, DrawingAPageClipsToItsBandWhateverTheScreenZoom)
{
    DocumentModel model;
    model.pageLayout().setLayout("A4", LengthPoint(210, 297, Millimetres), 3);
    model.transform(ScreenContext).setZoom(2.5f);
    model.createItem("textbox", LengthRect::mm(400, 420, 10, 50), 0); // on the second page

    RecordingContext first;
    drawPage(model, first, ExportContext, 0);
    ASSERT_FALSE(first.calls.empty());
    EXPECT_EQ(first.calls[0].kind, DrawCall::ClipTo);
    EXPECT_EQ(first.calls[0].rect, (DeviceRect{0, 0, 2100, -2970}));
    // The export context lays the white paper of every page under the clip.
    EXPECT_EQ(first.calls[1].kind, DrawCall::Rectangle);
    EXPECT_EQ(first.calls[1].brush, Brush::solid(kWhite));
    EXPECT_EQ(first.saveDepth, 0);

    RecordingContext second;
    drawPage(model, second, PrintContext, 1);
    ASSERT_FALSE(second.calls.empty());
    EXPECT_EQ(second.calls[0].kind, DrawCall::ClipTo);
    EXPECT_EQ(second.calls[0].rect, (DeviceRect{0, -2970, 2100, -5940}));
    // Printing draws no paper: the item comes straight after the clip.
    EXPECT_EQ(second.calls[1].kind, DrawCall::Rectangle);
    EXPECT_EQ(second.calls[1].rect, (DeviceRect{100, -4000, 500, -4200}));
}

} // namespace

TEST(ExportTarget, TypedExtensionDecidesOtherwiseTheFilterAddsItsOwn)
{
    struct Case {
        std::string typed;
        ExportFormat chosen;
        ExportTarget expected;
    };
    const Case cases[] = {
        {"/tmp/sheet.pdf", ExportFormat::Bitmap, {"/tmp/sheet.pdf", ExportFormat::Pdf}},
        {"/tmp/Sheet.EMF", ExportFormat::Png, {"/tmp/Sheet.EMF", ExportFormat::EnhancedMetafile}},
        {"/tmp/sheet", ExportFormat::Pdf, {"/tmp/sheet.pdf", ExportFormat::Pdf}},
        {"/tmp/sheet", ExportFormat::Bitmap, {"/tmp/sheet.bmp", ExportFormat::Bitmap}},
        {"/tmp/sheet.", ExportFormat::Svg, {"/tmp/sheet.svg", ExportFormat::Svg}},
        // An extension that is no offered format is part of the name.
        {"/tmp/sheet.v2", ExportFormat::Png, {"/tmp/sheet.v2.png", ExportFormat::Png}},
        {"/tmp/my.pdf/sheet", ExportFormat::Bitmap, {"/tmp/my.pdf/sheet.bmp", ExportFormat::Bitmap}},
    };
    for (const Case& c : cases) {
        const ExportTarget t = resolveExportTarget(c.typed, c.chosen);
        EXPECT_EQ(t.path, c.expected.path) << c.typed;
        EXPECT_EQ(t.format, c.expected.format) << c.typed;
    }
}

TEST(PictureSizeLimit, RefusesRasterPicturesBeyondTheStatedSize)
{
    struct Case {
        DeviceSize pixels;
        bool refused;
    };
    const Case cases[] = {
        {{794, 1123}, false},     // A4 at 96 pixels per inch
        {{32767, 6103}, false},   // the longest side, just under 200 million pixels
        {{32768, 10}, true},      // a side too long
        {{18898, 18898}, true},   // 5 m square: 357 million pixels
        {{0, 100}, true},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> why = rasterSizeRefusal(c.pixels);
        EXPECT_EQ(why.has_value(), c.refused) << c.pixels.width << " x " << c.pixels.height;
        if (why && c.pixels.width > 0) {
            EXPECT_NE(why->find("Page Setup"), std::string::npos) << "says how to get a smaller picture";
        }
    }
}
