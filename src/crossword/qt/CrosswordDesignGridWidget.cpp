/*
 * Puts a CrosswordDesignGrid on screen and drives it. Each mouse press and each paint first tells
 * the grid the widget's current size, so hit testing and drawing use the same cell size. Mouse
 * buttons, and in block mode the arrows and Space, go to the grid's logic, followed by a repaint.
 * Painting reads the grid's model and state directly: coloured squares, then letters, then word
 * numbers, then overlays for the selected word, the block cursor and any drag. Delete and double
 * clicks on words go out through the onDeleteKey and onEditWord callbacks, which are skipped while
 * unset.
 */
#include "crossword/qt/CrosswordDesignGridWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "crossword/CrosswordDesignGrid.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {
// The grid's rectangles end one pixel past their right and bottom edges, but this QRect
// constructor takes inclusive corners, hence the minus one: left 0 and right 20 give a QRect 20
// pixels wide whose last column is 19.
QRect toQRect(const CrosswordDesignGrid::PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// Clamped to one pixel because small squares round to nothing: with a cell size of 3, the number
// font's d / 4 is 0, and a pixel size must be positive.
QFont designFont(int pixels)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    f.setPixelSize(std::max(1, pixels));
    return f;
}
} // namespace

// The grid is sized at once, before any resize event, so a cell size is available from the start;
// StrongFocus lets both Tab and a click give the widget the keys it handles.
CrosswordDesignGridWidget::CrosswordDesignGridWidget(CrosswordDesignGrid& g, QWidget* parent) : QWidget(parent), grid(g)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(120, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(qtr("CrosswordDesignGridWidget", "Crossword grid"));
    grid.setClientSize(width(), height());
}

void CrosswordDesignGridWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    grid.setClientSize(width(), height());
}

