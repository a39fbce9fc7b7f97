#include "dialogs/qt/ChoiceDialogView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/ChoiceDialog.h"
#include "dialogs/qt/QtMake.h"

namespace zentrova {

ChoiceDialogView::ChoiceDialogView(ChoiceDialog& dialog, QWidget* parent)
    : QDialog(parent), model(dialog), group(makeChild<QButtonGroup>(this))
{
    setWindowTitle(QString::fromStdString(dialog.caption()));
    auto* layout = makeChild<QHBoxLayout>(this);
    layout->setContentsMargins(16, 14, 12, 14);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* body = makeChild<QVBoxLayout>();
    body->setSpacing(8);
    layout->addLayout(body);

    auto* question = makeChild<QLabel>(QString::fromStdString(dialog.question()), this);
    question->setTextFormat(Qt::PlainText);
    body->addWidget(question);

    auto* options = makeChild<QVBoxLayout>();
    options->setContentsMargins(12, 4, 0, 0);
    options->setSpacing(6);
    body->addLayout(options);
    for (int i = 0; i < dialog.optionCount(); ++i) {
        auto* option = makeChild<QRadioButton>(QString::fromStdString(dialog.options()[i]), this);
        group->addButton(option, i);
        options->addWidget(option);
        if (i == 0)
            question->setBuddy(option);
    }
    body->addStretch(1);
    if (QAbstractButton* first = group->button(dialog.selected()))
        first->setChecked(true);

    auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChoiceDialogView::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChoiceDialogView::reject);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    setMinimumWidth(360);
}

void ChoiceDialogView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The keyboard starts on the selected option, so arrows move the choice.
    if (QAbstractButton* checked = group->checkedButton())
        checked->setFocus(Qt::OtherFocusReason);
}

void ChoiceDialogView::accept()
{
    model.select(group->checkedId());
    QDialog::accept();
}

} // namespace zentrova
