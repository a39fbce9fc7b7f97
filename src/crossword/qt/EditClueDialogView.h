#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zentrova {

class EditClueDialog;

// "Edit Clue n Across, k Letters": the clue and the answer of one word.
class EditClueDialogView : public QDialog {
    Q_OBJECT

public:
    EditClueDialogView(EditClueDialog& dialog, QWidget* parent = nullptr);

    QLineEdit* clueEdit() const { return clue; }
    QLineEdit* answerEdit() const { return answer; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

private:
    void pressOk();

    EditClueDialog& dialog;
    QLineEdit* clue;
    QLineEdit* answer;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace zentrova
