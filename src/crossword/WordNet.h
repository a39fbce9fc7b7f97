#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossword/SortedLineFile.h"

namespace zentrova {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
inline constexpr std::array<PartOfSpeech, 4> kPartsOfSpeech = {PartOfSpeech::Noun, PartOfSpeech::Verb,
                                                               PartOfSpeech::Adjective, PartOfSpeech::Adverb};

// WordNet's database as its files lie on disk (index.*, data.*, *.exc); every
// look-up reads a few lines by binary search or byte offset, so opening it
// costs nothing and a crossword's answers are looked up in milliseconds.
class WordNet {
public:
    // Where Debian's wordnet-base puts it.
    static constexpr const char* kDebianFolder = "/usr/share/wordnet";

    // The folder WordNet's own tools search: $WNSEARCHDIR, else Debian's.
    static std::string defaultFolder();

    // Null, with a message naming the folder or file, when the database is
    // missing or unreadable.
    static std::unique_ptr<WordNet> open(const std::string& folder, std::string& error);

    // A lemma's entry in one part of speech: its senses' offsets in the data
    // file, the most frequent sense first, and how many senses were seen in
    // the tagged texts (a rough measure of how common the lemma is there).
    struct Entry {
        std::vector<std::int64_t> senses;
        int taggedSenses = 0;
    };
    // `lemma` in lower case, words joined by '_'.
    const Entry* entry(PartOfSpeech pos, const std::string& lemma);

    // One sense: the words that share it, as the lexicographers wrote them
    // (a capital marks a name), the senses whose usage it exemplifies
    // (slang, obscenity...), and its gloss: definition, then examples in quotes.
    struct Synset {
        std::vector<std::string> words;
        std::vector<std::pair<PartOfSpeech, std::int64_t>> usages;
        std::string gloss;
    };
    // The sense at `offset`; nothing when no sense starts there.
    std::optional<Synset> synset(PartOfSpeech pos, std::int64_t offset);

    // The lemmas `word` (lower case) may be a form of in `pos`, as WordNet's
    // morphology finds them: irregular forms through the exception list, the
    // rest by detaching the usual endings (trees -> tree, asses -> ass).
    // The word itself comes first when it is a lemma.
    std::vector<std::string> baseForms(PartOfSpeech pos, const std::string& word);

    // True when `word` is a lemma, or a form of one, in any part of speech.
    bool knows(const std::string& word);

    // The irregular forms the exception lists give for `lemma` in any part
    // of speech (run -> ran, running; goose -> geese).
    std::vector<std::string> irregularForms(const std::string& lemma);

private:
    WordNet() = default;

    struct Files {
        SortedLineFile index, data, exceptions;
    };
    std::array<Files, 4> files;
    std::string folder;
    std::map<std::string, std::optional<Entry>> entries[4]; // look-ups, found or not
    // Lemma -> its irregular forms; the exception lists read whole at first
    // use (a hundred kilobytes), as they are sorted by form, not by lemma.
    std::optional<std::multimap<std::string, std::string>> irregular;
};

} // namespace zentrova
