/*
 * Lays a crossword out from a typed or opened word list and previews it. Every edit to the list,
 * the empty-squares option or Shuffle is handed to CrosswordFromListDialog, then showLayout
 * refreshes the message, OK, Shuffle and the preview from the dialog's state. The preview reads
 * the dialog's crossword on each paint and scales it to millimetres for the shared grid painter.
 * OK closes the window only when the dialog's pressOk accepts, whether reached by button or by
 * Ctrl+Enter.
 */
#include "crossword/qt/CrosswordFromListDialogView.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "crossword/CrosswordFromListDialog.h"
#include "crossword/CrosswordGridPainter.h"
#include "dialogs/qt/QtMake.h"
#include "drawing/qt/QPainterContext.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {
// The largest file Open reads: far beyond any word list.
constexpr qint64 kMaxListBytes = 4 << 20;

// One of the dialog's texts, in the interface language.
QString dialogText(const char* text) { return qtr("CrosswordFromListDialog", text); }
} // namespace

CrosswordPreviewWidget::CrosswordPreviewWidget(const CrosswordFromListDialog& d, QWidget* parent)
    : QWidget(parent), dialog(d)
{
    setMinimumSize(240, 240);
    setAccessibleName(qtr("CrosswordFromListDialogView", "Preview"));
}

void CrosswordPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const CrosswordModel& m = dialog.crossword();
    // An invalid layout, or one without words, shows only the window background.
    if (!dialog.valid() || m.words.empty())
        return;
    // The square's side in millimetres is the smaller of width per column and height per row, over
    // pixels per millimetre: at 96 dpi that is 3.78 pixels per mm, so a 300 × 240 widget with 10
    // columns and 8 rows gives 30 pixels, about 7.9 mm.
    const double dpi = logicalDpiX();
    const double pixelsPerMm = dpi / 25.4;
    const double square = std::min(width() / double(m.columns()), height() / double(m.rows())) / pixelsPerMm;
    const float w = float(square * m.columns()), h = float(square * m.rows());
    // The leftover pixels are split evenly on each side, centring the grid in the widget.
    const QPointF origin((width() - w * pixelsPerMm) / 2, (height() - h * pixelsPerMm) / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterContext dc(painter, dpi, origin);
    const CrosswordGridStyle style;
    drawCrosswordGrid(dc, ViewTransform(), LengthRect::mm(0, h, 0, w), style, m, true, true);
}

