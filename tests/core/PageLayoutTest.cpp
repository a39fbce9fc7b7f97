#include <gtest/gtest.h>

#include <vector>

#include "foundation/XmlDocument.h"
#include "model/PageLayout.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using zentrova::test::DrawCall;
using zentrova::test::RecordingContext;

namespace {
const Colour kLightGrey = 12632256;

PageLayout customPages(int pages)
{
    PageLayout layout;
    layout.setLayout("Custom", LengthPoint(100.0f, 75.0f, Millimetres), pages);
    return layout;
}
} // namespace

TEST(PageLayout, ExtentIsOnePageWideAndAllPagesHigh)
{
    PageLayout a4;
    EXPECT_EQ(a4.getPageSizeName(), "A4");
    EXPECT_EQ(a4.getPageCount(), 1);
    EXPECT_FLOAT_EQ(a4.getExtent().x.millimetres, 210);
    EXPECT_FLOAT_EQ(a4.getExtent().y.millimetres, 297);

    const LengthPoint three = customPages(3).getExtent();
    EXPECT_FLOAT_EQ(three.x.millimetres, 100);
    EXPECT_FLOAT_EQ(three.y.millimetres, 225);
    EXPECT_NEAR(three.y.inches, 225 * 0.03937008, 1e-4);
}

TEST(PageLayout, SizeGivenInInchesIsKeptExactly)
{
    PageLayout layout;
    layout.setLayout("Letter", LengthPoint(8.5f, 11.0f, Inches), 1);
    EXPECT_EQ(layout.getPageSize().x.inches, 8.5f);
    EXPECT_EQ(layout.getPageSize().y.inches, 11.0f);
    EXPECT_FLOAT_EQ(layout.getPageSize().x.millimetres, 215.9f);
    EXPECT_FLOAT_EQ(layout.getPageSize().y.millimetres, 279.4f);
}

TEST(PageLayout, ScreenOutlinesTheColumnAndDotsThePageBreaks)
{
    RecordingContext dc;
    customPages(3).draw(dc, ViewTransform(), false, true);

    EXPECT_TRUE(dc.ofKind(DrawCall::Rectangle).empty());
    const auto moves = dc.ofKind(DrawCall::MoveTo);
    const auto lines = dc.ofKind(DrawCall::LineTo);
    ASSERT_EQ(moves.size(), 3u);
    ASSERT_EQ(lines.size(), 6u);

    // The outline of 100 x 225 mm, solid black, one unit wide.
    EXPECT_EQ(moves[0].point, (DevicePoint{0, 0}));
    const DevicePoint outline[] = {{1000, 0}, {1000, -2250}, {0, -2250}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].point, outline[i]) << i;
        EXPECT_EQ(lines[i].pen, Pen::solid(1, kBlack));
    }
    // Breaks at 75 and 150 mm, dotted light grey.
    for (int i = 0; i < 2; ++i) {
        const int y = -750 * (i + 1);
        EXPECT_EQ(moves[i + 1].point, (DevicePoint{0, y}));
        EXPECT_EQ(lines[i + 4].point, (DevicePoint{1000, y}));
        EXPECT_EQ(lines[i + 4].pen, Pen::dotted(1, kLightGrey));
    }
    EXPECT_EQ(dc.pen, Pen()) << "the previous pen is selected again";
}

