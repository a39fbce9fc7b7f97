#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>

#include "model/DocumentModel.h"
#include "drawing/qt/QPainterContext.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;

namespace {
constexpr double kDpi = 96;

// Pixel of a document point given in millimetres.
QPoint pixelAt(double xMm, double yMm) { return QPoint(int(xMm * kDpi / 25.4), int(yMm * kDpi / 25.4)); }

bool isDark(const QImage& image, QPoint p) { return qGray(image.pixel(p)) < 128; }
} // namespace

// Renders a whole word search group, solution shown, and checks a few pixels.
// Set ZENTROVA_RENDER_OUT to a file name to keep the picture.
TEST(WordSearchRender, GroupDrawsLettersFramesStrokesAndList)
{
    DocumentModel model;
    model.random().seed(2024);
    auto* ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(10, 90, 10, 90)));
    ws->setSize(15, 15);
    ws->difficulty = Hard;
    ws->words = {{"ZEBRA"}, {"GIRAFFE"}, {"ELEPHANT"}, {"lion"}, {"Straße"}, {"HIPPOPOTAMUS"}, {"camel"}, {"OKAPI"}};
    ASSERT_TRUE(ws->generate());
    ws->getChild(1)->setShown(true);

    QImage image(pixelAt(160, 140).x(), pixelAt(160, 140).y(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterContext dc(painter, kDpi);
        model.draw(dc, ExportContext);
    }
    if (const char* out = std::getenv("ZENTROVA_RENDER_OUT"))
        image.save(QString::fromUtf8(out));

    // The grid's frame runs along its left edge; the middle of a cell's gap
    // between letters is paper.
    EXPECT_TRUE(isDark(image, pixelAt(10.1, 50)));
    EXPECT_TRUE(isDark(image, pixelAt(89.9, 50)));
    // Some letter ink inside the grid, and inside the half-size solution.
    auto inkIn = [&](double l, double t, double r, double b) {
        int dark = 0;
        const QPoint tl = pixelAt(l, t), br = pixelAt(r, b);
        for (int x = tl.x(); x < br.x(); ++x)
            for (int y = tl.y(); y < br.y(); ++y)
                dark += isDark(image, QPoint(x, y));
        return dark;
    };
    EXPECT_GT(inkIn(12, 12, 88, 88), 1000);
    EXPECT_GT(inkIn(91, 11, 129, 49), 300);
    // The word list below the grid.
    EXPECT_GT(inkIn(12, 92, 88, 128), 200);
    // Nothing is drawn outside the group.
    EXPECT_EQ(inkIn(135, 60, 155, 130), 0);
}
