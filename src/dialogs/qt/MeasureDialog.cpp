/*
 * Builds the dialog's frame once in the constructor, then lets callers fill the body layout and
 * bind widgets to ids. accept sends OK through the optional check, and a refusal's field id is
 * looked up among the bound widgets so the user goes back to that field.
 */
#include "dialogs/qt/MeasureDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/qt/QtMake.h"
#include "dialogs/qt/PlainMessageBox.h"

namespace zentrova {

MeasureDialog::MeasureDialog(const QString& caption, const QString& explanation, QWidget* parent)
    : QDialog(parent), bodyLayout(nullptr)
{
    setWindowTitle(caption);
    auto* layout = makeChild<QVBoxLayout>(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(12);
    // Fixed size: the dialog takes its layout's size hint and cannot be resized, so it grows with
    // whatever the caller adds to the body.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* text = makeChild<QLabel>(explanation, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setMinimumWidth(300);
    text->setMaximumWidth(380);
    layout->addWidget(text);

    bodyLayout = makeChild<QVBoxLayout>();
    bodyLayout->setSpacing(8);
    layout->addLayout(bodyLayout);

    auto* buttons = makeChild<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &MeasureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MeasureDialog::reject);
    layout->addWidget(buttons);
}

QWidget* MeasureDialog::control(int id) const
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

void MeasureDialog::accept()
{
    // Without a check, OK closes at once. With one, a refusal shows its message, focuses the bound
    // field if there is one, selects a line edit's text so typing replaces it, and leaves the
    // dialog open.
    if (checkValues) {
        if (std::optional<Refusal> refused = checkValues()) {
            plainMessageBox(this, refused->message, MessageIcon::Warning, MessageButtons::Ok);
            if (QWidget* field = control(refused->field)) {
                field->setFocus(Qt::OtherFocusReason);
                if (auto* line = qobject_cast<QLineEdit*>(field))
                    line->selectAll();
            }
            return;
        }
    }
    QDialog::accept();
}

} // namespace zentrova
