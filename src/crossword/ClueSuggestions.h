#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "crossword/WordNet.h"

namespace zentrova {

// Clues for crossword answers written from WordNet's definitions: the senses
// of the answer's base forms, the commonest first, each definition made into
// a clue; then words of the same senses and examples with the answer blanked.
// None holds the answer or a form of it.
class ClueSuggester {
public:
    static constexpr std::size_t kMostSuggestions = 8;

    explicit ClueSuggester(std::unique_ptr<WordNet> database) : db(std::move(database)) {}

    // Null, with WordNet's message, when its database cannot be opened.
    static std::unique_ptr<ClueSuggester> open(const std::string& folder, std::string& error);

    // Up to `most` clues for `answer` as the grid holds it (any case; a space,
    // hyphen or underscore joins words).
    std::vector<std::string> suggestions(std::string_view answer, std::size_t most = kMostSuggestions);

    // True when `clue` holds `answer` or a form of it as a word: itself, an
    // inflection or derivation of its base forms (trees, treed, treeless), a
    // compound with it (treetop, tree-lined), or its words run together.
    bool givesAway(std::string_view clue, std::string_view answer);

private:
    // The answer and its base forms, each as letters only.
    struct Forms {
        std::string answer;
        std::vector<std::string> bases;
    };
    Forms formsOf(std::string_view answer);
    bool givesAway(std::string_view clue, const Forms& forms);
    bool isFormOf(const std::string& token, const Forms& forms);
    // "He ___ to the store" from an example holding the answer as it stands.
    std::string blankedExample(std::string_view example, const Forms& forms);
    std::string definitionClue(std::string_view gloss, const Forms& forms);
    std::string synonymClue(const std::string& word, const Forms& forms);
    // A sense marked as slang, obscene or disparaging.
    bool isUnfit(const WordNet::Synset& sense);
    // A sense in which the answer is a name (Tree, the actor).
    static bool namesTheAnswer(const WordNet::Synset& sense, const Forms& forms);

    std::unique_ptr<WordNet> db;
    std::map<std::int64_t, bool> unfitUsages; // usage sense -> unfit
};

// What writing suggested clues into a crossword did.
struct SuggestedClues {
    int entries = 0;   // words with an answer
    int suggested = 0; // empty clues given a suggestion
    int typed = 0;     // clues already there, kept
    std::vector<const CrosswordWord*> unclued; // answered words WordNet had nothing for
};

// Gives every word of `model` with an answer and an empty clue the first
// suggestion for its answer.
SuggestedClues writeSuggestedClues(CrosswordModel& model, ClueSuggester& suggester);

} // namespace zentrova