CrosswordFromListDialogView::CrosswordFromListDialogView(CrosswordFromListDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), list(makeChild<QPlainTextEdit>(this)),
      open(makeChild<QPushButton>(dialogText(CrosswordFromListDialog::kOpenText), this)),
      blocks(makeChild<QCheckBox>(dialogText(CrosswordFromListDialog::kBlocksText), this)),
      shuffle(makeChild<QPushButton>(dialogText(CrosswordFromListDialog::kShuffleText), this)),
      title(makeChild<QLineEdit>(this)),
      grid(makeChild<CrosswordPreviewWidget>(d, this)), message(makeChild<QLabel>(this)),
      ok(makeChild<QPushButton>(qtr("CrosswordFromListDialogView", "OK"), this)),
      cancel(makeChild<QPushButton>(qtr("CrosswordFromListDialogView", "Cancel"), this))
{
    setWindowTitle(dialogText(CrosswordFromListDialog::kTitle));
    setSizeGripEnabled(true);
    auto* label = makeChild<QLabel>(dialogText(CrosswordFromListDialog::kListLabel), this);
    label->setBuddy(list);
    label->setWordWrap(true);
    // The list and check box are filled before their signals are connected, so these first values
    // are not sent back to the dialog.
    list->setPlainText(QString::fromStdString(dialog.text()));
    // Tab separates answer and clue, so it is typed, not a way out of the field.
    list->setTabChangesFocus(false);
    // A 120-pixel tab stop lines clues up in a column after the answers.
    list->setTabStopDistance(120);
    blocks->setChecked(dialog.blocks());
    message->setWordWrap(true);
    message->setTextFormat(Qt::PlainText);
    // Only OK is a default button; the others are kept from becoming default when focused, so
    // Enter in the title field presses OK.
    ok->setDefault(true);
    for (QPushButton* b : {cancel, open, shuffle})
        b->setAutoDefault(false);

    connect(list, &QPlainTextEdit::textChanged, this, [this] {
        dialog.setText(list->toPlainText().toStdString());
        showLayout();
    });
    connect(blocks, &QCheckBox::toggled, this, [this](bool on) {
        dialog.setBlocks(on);
        showLayout();
    });
    connect(shuffle, &QPushButton::clicked, this, [this] {
        dialog.shuffle();
        showLayout();
    });
    connect(title, &QLineEdit::textChanged, this, [this](const QString& text) { dialog.setTitle(text.toStdString()); });
    connect(open, &QPushButton::clicked, this, &CrosswordFromListDialogView::openFile);
    connect(ok, &QPushButton::clicked, this, &CrosswordFromListDialogView::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the list starts a new line; Ctrl+Enter is OK from anywhere.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(makeChild<QShortcut>(keys, this), &QShortcut::activated, this, &CrosswordFromListDialogView::accept);

    auto* left = makeChild<QVBoxLayout>();
    left->addWidget(label);
    left->addWidget(list, 1);
    auto* options = makeChild<QHBoxLayout>();
    options->addWidget(open);
    options->addWidget(blocks);
    options->addStretch(1);
    options->addWidget(shuffle);
    left->addLayout(options);
    auto* titleLabel = makeChild<QLabel>(dialogText(CrosswordFromListDialog::kTitleLabel), this);
    titleLabel->setBuddy(title);
    title->setText(QString::fromStdString(dialog.title()));
    left->addWidget(titleLabel);
    left->addWidget(title);
    // The title row is shown only when the dialog asks for a title.
    titleLabel->setVisible(dialog.asksTitle);
    title->setVisible(dialog.asksTitle);
    auto* right = makeChild<QVBoxLayout>();
    right->addWidget(grid, 1);
    right->addWidget(message);
    auto* buttons = makeChild<QHBoxLayout>();
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto* layout = makeChild<QHBoxLayout>(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    // Run once here so the message and buttons match the starting text before any edit.
    showLayout();
    list->setFocus(Qt::OtherFocusReason);
    resize(820, 480);
}

void CrosswordFromListDialogView::showLayout()
{
    // An empty list is not yet an error: the field waits for its first line.
    message->setText(dialog.text().empty() ? QString() : QString::fromStdString(dialog.message()));
    // OK and Shuffle need a layout the dialog reports as valid.
    ok->setEnabled(dialog.valid());
    shuffle->setEnabled(dialog.valid());
    grid->update();
}

void CrosswordFromListDialogView::openFile()
{
    const QString name = QFileDialog::getOpenFileName(this, qtr("CrosswordFromListDialogView", "Open Word List"),
                                                      QString(), dialogText(CrosswordFromListDialog::kFileFilter));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        message->setText(qtr("CrosswordFromListDialogView", "%1 could not be read: %2").arg(name, file.errorString()));
        return;
    }
    // At most kMaxListBytes, four mebibytes, are read; any rest of a longer file is left unread.
    const QByteArray bytes = file.read(kMaxListBytes);
    const std::string shortName = QFileInfo(name).fileName().toStdString();
    // On success the list takes the dialog's new text, and its textChanged signal then stores it
    // and calls showLayout; on failure only showLayout runs, showing the message the dialog now
    // holds.
    if (dialog.openFile(std::string_view(bytes.constData(), std::size_t(bytes.size())), shortName))
        list->setPlainText(QString::fromStdString(dialog.text()));
    else
        showLayout();
}

void CrosswordFromListDialogView::accept()
{
    // Returns without closing when pressOk refuses, leaving the dialog open.
    if (dialog.pressOk())
        QDialog::accept();
}

} // namespace zentrova
