#include "crossword/qt/EditClueDialogView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "crossword/EditClueDialog.h"
#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/PlainMessageBox.h"
#include "foundation/qt/QtText.h"

namespace zentrova {

EditClueDialogView::EditClueDialogView(EditClueDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), clue(makeChild<QLineEdit>(this)), answer(makeChild<QLineEdit>(this)),
      suggestions(makeChild<QListWidget>(this)), note(makeChild<QLabel>(this)),
      ok(makeChild<QPushButton>(qtr("EditClueDialogView", "OK"), this)),
      cancel(makeChild<QPushButton>(qtr("EditClueDialogView", "Cancel"), this))
{
    dialog.open();
    setWindowTitle(QString::fromStdString(dialog.title));
    clue->setText(QString::fromStdString(dialog.clueText));
    answer->setText(QString::fromStdString(dialog.answerText));
    clue->setMinimumWidth(clue->fontMetrics().averageCharWidth() * 50);
    connect(clue, &QLineEdit::textChanged, this, [this](const QString& t) { dialog.clueText = t.toStdString(); });
    connect(answer, &QLineEdit::textChanged, this, [this](const QString& t) {
        dialog.answerText = t.toStdString();
        dialog.answerChanged();
        showSuggestions();
    });
    suggestions->setAccessibleName(qtr("EditClueDialogView", "Suggested clues"));
    suggestions->setWordWrap(true);
    suggestions->setAlternatingRowColors(true); // where a wrapped suggestion ends
    suggestions->setTextElideMode(Qt::ElideNone);
    suggestions->installEventFilter(this);
    connect(suggestions, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { takeSuggestion(suggestions->row(item)); });
    note->setWordWrap(true);
    showSuggestions();

    auto* fields = makeChild<QFormLayout>();
    auto* clueLabel = makeChild<QLabel>(qtr("EditClueDialog", EditClueDialog::kClueLabel), this);
    clueLabel->setBuddy(clue);
    auto* answerLabel = makeChild<QLabel>(qtr("EditClueDialog", EditClueDialog::kAnswerLabel), this);
    answerLabel->setBuddy(answer);
    fields->addRow(clueLabel, clue);
    fields->addRow(answerLabel, answer);
    auto* suggestionsLabel = makeChild<QLabel>(qtr("EditClueDialog", EditClueDialog::kSuggestionsLabel), this);
    suggestionsLabel->setBuddy(suggestions);
    suggestionsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fields->addRow(suggestionsLabel, suggestions);
    fields->addRow(QString(), note);

    ok->setDefault(true);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &EditClueDialogView::pressOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = makeChild<QVBoxLayout>();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = makeChild<QHBoxLayout>(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    setTabOrder(answer, suggestions);
    setTabOrder(suggestions, ok);
    clue->setFocus(Qt::OtherFocusReason);
    clue->selectAll();
}

void EditClueDialogView::showSuggestions()
{
    suggestions->clear();
    for (const std::string& s : dialog.suggestions)
        suggestions->addItem(QString::fromStdString(s));
    if (suggestions->count() > 0)
        suggestions->setCurrentRow(0);
    note->setText(QString::fromStdString(dialog.suggestionNote));
    note->setVisible(!dialog.suggestionNote.empty());
}

void EditClueDialogView::takeSuggestion(int row)
{
    dialog.takeSuggestion(row);
    clue->setText(QString::fromStdString(dialog.clueText));
    clue->setFocus(Qt::OtherFocusReason);
}

// Enter on a suggestion takes it rather than pressing OK: the clue is
// usually edited before it is kept.
bool EditClueDialogView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == suggestions && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && suggestions->currentRow() >= 0) {
            takeSuggestion(suggestions->currentRow());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EditClueDialogView::pressOk()
{
    PlainMessageUi messages(this);
    if (dialog.pressOk(messages)) {
        accept();
        return;
    }
    answer->setFocus(Qt::OtherFocusReason);
    answer->selectAll();
}

} // namespace zentrova
