#include "wizard/WizardDialogs.h"

#include <utility>

#include "dialogs/Ui.h"

namespace zentrova {

WizardChoiceDialog::WizardChoiceDialog()
    : ChoiceDialog("Zentrova Wizards", "What would you like to do?",
                   {"Start a new &Crossword puzzle", "Start a new &Word search puzzle", "Start a new &blank document"})
{
}

PuzzleSizeDialog::PuzzleSizeDialog() : PuzzleSizeDialog({"&Small (7 by 7)", "&Medium (9 by 9)", "&Large (11 by 11)"}) {}

PuzzleSizeDialog::PuzzleSizeDialog(std::vector<std::string> options)
    : ChoiceDialog("Puzzle Size", "What size puzzle would you like?", std::move(options))
{
}

PuzzleSizeDialog PuzzleSizeDialog::forCrossword()
{
    return PuzzleSizeDialog({"&Small (7 by 7)", "&Medium (9 by 9)", "&Large (11 by 11)", "&Daily (15 by 15)",
                             "&Weekend (21 by 21)"});
}

int PuzzleSizeDialog::cellsFor(int answer)
{
    switch (answer) {
    case Medium: return 9;
    case Large: return 11;
    case Daily: return 15;
    case Weekend: return 21;
    default: return 7;
    }
}

CrosswordStyleDialog::CrosswordStyleDialog()
    : ChoiceDialog("Puzzle Style", "What style of puzzle would you like?", {"&Traditional", "&Modern"})
{
}

WordSearchStyleDialog::WordSearchStyleDialog()
    : ChoiceDialog("Puzzle Style", "What style of puzzle would you like?", {"With &Borders", "&No Borders"})
{
}

PuzzleArrangementDialog::PuzzleArrangementDialog()
    : ChoiceDialog("Puzzle Arrangement", "How would you like the puzzle arranged?",
                   {"Clues &next to the grid", "Clues &under the grid"})
{
}

std::optional<int> ask(Ui& ui, ChoiceDialog& dialog)
{
    if (!ui.runChoice(dialog))
        return std::nullopt;
    return dialog.selected();
}

std::optional<PuzzleAnswers> askPuzzleQuestions(Ui& ui, PuzzleSizeDialog& sizeDialog, ChoiceDialog& styleDialog)
{
    const std::optional<int> size = ask(ui, sizeDialog);
    if (!size)
        return std::nullopt;
    const std::optional<int> style = ask(ui, styleDialog);
    if (!style)
        return std::nullopt;
    PuzzleArrangementDialog arrangementDialog;
    const std::optional<int> arrangement = ask(ui, arrangementDialog);
    if (!arrangement)
        return std::nullopt;
    return PuzzleAnswers{*size, *style, *arrangement};
}

} // namespace zentrova
