#pragma once

#include <QDialog>
#include <QWidget>

class QPushButton;

namespace zentrova {

class ShapeGridControl;
class WordSearchDesignDialog;

// The cells of a ShapeGridControl: white cells are in the puzzle, grey ones
// out of it; releasing a mouse button over a cell toggles it.
class ShapeGridWidget : public QWidget {
public:
    ShapeGridWidget(ShapeGridControl& control, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Arrow keys move the cursor cell, the space bar toggles it.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

private:
    ShapeGridControl& control;
};

// "Design Word Search Puzzle": the shape grid with OK, Cancel and Clear.
// Escape does not close it.
class WordSearchDesignDialogView : public QDialog {
    Q_OBJECT

public:
    WordSearchDesignDialogView(WordSearchDesignDialog& dialog, QWidget* parent = nullptr);

    ShapeGridWidget* grid() const { return gridWidget; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }
    QPushButton* clearButton() const { return clear; }

private:
    ShapeGridWidget* gridWidget;
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* clear;
};

} // namespace zentrova
