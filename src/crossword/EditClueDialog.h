#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crossword/CrosswordWord.h"
#include "foundation/Translate.h"

namespace zentrova {

class ClueSuggester;
class Ui;

// The clue and answer of one word. The opener fills it, a Ui runs it, and on
// OK the opener reads clue and answer back.
class EditClueDialog {
public:
    static constexpr int kClueEdit = 1034;
    static constexpr int kAnswerEdit = 1035;
    static constexpr int kSuggestionList = 1036;
    static constexpr const char* kClueLabel = ZT_NOOP("EditClueDialog", "&Clue:");
    static constexpr const char* kAnswerLabel = ZT_NOOP("EditClueDialog", "&Answer:");
    static constexpr const char* kSuggestionsLabel = ZT_NOOP("EditClueDialog", "&Suggestions:");
    static constexpr const char* kWrongLength =
        ZT_NOOP("EditClueDialog", "Your answer has the wrong number of letters");

    // Filled from the word: "Edit Clue 5 Across, 6 Letters", its clue and answer.
    explicit EditClueDialog(const CrosswordWord& word);
    EditClueDialog() = default;

    std::string title = ztr("EditClueDialog", "Edit Clue");
    std::string clue;
    std::string answer;
    int expectedLength = 0;

    // What the boxes hold while the dialog runs.
    std::string clueText;
    std::string answerText;

    // Clues for the answer in its box, from WordNet's definitions, and why
    // there are none when there are none.
    std::vector<std::string> suggestions;
    std::string suggestionNote;

    // Fills the boxes from clue and answer, and the suggestions.
    void open();
    // The answer box changed: the suggestions follow it.
    void answerChanged();
    // A suggestion goes into the clue box, to be edited there.
    void takeSuggestion(int index);
    // OK pressed: an answer of the wrong length (counted in characters; an
    // empty one always passes) is refused with a message and the dialog stays
    // open (false); otherwise the boxes' texts are taken.
    bool pressOk(Ui& ui);

private:
    // Opened at the first whole answer; the database stays closed otherwise.
    std::shared_ptr<ClueSuggester> suggester;
    std::string databaseError;
};

// "Edit Clue %d %s, %d Letters" for the word.
std::string editClueTitle(const CrosswordWord& word);

// Opens the dialog for `word` and, on OK, stores its clue and answer there.
bool editClue(Ui& ui, CrosswordWord& word);

} // namespace zentrova
