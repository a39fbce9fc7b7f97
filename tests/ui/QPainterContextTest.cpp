#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "drawing/TextPainter.h"
#include "foundation/qt/FontMapping.h"
#include "drawing/qt/QPainterContext.h"

using namespace zentrova;

namespace {

bool isInk(QRgb c) { return qGray(c) < 160; }

// The bounding box of ink within an optional region of the image.
QRect inkBox(const QImage& img, QRect within = {}, const std::function<bool(QRgb)>& ink = isInk)
{
    if (within.isNull())
        within = img.rect();
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (ink(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Runs of image rows that hold ink: one per line of text.
std::vector<QRect> inkLines(const QImage& img)
{
    std::vector<QRect> lines;
    int start = -1;
    for (int y = 0; y <= img.height(); ++y) {
        const bool any = y < img.height() && !inkBox(img, QRect(0, y, img.width(), 1)).isNull();
        if (any && start < 0)
            start = y;
        if (!any && start >= 0) {
            lines.push_back(inkBox(img, QRect(0, start, img.width(), y - start)));
            start = -1;
        }
    }
    return lines;
}

// Lengths of the ink runs and of the gaps between them along one image row.
void runsAlong(const QImage& img, const QRect& line, std::vector<int>& inks, std::vector<int>& gaps)
{
    const int y = line.center().y();
    int run = 0;
    bool inInk = true;
    for (int x = line.left(); x <= line.right() + 1; ++x) {
        const bool ink = x <= line.right() && isInk(img.pixel(x, y));
        if (ink != inInk && run > 0) {
            (inInk ? inks : gaps).push_back(run);
            run = 0;
        }
        inInk = ink;
        ++run;
    }
}

// A white image and a context on it; dpi 254 makes one logical unit one pixel.
struct Canvas {
    QImage image;
    QPainter painter;
    std::optional<QPainterContext> context;
    QPainterContext& dc;

    explicit Canvas(QSize size, double dpi = 254, QPointF origin = {})
        : image(Canvas::white(size)), painter(&image), dc(context.emplace(painter, dpi, origin))
    {
    }
    static QImage white(QSize size)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }
    QImage done()
    {
        context.reset();
        painter.end();
        return image;
    }
};

} // namespace

TEST(FontMapping, ArialResolvesToLiberationSansWithTheRightEm)
{
    // Negative heights are em heights; positive ones are cell heights, and
    // Liberation Sans has a cell of (1854 + 434) / 2048 em.
    struct Case { int lfHeight; double em; };
    const Case cases[] = {{-100, 100.0}, {100, 100.0 * 2048 / 2288}, {-37, 37.0}, {25, 25.0 * 2048 / 2288}};
    for (const auto& c : cases) {
        const FontSpec logFont = defaultArialFont(c.lfHeight);
        EXPECT_NEAR(emHeight(logFont), c.em, 1e-9) << c.lfHeight;
        const QFont font = mapFont(logFont, 16);
        EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
        EXPECT_NEAR(font.pixelSize() / 16.0, c.em, 1.0 / 32) << c.lfHeight;
    }

    FontSpec styled = defaultArialFont(-50, 0);
    QFont plain = mapFont(styled, 1);
    EXPECT_EQ(plain.weight(), QFont::Normal) << "weight 0 is normal";
    styled.lfWeight = FW_BOLD;
    styled.lfItalic = 1;
    styled.lfUnderline = 1;
    styled.lfStrikeOut = 1;
    const QFont rich = mapFont(styled, 1);
    EXPECT_EQ(rich.weight(), QFont::Bold);
    EXPECT_TRUE(rich.italic() && rich.underline() && rich.strikeOut());

    FontSpec serif = defaultArialFont(-50);
    serif.setFaceName("Times New Roman");
    EXPECT_EQ(QFontInfo(mapFont(serif, 1)).family(), "Liberation Serif");
    serif.setFaceName("");
    serif.lfPitchAndFamily = 0x12; // roman family, no face
    EXPECT_EQ(QFontInfo(mapFont(serif, 1)).family(), "Liberation Serif");
}

TEST(QPainterContext, MeasuresWithArialMetricsAtFractionalSizes)
{
    Canvas canvas({10, 10}, 96);
    QPainterContext& dc = canvas.dc;
    // At 2048 units per em, extents are the font's design units.
    dc.selectFont(defaultArialFont(-2048));
    EXPECT_EQ(dc.textExtent("MMMMMMMMMM"), (DeviceSize{17060, 2288}));
    EXPECT_EQ(dc.textMetrics().height, 2288);
    EXPECT_NEAR(dc.textMetrics().averageCharWidth, 904, 3);

    // A cell height is honoured exactly.
    dc.selectFont(defaultArialFont(100));
    EXPECT_EQ(dc.textExtent("x").height, 100);
    EXPECT_EQ(dc.textExtent("").height, 100);

    // At 96 dpi, 100 and 101 units are both 38 whole pixels; sizes in logical
    // units keep them apart.
    dc.selectFont(defaultArialFont(-100));
    const int w100 = dc.textExtent("MMMMMMMMMMMMMMMMMMMM").width;
    dc.selectFont(defaultArialFont(-101));
    const int w101 = dc.textExtent("MMMMMMMMMMMMMMMMMMMM").width;
    EXPECT_EQ(w100, 1666);
    EXPECT_EQ(w101, 1683);
}

TEST(QPainterContext, DrawsAWrappedCentredBlockUprightInItsBox)
{
    Canvas canvas({400, 300});
    canvas.dc.selectFont(defaultArialFont(-40));
    canvas.dc.setTransparentBackground(true);
    const DeviceRect box{50, -20, 350, -280};
    const DeviceSize whole = canvas.dc.textExtent("Centred words wrap here");
    ASSERT_GT(whole.width, box.width());
    TextPainter().drawTextBlock(canvas.dc, "Centred words wrap here", box, DT_CENTER | DT_WORDBREAK);
    const QImage img = canvas.done();

    const std::vector<QRect> lines = inkLines(img);
    ASSERT_EQ(lines.size(), 2u);
    const int lineHeight = 45; // 40 x 2288 / 2048, rounded
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRect& l = lines[i];
        EXPECT_TRUE(QRect(50, 20, 300, 260).contains(l)) << i;
        // Centred: equal margins either side, up to the glyphs' side bearings.
        EXPECT_NEAR(l.left() - 50, 350 - 1 - l.right(), 6) << i;
        // Each line's ink lies within its own cell, one under the other.
        EXPECT_GE(l.top(), 20 + int(i) * lineHeight) << i;
        EXPECT_LE(l.bottom(), 20 + int(i + 1) * lineHeight) << i;
    }

    // Upright: the capital C's top lies about a cap-height gap below the line top.
    EXPECT_NEAR(lines[0].top(), 20 + 40 * (1854 - 1409) / 2048.0, 2);
}

TEST(QPainterContext, MapsLogicalUnitsUpwardAtTheDeviceResolution)
{
    // dpi 127: two logical units per pixel; y grows upward from the origin.
    struct Case { QPointF origin; QRect expected; };
    const Case cases[] = {
        {{0, 0}, QRect(QPoint(50, 50), QPoint(149, 99))},
        {{10, 20}, QRect(QPoint(60, 70), QPoint(159, 119))},
    };
    for (const auto& c : cases) {
        Canvas canvas({200, 150}, 127, c.origin);
        canvas.dc.selectPen(Pen::none());
        canvas.dc.selectBrush(Brush::solid(kBlack));
        canvas.dc.rectangle({100, -100, 300, -200});
        EXPECT_EQ(inkBox(canvas.done()), c.expected);
    }
}

TEST(QPainterContext, PensAreOnePixelAtWidthZeroAndDottedWithGaps)
{
    Canvas canvas({300, 220}, 600);
    const Pen pens[] = {Pen::solid(0, kBlack), Pen::dotted(0, kBlack), Pen::solid(5, kBlack), Pen::dotted(5, kBlack)};
    int y = -10;
    for (const Pen& pen : pens) {
        canvas.dc.selectPen(pen);
        canvas.dc.moveTo({10, y});
        canvas.dc.lineTo({110, y});
        y -= 20;
    }
    const QImage img = canvas.done();

    const std::vector<QRect> rows = inkLines(img);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].height(), 1);
    EXPECT_EQ(rows[1].height(), 1);
    EXPECT_NEAR(rows[2].height(), 12, 1); // 5 x 600 / 254 = 11.8 pixels
    EXPECT_NEAR(rows[3].height(), 12, 1);

    // Dotted lines alternate ink and paper; dots stay dots, never dashes.
    std::vector<int> inks, gaps;
    runsAlong(img, rows[1], inks, gaps);
    EXPECT_GT(gaps.size(), 50u);
    EXPECT_LE(*std::max_element(inks.begin(), inks.end()), 2);

    inks.clear();
    gaps.clear();
    runsAlong(img, rows[3], inks, gaps);
    ASSERT_GE(gaps.size(), 3u);
    for (int n : inks)
        EXPECT_LE(n, 13);
    for (int n : gaps)
        EXPECT_GE(n, 22);
}

