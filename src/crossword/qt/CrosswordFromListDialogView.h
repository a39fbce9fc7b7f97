#pragma once

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zentrova {

class CrosswordFromListDialog;

// The grid the list lays out, with its solution, scaled to the widget.
class CrosswordPreviewWidget : public QWidget {
    Q_OBJECT

public:
    CrosswordPreviewWidget(const CrosswordFromListDialog& dialog, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CrosswordFromListDialog& dialog;
};

// "Crossword from Word List": the list, Open, the empty-squares option,
// Shuffle and the preview; every edit lays the crossword out again.
class CrosswordFromListDialogView : public QDialog {
    Q_OBJECT

public:
    CrosswordFromListDialogView(CrosswordFromListDialog& dialog, QWidget* parent = nullptr);

    QPlainTextEdit* listEdit() const { return list; }
    CrosswordPreviewWidget* preview() const { return grid; }
    QLabel* messageLabel() const { return message; }
    QLineEdit* titleEdit() const { return title; }
    QPushButton* okButton() const { return ok; }

    void accept() override;

private:
    void showLayout();
    void openFile();

    CrosswordFromListDialog& dialog;
    QPlainTextEdit* list;
    QPushButton* open;
    QCheckBox* blocks;
    QPushButton* shuffle;
    QLineEdit* title;
    CrosswordPreviewWidget* grid;
    QLabel* message;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace zentrova
