#include "wizard/WizardDialogs.h"

#include <utility>

#include "dialogs/Ui.h"
#include "foundation/Translate.h"

namespace zentrova {

namespace {
std::vector<std::string> smallToLarge()
{
    return {ztr("WizardDialogs", "&Small (7 by 7)"), ztr("WizardDialogs", "&Medium (9 by 9)"),
            ztr("WizardDialogs", "&Large (11 by 11)")};
}
} // namespace

WizardChoiceDialog::WizardChoiceDialog()
    : ChoiceDialog(ztr("WizardDialogs", "Zentrova Wizards"), ztr("WizardDialogs", "What would you like to do?"),
                   {ztr("WizardDialogs", "Start a new &Crossword puzzle"),
                    ztr("WizardDialogs", "Start a new &Word search puzzle"),
                    ztr("WizardDialogs", "Start a new &blank document")})
{
}

PuzzleSizeDialog::PuzzleSizeDialog() : PuzzleSizeDialog(smallToLarge()) {}

PuzzleSizeDialog::PuzzleSizeDialog(std::vector<std::string> options)
    : ChoiceDialog(ztr("WizardDialogs", "Puzzle Size"), ztr("WizardDialogs", "What size puzzle would you like?"),
                   std::move(options))
{
}

PuzzleSizeDialog PuzzleSizeDialog::forCrossword()
{
    std::vector<std::string> options = smallToLarge();
    options.push_back(ztr("WizardDialogs", "&Daily (15 by 15)"));
    options.push_back(ztr("WizardDialogs", "&Weekend (21 by 21)"));
    return PuzzleSizeDialog(std::move(options));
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
    : ChoiceDialog(ztr("WizardDialogs", "Puzzle Style"), ztr("WizardDialogs", "What style of puzzle would you like?"),
                   {ztr("WizardDialogs", "&Traditional"), ztr("WizardDialogs", "&Modern")})
{
}

WordSearchStyleDialog::WordSearchStyleDialog()
    : ChoiceDialog(ztr("WizardDialogs", "Puzzle Style"), ztr("WizardDialogs", "What style of puzzle would you like?"),
                   {ztr("WizardDialogs", "With &Borders"), ztr("WizardDialogs", "&No Borders")})
{
}

PuzzleArrangementDialog::PuzzleArrangementDialog()
    : ChoiceDialog(ztr("WizardDialogs", "Puzzle Arrangement"),
                   ztr("WizardDialogs", "How would you like the puzzle arranged?"),
                   {ztr("WizardDialogs", "Clues &next to the grid"), ztr("WizardDialogs", "Clues &under the grid")})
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
