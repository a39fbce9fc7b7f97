#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogs/ChoiceDialog.h"

namespace zentrova {

class Ui;

// The questions of the new-document wizard. Each starts with its first option.

class WizardChoiceDialog : public ChoiceDialog {
public:
    enum Answer : int { Crossword = 0, WordSearch = 1, Blank = 2 };
    WizardChoiceDialog();
};

// The word search's sizes; a crossword's add the daily and weekend sizes.
class PuzzleSizeDialog : public ChoiceDialog {
public:
    enum Answer : int { Small = 0, Medium = 1, Large = 2, Daily = 3, Weekend = 4 };
    PuzzleSizeDialog();
    static PuzzleSizeDialog forCrossword();
    // Columns and rows of the grid for an answer: 7, 9, 11, 15 or 21.
    static int cellsFor(int answer);

private:
    explicit PuzzleSizeDialog(std::vector<std::string> options);
};

class CrosswordStyleDialog : public ChoiceDialog {
public:
    enum Answer : int { Traditional = 0, Modern = 1 };
    CrosswordStyleDialog();
};

class WordSearchStyleDialog : public ChoiceDialog {
public:
    enum Answer : int { WithBorders = 0, NoBorders = 1 };
    WordSearchStyleDialog();
};

class PuzzleArrangementDialog : public ChoiceDialog {
public:
    enum Answer : int { NextToGrid = 0, UnderGrid = 1 };
    PuzzleArrangementDialog();
};

// Runs the question; the selected option after OK, nothing after Cancel.
std::optional<int> ask(Ui& ui, ChoiceDialog& dialog);

// The three answers both puzzle wizards ask for, in this order.
struct PuzzleAnswers {
    int size;
    int style;
    int arrangement;
};

// Asks size, the puzzle's own style question, then arrangement; nothing once
// any of them is cancelled.
std::optional<PuzzleAnswers> askPuzzleQuestions(Ui& ui, PuzzleSizeDialog& sizeDialog, ChoiceDialog& styleDialog);

} // namespace zentrova
