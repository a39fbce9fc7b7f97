#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>

#include "crossword/XWord.h"
#include "model/DocumentModel.h"
#include "drawing/qt/QPainterContext.h"
#include "settings/Preferences.h"

using namespace zentrova;

namespace {
constexpr double kDpi = 96;
constexpr double kPxPerMm = kDpi / 25.4;

// A crossword group at (10, 10) mm, 80 mm square, drawn for export at 96 dpi
// with its solution grid shown. Set ZENTROVA_RENDER_DIR to keep the picture.
QImage renderGroup(XWord*& crossword)
{
    DocumentModel doc;
    crossword = dynamic_cast<XWord*>(doc.createPuzzle("xword", LengthRect::mm(10, 90, 10, 90)));
    // Answers read off one letter grid, so that only the deliberate clash below shows.
    const char* clues[] = {"A unit of language", "From one side to the other", "A problem to solve",
                           "Lines that cross", "A group that plays together", "It floats",
                           "Having no idea at all, not even the faintest notion of what is going on here",
                           "A count"};
    for (std::size_t i = 0; i < crossword->model.words.size(); ++i) {
        CrosswordWord& w = crossword->model.words[i];
        w.clue = clues[i];
        for (int k = 0; k < w.length; ++k) {
            const int x = w.down ? w.x : w.x + k, y = w.down ? w.y + k : w.y;
            w.answer.push_back(char('A' + (x + 7 * y) % 26));
        }
    }
    crossword->model.words[0].answer = "WORD"; // its "R" meets the "C" of down 2
    crossword->updateClueLists();
    crossword->getChild(2)->setShown(true);

    QImage image(int(140 * kPxPerMm), int(180 * kPxPerMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterContext dc(painter, kDpi);
        doc.draw(dc, ExportContext);
    }
    if (const char* dir = std::getenv("ZENTROVA_RENDER_DIR"))
        image.save(QString::fromUtf8(dir) + "/crossword-group.png");
    crossword = nullptr; // the model goes with this scope
    return image;
}

// The pixel in the middle of a cell of an 80 mm, 7 by 7 grid whose top-left
// corner is at (left, top) mm, moved by (dx, dy) fractions of a cell.
QRgb cellPixel(const QImage& img, double left, double top, int col, int row, double dx = 0.5, double dy = 0.5)
{
    const double cell = 80.0 / 7.0;
    return img.pixel(int((left + (col + dx) * cell) * kPxPerMm), int((top + (row + dy) * cell) * kPxPerMm));
}

bool hasInk(const QImage& img, double left, double top, double size, int col, int row)
{
    const double cell = size / 7.0;
    for (double fy = 0.35; fy <= 0.75; fy += 0.02)
        for (double fx = 0.3; fx <= 0.7; fx += 0.02) {
            const QRgb p = img.pixel(int((left + (col + fx) * cell) * kPxPerMm), int((top + (row + fy) * cell) * kPxPerMm));
            if (qGray(p) < 128)
                return true;
        }
    return false;
}
} // namespace

TEST(CrosswordRender, GroupShowsBlocksClashesAndLettersOnlyInTheSolution)
{
    Preferences::instance().setShowSolution(false);
    XWord* unused = nullptr;
    const QImage img = renderGroup(unused);

    EXPECT_EQ(cellPixel(img, 10, 10, 5, 0), qRgb(0, 0, 0));       // block
    EXPECT_EQ(cellPixel(img, 10, 10, 5, 2), qRgb(255, 255, 255)); // letter square, no letter shown
    // Across 1 "WORD" meets down 2 at its third letter.
    EXPECT_EQ(cellPixel(img, 10, 10, 2, 0, 0.85, 0.85), qRgb(255, 64, 64));
    // Letters only in the solution grid (at 90 mm, 40 mm square).
    EXPECT_FALSE(hasInk(img, 10, 10, 80, 1, 0));
    EXPECT_TRUE(hasInk(img, 90, 10, 40, 1, 0));
}