// A file claiming two billion pages: each drawing draws the breaks of the
// area it can reach (its clip), not one per page.
TEST(PageLayout, DrawsOnlyTheBreaksInsideTheClip)
{
    struct Case {
        const char* what;
        DeviceRect clip;
        std::vector<int> breaks;
    };
    const Case cases[] = {
        {"pages 3 to 5", {0, -1500, 1000, -3750}, {-1500, -2250, -3000, -3750}},
        {"inside one page", {0, -1600, 1000, -2200}, {}},
        {"upside down", {1000, -3750, 0, -1500}, {-1500, -2250, -3000, -3750}},
        {"far down the column", {0, -750'000'000, 1000, -750'001'000}, {-750'000'000, -750'000'750}},
        {"above the first page", {0, 5000, 1000, 100}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingContext dc;
        dc.clipTo(c.clip);
        customPages(2'000'000'000).draw(dc, ViewTransform(), false, true);
        std::vector<int> breaks;
        for (const DrawCall& line : dc.ofKind(DrawCall::LineTo))
            if (line.pen.style == PenStyle::Dotted)
                breaks.push_back(line.point.y);
        EXPECT_EQ(breaks, c.breaks);
    }
}

TEST(PageLayout, OnePageHasNoBreak)
{
    RecordingContext dc;
    customPages(1).draw(dc, ViewTransform(), false, true);
    for (const auto& c : dc.ofKind(DrawCall::LineTo))
        EXPECT_EQ(c.pen.style, PenStyle::Solid);
}

TEST(PageLayout, ExportFillsThePaperWhiteWithoutOutline)
{
    RecordingContext dc;
    ViewTransform zoom2;
    zoom2.setZoom(2);
    customPages(2).draw(dc, zoom2, true, false);

    ASSERT_EQ(dc.calls.size(), 1u);
    const DrawCall& paper = dc.calls[0];
    EXPECT_EQ(paper.kind, DrawCall::Rectangle);
    EXPECT_EQ(paper.rect, (DeviceRect{0, 0, 2000, -3000}));
    EXPECT_EQ(paper.brush, Brush::solid(kWhite));
    EXPECT_EQ(paper.pen.style, PenStyle::Null);
    EXPECT_EQ(dc.brush, Brush());
    EXPECT_EQ(dc.pen, Pen());
}

TEST(PageLayout, XmlWritesAttributesInOrderAndReadsWithCurrentValuesAsDefaults)
{
    XmlDocPtr doc = newXmlDocument("root");
    customPages(3).writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(dumpXml(doc.get()), "<?xml version=\"1.0\"?>\n<root><pagelayout xsize=\"100.000000\" "
                                  "ysize=\"75.000000\" pages=\"3\" pagesizename=\"Custom\"/></root>\n");

    XmlDocPtr partial = parseXml("<pagelayout xsize=\"215.9\" ysize=\"279.4\"/>");
    PageLayout layout = customPages(3);
    layout.readXml(partial.get(), xmlDocGetRootElement(partial.get()));
    EXPECT_EQ(layout.getPageSizeName(), "Custom");
    EXPECT_EQ(layout.getPageCount(), 3);
    EXPECT_FLOAT_EQ(layout.getPageSize().x.millimetres, 215.9f);
    EXPECT_NEAR(layout.getPageSize().x.inches, 8.5, 1e-5);
}

TEST(PageLayout, ValuesFromAFileAreClampedIntoWhatPageSetupCanProduce)
{
    const struct {
        const char* attributes;
        float width, height;
        int pages;
    } rows[] = {
        {"xsize=\"215.9\" ysize=\"279.4\" pages=\"2\"", 215.9f, 279.4f, 2},      // unchanged
        {"xsize=\"1\" ysize=\"25400\" pages=\"1000\"", 1.0f, 25400.0f, 1000},   // the limits themselves
        {"xsize=\"25.4\" ysize=\"25.4\" pages=\"1\"", 25.4f, 25.4f, 1},         // one inch
        {"xsize=\"0\" ysize=\"-5\" pages=\"0\"", 1.0f, 1.0f, 1},
        {"xsize=\"0.5\" ysize=\"1e30\" pages=\"-7\"", 1.0f, 25400.0f, 1},
        {"xsize=\"5000000\" ysize=\"30000\" pages=\"2000000000\"", 25400.0f, 25400.0f, 1000},
    };
    for (const auto& row : rows) {
        XmlDocPtr doc = parseXml(std::string("<pagelayout ") + row.attributes + "/>");
        ASSERT_TRUE(doc) << row.attributes;
        PageLayout layout;
        layout.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
        EXPECT_FLOAT_EQ(layout.getPageSize().x.millimetres, row.width) << row.attributes;
        EXPECT_FLOAT_EQ(layout.getPageSize().y.millimetres, row.height) << row.attributes;
        EXPECT_EQ(layout.getPageCount(), row.pages) << row.attributes;
    }
}
