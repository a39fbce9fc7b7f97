#pragma once

#include <QDialog>

class QButtonGroup;

namespace zentrova {

class ChoiceDialog;

// The question at the top left, the options below it as radio buttons, OK and
// Cancel at the right. Arrow keys move the choice, Enter confirms, Escape
// cancels. On OK the selected option goes back into the dialog model.
class ChoiceDialogView : public QDialog {
    Q_OBJECT

public:
    ChoiceDialogView(ChoiceDialog& dialog, QWidget* parent = nullptr);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ChoiceDialog& model;
    QButtonGroup* group;
};

} // namespace zentrova
