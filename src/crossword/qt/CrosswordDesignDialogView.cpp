/*
 * A Qt front end for the crossword designer. Buttons, the grid widget and the pattern bar forward
 * to CrosswordDesignDialog, and the grid repaints when a press reports a change. A fill runs on a
 * worker thread with a job the dialog prepares; meanwhile the controls are disabled, and a busy
 * window appears after half a second showing elapsed seconds. Cancel there, or closing the view,
 * raises cancelFill.
 */
#include "crossword/qt/CrosswordDesignDialogView.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/qt/CrosswordDesignGridWidget.h"
#include "crossword/qt/CrosswordPatternBar.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

CrosswordDesignDialogView::CrosswordDesignDialogView(CrosswordDesignDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), grid(makeChild<CrosswordDesignGridWidget>(d.grid, this)),
      ok(makeChild<QPushButton>(qtr("CrosswordDesignDialogView", "OK"), this)),
      cancel(makeChild<QPushButton>(qtr("CrosswordDesignDialogView", "Cancel"), this)),
      edit(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kEditText), this)),
      remove(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kDeleteText), this)),
      clear(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kClearText), this)),
      list(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kListText), this)),
      fill(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kFillText), this)),
      fillAgain(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kFillAgainText), this)),
      clearFill(makeChild<QPushButton>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kClearFillText), this)),
      words(makeChild<QComboBox>(this)), pattern(makeChild<CrosswordPatternBar>(d.grid, this)),
      hint(makeChild<QLabel>(this)), minScore(makeChild<QSpinBox>(this)), quality(nullptr),
      progressDelay(makeChild<QTimer>(this)), progressTick(makeChild<QTimer>(this))
{
    setWindowTitle(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kTitle));
    setSizeGripEnabled(true);
    ok->setDefault(true);
    // Only OK is a default button, so Enter presses OK rather than whichever button last had
    // focus.
    for (QPushButton* b : {cancel, edit, remove, clear, list, fill, fillAgain, clearFill})
        b->setAutoDefault(false);
    // A fill that ends within this half second never shows the progress window.
    progressDelay->setSingleShot(true);
    progressDelay->setInterval(500);
    connect(progressDelay, &QTimer::timeout, this, &CrosswordDesignDialogView::showProgress);
    progressTick->setInterval(1000);
    connect(progressTick, &QTimer::timeout, this, &CrosswordDesignDialogView::tickProgress);

    connect(ok, &QPushButton::clicked, this, [this] {
        // pressOk may refuse, and then the dialog stays open.
        if (dialog.pressOk())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edit, &QPushButton::clicked, this, [this] {
        if (dialog.pressEdit())
            grid->repaint();
    });
    auto deleteWord = [this] {
        if (dialog.pressDelete())
            grid->repaint();
    };
    // The grid's edit request clicks the Edit button, so it takes the same pressEdit path.
    grid->onEditWord = [this] { edit->click(); };
    connect(remove, &QPushButton::clicked, this, deleteWord);
    // The Delete key on the grid and the Delete button share one handler.
    grid->onDeleteKey = deleteWord;
    connect(clear, &QPushButton::clicked, this, [this] {
        dialog.pressClear();
        grid->repaint();
    });
    connect(list, &QPushButton::clicked, this, [this] {
        if (dialog.pressList())
            grid->repaint();
    });
    connect(fill, &QPushButton::clicked, this, [this] { startFill(false); });
    connect(fillAgain, &QPushButton::clicked, this, [this] { startFill(true); });
    connect(clearFill, &QPushButton::clicked, this, [this] {
        if (dialog.pressClearFill())
            grid->repaint();
        showQuality();
    });
    listWordLists();
    // activated fires only on a user choice, so the rebuilds in wordListPicked trigger no further
    // pick.
    connect(words, &QComboBox::activated, this, &CrosswordDesignDialogView::wordListPicked);
    minScore->setRange(0, 100);
    minScore->setValue(dialog.minScore());
    minScore->setToolTip(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kMinScoreTip));
    // Each change goes straight to the dialog; there is no separate apply step.
    connect(minScore, &QSpinBox::valueChanged, this, [this](int value) { dialog.setMinScore(value); });

    auto* buttons = makeChild<QVBoxLayout>();
    for (QPushButton* b : {ok, cancel})
        buttons->addWidget(b);
    buttons->addSpacing(16);
    for (QPushButton* b : {edit, remove, clear, list})
        buttons->addWidget(b);
    buttons->addSpacing(16);
    for (QPushButton* b : {fill, fillAgain, clearFill})
        buttons->addWidget(b);
    buttons->addStretch(1);
    // Back to the grid, where the new mode or grid is worked on.
    pattern->onChanged = [this] {
        showHint();
        grid->update();
        grid->setFocus(Qt::OtherFocusReason);
    };
    showHint();
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    // After the hint, which stays the dialog's first label.
    quality = makeChild<QLabel>(this);
    quality->setWordWrap(true);
    auto* wordsLabel = makeChild<QLabel>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kWordsText), this);
    wordsLabel->setBuddy(words);
    auto* wordsRow = makeChild<QHBoxLayout>();
    wordsRow->addWidget(wordsLabel);
    wordsRow->addWidget(words, 1);
    auto* minScoreLabel = makeChild<QLabel>(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kMinScoreText), this);
    minScoreLabel->setBuddy(minScore);
    wordsRow->addWidget(minScoreLabel);
    wordsRow->addWidget(minScore);
    auto* left = makeChild<QVBoxLayout>();
    left->addWidget(grid, 1);
    left->addWidget(hint);
    left->addWidget(pattern);
    left->addLayout(wordsRow);
    left->addWidget(quality);
    auto* layout = makeChild<QHBoxLayout>(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    grid->setFocus(Qt::OtherFocusReason);
    resize(560, 560);
}