TEST(QPainterContext, ClipsAndRestoresStateAndPaintsOpaqueTextBackgrounds)
{
    Canvas canvas({200, 100});
    QPainterContext& dc = canvas.dc;
    dc.fillRect({0, 0, 200, -100}, Brush::solid(rgb(128, 128, 128)));
    dc.save();
    dc.clipTo({10, -10, 50, -50});
    dc.selectBrush(Brush::solid(kBlack));
    dc.setTextColour(rgb(255, 0, 0));
    dc.rectangle({0, 0, 100, -100});
    dc.restore();

    // Restored: black text, no clip, the opaque white background of a new context.
    dc.selectFont(defaultArialFont(-30));
    dc.textOut({120, -10}, "Hi");
    const QImage img = canvas.done();

    EXPECT_EQ(inkBox(img, QRect(0, 0, 100, 100), [](QRgb c) { return qGray(c) < 20; }),
              QRect(QPoint(10, 10), QPoint(49, 49)));
    const QRect text = inkBox(img, QRect(100, 0, 100, 100), [](QRgb c) { return qGray(c) < 20; });
    EXPECT_FALSE(text.isNull());
    EXPECT_TRUE(inkBox(img, {}, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 50; }).isNull());
    const QRect paper = inkBox(img, QRect(100, 0, 100, 100), [](QRgb c) { return qGray(c) > 250; });
    EXPECT_TRUE(paper.contains(text)) << "the text cell is filled white";
}
