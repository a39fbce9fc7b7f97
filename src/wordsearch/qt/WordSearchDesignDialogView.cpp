#include "wordsearch/qt/WordSearchDesignDialogView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"
#include "wordsearch/ShapeGridControl.h"

namespace zentrova {

namespace {

// The control's area: 250 × 250 dialog units of the dialog's font.
constexpr int kGridSide = 400;

QColor toQColor(Colour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

bool isGridButton(Qt::MouseButton b) { return b == Qt::LeftButton || b == Qt::RightButton; }

} // namespace

ShapeGridWidget::ShapeGridWidget(ShapeGridControl& c, QWidget* parent) : QWidget(parent), control(c)
{
    setFixedSize(kGridSide, kGridSide);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(qtr("WordSearchDesignDialog", "Puzzle shape"));
}

void ShapeGridWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int d = control.cellSize(width(), height());
    if (d <= 0)
        return;
    for (int x = 0; x < control.columns(); ++x)
        for (int y = 0; y < control.rows(); ++y) {
            // Outline and interior both inside the cell's own d × d pixels.
            p.setPen(QPen(toQColor(control.outlineColour(x, y)), 0));
            p.setBrush(toQColor(control.fillColour(x, y)));
            p.drawRect(QRect(x * d, y * d, d - 1, d - 1));
        }
    if (hasFocus()) {
        const int x = control.cursorX() * d, y = control.cursorY() * d;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 90, 200), 2));
        p.drawRect(QRect(x + 2, y + 2, d - 5, d - 5));
    }
}

void ShapeGridWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: control.moveCursor(-1, 0); break;
    case Qt::Key_Right: control.moveCursor(1, 0); break;
    case Qt::Key_Up: control.moveCursor(0, -1); break;
    case Qt::Key_Down: control.moveCursor(0, 1); break;
    case Qt::Key_Space: control.toggleCursorCell(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    update();
}

void ShapeGridWidget::mousePressEvent(QMouseEvent* event)
{
    // Qt keeps the pointer grabbed for this widget until the button is released.
    if (isGridButton(event->button()))
        control.buttonDown();
}

void ShapeGridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isGridButton(event->button()))
        return;
    const QPoint at = event->position().toPoint();
    if (control.buttonUp(at.x(), at.y(), width(), height()))
        repaint();
}

WordSearchDesignDialogView::WordSearchDesignDialogView(WordSearchDesignDialog& dialog, QWidget* parent)
    : QDialog(parent), gridWidget(makeChild<ShapeGridWidget>(dialog.control, this)),
      ok(makeChild<QPushButton>(tr("OK"), this)), cancel(makeChild<QPushButton>(tr("Cancel"), this)),
      clear(makeChild<QPushButton>(qtr("WordSearchDesignDialog", WordSearchDesignDialog::kClearText), this))
{
    setWindowTitle(qtr("WordSearchDesignDialog", WordSearchDesignDialog::kTitle));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    clear->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear, &QPushButton::clicked, this, [this, &dialog] {
        dialog.control.clear();
        gridWidget->repaint();
    });

    auto* buttons = makeChild<QVBoxLayout>();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addSpacing(12);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    auto* layout = makeChild<QHBoxLayout>(this);
    layout->addWidget(gridWidget, 0, Qt::AlignTop);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace zentrova