CrosswordDesignDialogView::~CrosswordDesignDialogView()
{
    // The search reads the job the dialog made; it must end before the dialog goes.
    if (worker) {
        // The same flag the progress window's Cancel raises; wait then blocks until the fill
        // function has returned.
        dialog.cancelFill = true;
        worker->wait();
        delete worker;
    }
}

void CrosswordDesignDialogView::startFill(bool again)
{
    std::optional<CrosswordDesignDialog::FillJob> made = dialog.startFill(again);
    // No job means the dialog declined to start a fill, so nothing is disabled or started.
    if (!made)
        return;
    // The job and result are shared by the worker's function and the finished handler, so they
    // live until both are done with them.
    auto job = std::make_shared<const CrosswordDesignDialog::FillJob>(std::move(*made));
    auto result = std::make_shared<FillResult>();
    worker = QThread::create([job, result] { *result = fillCrossword(job->pattern, *job->list, job->options); });
    // With this as context, the handler runs on the dialog's thread after the fill function has
    // returned, so the result is complete when finishFill reads it.
    connect(worker, &QThread::finished, this, [this, job, result] {
        // The progress goes before any message: it must not come up over one.
        progressDelay->stop();
        progressTick->stop();
        delete progress;
        progress = nullptr;
        // The thread object is still emitting finished, hence deleteLater; the pointer is cleared
        // at once so showProgress and the destructor see no fill running.
        worker->deleteLater();
        worker = nullptr;
        setFilling(false);
        if (dialog.finishFill(*job, *result))
            grid->update();
        showQuality();
    });
    // Controls are disabled before the thread starts, so no edit reaches the grid while the fill
    // runs.
    setFilling(true);
    fillClock.start();
    progressDelay->start();
    worker->start();
}

void CrosswordDesignDialogView::showProgress()
{
    // Does nothing once the fill has ended or when a window is already up.
    if (!worker || progress)
        return;
    progress = new QProgressDialog(qtr("CrosswordDesignDialogView", "Filling the crossword..."),
                                   qtr("CrosswordDesignDialogView", "Cancel"), 0, 0, this);
    progress->setWindowTitle(qtr("CrosswordDesignDialog", CrosswordDesignDialog::kTitle));
    progress->setWindowModality(Qt::WindowModal);
    // Zero minimum duration, since progressDelay has already waited the half second.
    progress->setMinimumDuration(0);
    // Cancel only raises the flag; the fill's end still goes through the finished handler.
    connect(progress, &QProgressDialog::canceled, this, [this] { dialog.cancelFill = true; });
    progress->show();
    progressTick->start();
}

void CrosswordDesignDialogView::tickProgress()
{
    if (progress)
        progress->setLabelText(
            qtr("CrosswordDesignDialogView", "Filling the crossword: %1 s so far...").arg(fillClock.elapsed() / 1000));
}

void CrosswordDesignDialogView::showQuality()
{
    quality->setText(QString::fromStdString(dialog.fillQualityText()));
}

void CrosswordDesignDialogView::setFilling(bool on)
{
    // The grid keeps painting but takes no edits a fill would overwrite.
    for (QWidget* w : std::initializer_list<QWidget*>{grid, ok, cancel, edit, remove, clear, list, fill, fillAgain,
                                                      clearFill, words, minScore, pattern})
        w->setEnabled(!on);
    // Focus returns to the grid once controls are live again, since the disabled grid lost it.
    if (!on)
        grid->setFocus(Qt::OtherFocusReason);
}

void CrosswordDesignDialogView::showHint()
{
    // The grid's block mode picks the block hint; the pattern bar's onChanged calls this again
    // when the mode changes.
    hint->setText(qtr("CrosswordDesignDialog",
                      dialog.grid.blockMode() ? CrosswordDesignDialog::kBlockHint : CrosswordDesignDialog::kHint));
}

void CrosswordDesignDialogView::listWordLists()
{
    // Rebuilt from scratch: each entry carries its path as item data, and the entry matching the
    // current path is selected.
    words->clear();
    const std::string current = dialog.wordListPath();
    for (const InstalledWordList& choice : dialog.wordListChoices()) {
        words->addItem(QString::fromStdString(choice.shownName()), QString::fromStdString(choice.path));
        if (choice.path == current)
            words->setCurrentIndex(words->count() - 1);
    }
    // This last entry has no data, which wordListPicked reads as an empty path.
    words->addItem(qtr("CrosswordDesignDialogView", "Other File..."));
}

void CrosswordDesignDialogView::wordListPicked(int index)
{
    const QString path = words->itemData(index).toString();
    if (!path.isEmpty()) {
        dialog.chooseWordList(path.toStdString());
        return;
    }
    // The file picker opens at the current list's path.
    const QString chosen =
        QFileDialog::getOpenFileName(this, qtr("CrosswordDesignDialogView", "Word List"),
                                     QString::fromStdString(dialog.wordListPath()));
    if (!chosen.isEmpty())
        dialog.chooseWordList(chosen.toStdString());
    // Rebuilt whether or not a file was picked, so the box again marks the current path where one
    // of the choices has it.
    listWordLists();
}

} // namespace zentrova
