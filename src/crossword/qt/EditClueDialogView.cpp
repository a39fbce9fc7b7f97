#include "crossword/qt/EditClueDialogView.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "crossword/EditClueDialog.h"
#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/PlainMessageBox.h"

namespace zentrova {

EditClueDialogView::EditClueDialogView(EditClueDialog& d, QWidget* parent)
    : QDialog(parent), dialog(d), clue(makeChild<QLineEdit>(this)), answer(makeChild<QLineEdit>(this)),
      ok(makeChild<QPushButton>(tr("OK"), this)), cancel(makeChild<QPushButton>(tr("Cancel"), this))
{
    dialog.open();
    setWindowTitle(QString::fromStdString(dialog.title));
    clue->setText(QString::fromStdString(dialog.clueText));
    answer->setText(QString::fromStdString(dialog.answerText));
    clue->setMinimumWidth(clue->fontMetrics().averageCharWidth() * 50);
    connect(clue, &QLineEdit::textChanged, this, [this](const QString& t) { dialog.clueText = t.toStdString(); });
    connect(answer, &QLineEdit::textChanged, this, [this](const QString& t) { dialog.answerText = t.toStdString(); });

    auto* fields = makeChild<QFormLayout>();
    auto* clueLabel = makeChild<QLabel>(QString::fromUtf8(EditClueDialog::kClueLabel), this);
    clueLabel->setBuddy(clue);
    auto* answerLabel = makeChild<QLabel>(QString::fromUtf8(EditClueDialog::kAnswerLabel), this);
    answerLabel->setBuddy(answer);
    fields->addRow(clueLabel, clue);
    fields->addRow(answerLabel, answer);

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
    clue->setFocus(Qt::OtherFocusReason);
    clue->selectAll();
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
