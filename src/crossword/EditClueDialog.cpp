#include "crossword/EditClueDialog.h"

#include "foundation/Utf8.h"
#include "dialogs/Ui.h"

namespace zentrova {

std::string editClueTitle(const CrosswordWord& word)
{
    return "Edit Clue " + std::to_string(word.number) + (word.down ? " Down, " : " Across, ") +
           std::to_string(word.length) + " Letters";
}

EditClueDialog::EditClueDialog(const CrosswordWord& word)
    : title(editClueTitle(word)), clue(word.clue), answer(word.answer), expectedLength(word.length)
{
}

void EditClueDialog::open()
{
    clueText = clue;
    answerText = answer;
}

bool EditClueDialog::pressOk(Ui& ui)
{
    if (!answerText.empty() && characterCount(answerText) != expectedLength) {
        ui.messageBox(kWrongLength, MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    clue = clueText;
    answer = answerText;
    return true;
}

bool editClue(Ui& ui, CrosswordWord& word)
{
    EditClueDialog dialog(word);
    if (!ui.run(dialog))
        return false;
    word.clue = dialog.clue;
    // An answer the user typed is theirs, whatever gave the one before.
    if (dialog.answer != word.answer)
        word.filled = false;
    word.answer = dialog.answer;
    return true;
}

} // namespace zentrova