void CrosswordDesignGridWidget::paintEvent(QPaintEvent*)
{
    grid.setClientSize(width(), height());
    const int d = grid.cellSize();
    // When the grid yields no positive cell size, nothing is painted at all, not even the squares'
    // background.
    if (d <= 0)
        return;
    QPainter p(this);
    const QColor darkGrey(64, 64, 64);
    const QFont letterFont = designFont(d / 2);
    const QFont numberFont = designFont(d / 4);
    // With h at minus half a square, (d + h) / 2 is about a quarter of it: for d = 40, h = -20,
    // letters start 10 pixels below the square's top and numbers are inset (40 - 20) / 3 = 6
    // pixels.
    const int h = -(d / 2);
    const CrosswordModel& m = grid.model;

    p.setFont(letterFont);
    for (int x = 0; x < m.columns(); ++x) {
        for (int y = 0; y < m.rows(); ++y) {
            using Look = CrosswordDesignGrid::Look;
            const Look look = grid.look(x, y);
            QColor fill = Qt::white, line = darkGrey;
            switch (look) {
            case Look::Void: fill = QColor(128, 128, 128); break;
            case Look::Block: // grey lines keep the squares countable on a black grid
                fill = Qt::black;
                line = QColor(128, 128, 128);
                break;
            case Look::Clash: fill = QColor(255, 64, 64); break;
            case Look::Letter:
            case Look::Lone: break;
            }
            const QRect square = toQRect(grid.cellRect({x, y}));
            // A zero-width pen is a one-pixel cosmetic line at any scale.
            p.setPen(QPen(line, 0));
            p.setBrush(fill);
            p.drawRect(square);
            // Open, but in no word: hatched, as it will print as a block.
            if (look == Look::Lone)
                p.fillRect(square.adjusted(1, 1, 0, 0), QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
            // A letter is drawn only in a square that belongs to a word and holds a nonzero
            // solution; fromUcs4 with length 1 turns that single stored code point into a string.
            if (m.inWord[x][y] && m.solution[x][y] != 0) {
                p.setPen(Qt::black);
                const QString letter = QString::fromUcs4(&m.solution[x][y], 1);
                const QRect box(square.left(), square.top() + (d + h) / 2, d, d);
                p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, letter);
            }
        }
    }

    p.setFont(numberFont);
    p.setPen(Qt::black);
    for (const CrosswordWord& w : m.words) {
        // Words numbered zero or less, or starting outside the grid, get no number.
        if (w.number <= 0 || !m.insideGrid(w.x, w.y))
            continue;
        const QRect square = toQRect(grid.cellRect({w.x, w.y}));
        const int offset = (d + h) / 3;
        p.drawText(square.adjusted(offset, offset, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::number(w.number));
    }

    p.setBrush(Qt::NoBrush);
    // selectedWord is bounds-checked against the word list, so -1 or a stale index draws no
    // selection.
    if (grid.selectedWord >= 0 && grid.selectedWord < int(m.words.size())) {
        QPen dotted(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
        dotted.setDashPattern({1, 2});
        p.setPen(dotted);
        p.drawRect(toQRect(grid.wordRect(grid.selectedWord)).adjusted(2, 2, -2, -2));
    }
    if (grid.blockMode() && m.insideGrid(grid.cursor.x, grid.cursor.y)) {
        // The square Space toggles, in the highlight colour so it shows on blocks too.
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.drawRect(toQRect(grid.cellRect(grid.cursor)).adjusted(2, 2, -1, -1));
    }
    if (grid.dragMode == CrosswordDesignGrid::MovingWord || grid.dragMode == CrosswordDesignGrid::DrawingWord) {
        // The rubber band: four pixels, drawn so it shows on black and white alike.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        QPen band(Qt::white, 4);
        band.setJoinStyle(Qt::MiterJoin);
        p.setPen(band);
        p.drawRect(toQRect(grid.dragRect).adjusted(2, 2, -1, -1));
    }
}

// The size is set again before hit testing, so the press maps to the same squares as the last
// paint; only left and right buttons reach the grid, but any press takes focus so the keys that
// follow come here.
void CrosswordDesignGridWidget::mousePressEvent(QMouseEvent* event)
{
    grid.setClientSize(width(), height());
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        grid.leftButtonDown(at.x(), at.y(), event->modifiers().testFlag(Qt::ShiftModifier));
    else if (event->button() == Qt::RightButton)
        grid.rightButtonDown(at.x(), at.y());
    setFocus(Qt::MouseFocusReason);
    update();
}

void CrosswordDesignGridWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // mouseMove reports whether anything visible changed, so moves that change nothing cause no
    // repaint.
    if (grid.mouseMove(at.x(), at.y()))
        update();
}

void CrosswordDesignGridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        grid.leftButtonUp(at.x(), at.y());
    else if (event->button() == Qt::RightButton)
        grid.rightButtonUp(at.x(), at.y());
    // repaint paints at once instead of queueing, so the finished drag's state is on screen before
    // the release returns.
    repaint();
}

// On a word a double click opens its clue; elsewhere, and in block mode where
// a quick second click takes back a block, it is a second press.
void CrosswordDesignGridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const CrosswordDesignGrid::Cell c = grid.cellAt(at.x(), at.y());
    // findWordAt is asked only about a square inside the grid; elsewhere the word is -1.
    const int word = grid.model.insideGrid(c.x, c.y) ? grid.model.findWordAt(c.x, c.y) : -1;
    if (event->button() == Qt::LeftButton && onEditWord && word >= 0 && !grid.blockMode() &&
        grid.dragMode == CrosswordDesignGrid::Idle) {
        // The word is selected and painted before onEditWord runs, so the selection shows while
        // the clue is edited; update afterwards picks up what the callback changed.
        grid.selectedWord = word;
        repaint();
        onEditWord();
        update();
        return;
    }
    // Any other double click, including right-button ones, is handled exactly as a press.
    mousePressEvent(event);
}

void CrosswordDesignGridWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && onDeleteKey) {
        onDeleteKey();
        return;
    }
    // The keypad flag is masked out so keypad arrows count as plain arrows; any other modifier
    // leaves the key to QWidget.
    if (grid.blockMode() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        int dx = 0, dy = 0;
        switch (event->key()) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        case Qt::Key_Space:
            grid.toggleBlockAtCursor();
            update();
            return;
        default: break;
        }
        if (dx || dy) {
            grid.moveCursor(dx, dy);
            update();
            return;
        }
    }
    // Keys not used here go to QWidget, which passes them on to the parent.
    QWidget::keyPressEvent(event);
}

} // namespace zentrova
