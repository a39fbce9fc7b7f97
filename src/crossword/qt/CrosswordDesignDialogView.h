#pragma once

#include <QDialog>

class QPushButton;

namespace zentrova {

class CrosswordDesignDialog;
class CrosswordDesignGridWidget;

// "Design Crossword Puzzle": the grid with OK, Cancel, Edit, Delete and Clear.
class CrosswordDesignDialogView : public QDialog {
    Q_OBJECT

public:
    CrosswordDesignDialogView(CrosswordDesignDialog& dialog, QWidget* parent = nullptr);

    CrosswordDesignGridWidget* gridWidget() const { return grid; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }
    QPushButton* editButton() const { return edit; }
    QPushButton* deleteButton() const { return remove; }
    QPushButton* clearButton() const { return clear; }
    QPushButton* listButton() const { return list; }

private:
    CrosswordDesignDialog& dialog;
    CrosswordDesignGridWidget* grid;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* edit;
    QPushButton* remove;
    QPushButton* clear;
    QPushButton* list;
};

} // namespace zentrova
