#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zentrova {

class EditClueDialog;

// "Edit Clue n Across, k Letters": the clue and the answer of one word, and
// clues suggested for the answer: Enter or a double click on one puts it in
// the clue box to edit.
class EditClueDialogView : public QDialog {
    Q_OBJECT

public:
    EditClueDialogView(EditClueDialog& dialog, QWidget* parent = nullptr);

    QLineEdit* clueEdit() const { return clue; }
    QLineEdit* answerEdit() const { return answer; }
    QListWidget* suggestionList() const { return suggestions; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressOk();
    void showSuggestions();
    void takeSuggestion(int row);

    EditClueDialog& dialog;
    QLineEdit* clue;
    QLineEdit* answer;
    QListWidget* suggestions;
    QLabel* note;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace zentrova
