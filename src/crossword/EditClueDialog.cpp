/*
 * Drives the clue editing dialog for one crossword word. The constructor copies the word's clue,
 * answer and length, open loads the edit boxes, and every change to the answer refreshes the clue
 * suggestions. pressOk checks the answer's length before copying the boxes back, and editClue runs
 * the dialog through a Ui and writes into the word only when OK is pressed.
 */
#include "crossword/EditClueDialog.h"

#include "crossword/ClueSuggestions.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "dialogs/Ui.h"

namespace zentrova {

std::string editClueTitle(const CrosswordWord& word)
{
    return withArgs(word.down ? ztr("EditClueDialog", "Edit Clue %1 Down, %2 Letters")
                              : ztr("EditClueDialog", "Edit Clue %1 Across, %2 Letters"),
                    {std::to_string(word.number), std::to_string(word.length)});
}

EditClueDialog::EditClueDialog(const CrosswordWord& word)
    : title(editClueTitle(word)), clue(word.clue), answer(word.answer), expectedLength(word.length)
{
}

void EditClueDialog::open()
{
    clueText = clue;
    answerText = answer;
    answerChanged();
}

void EditClueDialog::answerChanged()
{
    suggestions.clear();
    const int letters = characterCount(answerText);
    // Suggestions wait for a complete answer: with expectedLength 6, a five-character answer gets
    // the note. An expectedLength of 0 accepts any non-empty answer here.
    if (letters == 0 || (expectedLength > 0 && letters != expectedLength)) {
        suggestionNote = ztr("EditClueDialog", "Suggested clues come with the whole answer");
        return;
    }
    // The suggester is opened at most once successfully. After a failure its error is kept and no
    // further open is attempted, so every later change shows the same error.
    if (!suggester && databaseError.empty())
        suggester = ClueSuggester::open(WordNet::defaultFolder(), databaseError);
    if (!suggester) {
        suggestionNote = databaseError;
        return;
    }
    suggestions = suggester->suggestions(answerText);
    suggestionNote = suggestions.empty()
                         ? withArgs(ztr("EditClueDialog", "WordNet has no definition of %1 to suggest"), {answerText})
                         : "";
}

// An index outside the list leaves the clue box as it is.
void EditClueDialog::takeSuggestion(int index)
{
    if (index >= 0 && std::size_t(index) < suggestions.size())
        clueText = suggestions[std::size_t(index)];
}

bool EditClueDialog::pressOk(Ui& ui)
{
    // Counts characters, not bytes. With expectedLength 0, any non-empty answer is refused.
    if (!answerText.empty() && characterCount(answerText) != expectedLength) {
        ui.messageBox(ztr("EditClueDialog", kWrongLength), MessageIcon::Warning, MessageButtons::Ok);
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
    // The clue is always taken on OK. The filled flag is cleared only when the answer text really
    // changed.
    word.clue = dialog.clue;
    // An answer the user typed is theirs, whatever gave the one before.
    if (dialog.answer != word.answer)
        word.filled = false;
    word.answer = dialog.answer;
    return true;
}

} // namespace zentrova
