#include "crossword/ClueSuggestions.h"

#include <algorithm>
#include <cctype>

#include "foundation/Utf8.h"

namespace zentrova {

namespace {

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

std::string lettersOnly(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (isLetter(c))
            out += lower(c);
    return out;
}

// The words of a text in lower case; anything but a letter parts them.
std::vector<std::string> tokensOf(std::string_view text)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (isLetter(c)) {
            token += lower(c);
        } else if (!token.empty()) {
            tokens.push_back(std::move(token));
            token.clear();
        }
    }
    if (!token.empty())
        tokens.push_back(std::move(token));
    return tokens;
}

// Endings that make another form or a derivation of a word.
constexpr std::string_view kEndings[] = {"s",    "es",   "d",     "ed",   "ing",  "er",    "ers",  "est",  "ly",
                                         "ness", "ful",  "less",  "ish",  "y",    "ies",   "ied",  "ier",  "iest",
                                         "ment", "ments", "able", "ably", "ation", "ations", "ion", "ions", "ist",
                                         "ists", "ism",  "isms",  "ity",  "like", "ship",  "hood", "ward", "dom"};

// `token` is `base` with an ending, allowing for a final e dropped, a final
// y turned to i and a last consonant doubled (tree+d, make+ing, try+ed, run+er).
bool isDerivation(std::string_view token, const std::string& base)
{
    if (base.empty())
        return false;
    std::vector<std::string> stems = {base};
    const char last = base.back();
    if (last == 'e' || last == 'y')
        stems.push_back(base.substr(0, base.size() - 1) + (last == 'y' ? "i" : ""));
    else if (std::string_view("aeiou").find(last) == std::string_view::npos)
        stems.push_back(base + last);
    for (const std::string& stem : stems) {
        if (!token.starts_with(stem))
            continue;
        const std::string_view rest = token.substr(stem.size());
        if (std::find(std::begin(kEndings), std::end(kEndings), rest) != std::end(kEndings))
            return true;
    }
    return false;
}

// The definition of a gloss (the text before its first ';' or example), as a clue.
std::string definitionOf(std::string_view gloss)
{
    std::string_view text = gloss.substr(0, gloss.find_first_of(";\""));
    while (!text.empty() && (text.back() == ' ' || text.back() == ','))
        text.remove_suffix(1);
    // A field named first goes last: "(physics) radiation..." reads as
    // "Radiation... (physics)".
    std::string field;
    if (text.starts_with('(') && text.find(')') != std::string_view::npos) {
        field = " " + std::string(text.substr(0, text.find(')') + 1));
        text.remove_prefix(text.find(')') + 1);
    }
    // Notes in brackets within ("(as opposed to a woman)", "(1853-1917)")
    // only lengthen a clue.
    std::string clue;
    for (int depth = 0; char c : text) {
        depth += c == '(';
        if (depth == 0)
            clue += c;
        depth -= c == ')' && depth > 0;
    }
    for (std::size_t twice; (twice = clue.find("  ")) != std::string::npos;)
        clue.erase(twice, 1);
    while (!clue.empty() && (clue.front() == ' ' || clue.back() == ' ' || clue.back() == ','))
        clue.erase(clue.front() == ' ' ? 0 : clue.size() - 1, 1);
    clue += clue.empty() ? "" : field;
    if (!clue.empty())
        clue[0] = char(std::toupper(static_cast<unsigned char>(clue[0])));
    return clue;
}

// The quoted examples of a gloss.
std::vector<std::string_view> examplesOf(std::string_view gloss)
{
    std::vector<std::string_view> examples;
    for (std::size_t open = gloss.find('"'); open != std::string_view::npos;) {
        const std::size_t close = gloss.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        examples.push_back(gloss.substr(open + 1, close - open - 1));
        open = gloss.find('"', close + 1);
    }
    return examples;
}

// A lemma as the grid holds it: "ice_cream" -> "icecream".
std::string compact(const std::string& lemma) { return lettersOnly(lemma); }

// Usages a newsletter's clue should not draw on.
bool isUnfitUsage(const std::string& usage)
{
    return usage == "obscenity" || usage == "slang" || usage == "disparagement" || usage == "ethnic_slur";
}

} // namespace

bool ClueSuggester::isUnfit(const WordNet::Synset& sense)
{
    for (const auto& [pos, offset] : sense.usages) {
        auto known = unfitUsages.find(offset);
        if (known == unfitUsages.end()) {
            const std::optional<WordNet::Synset> usage = db->synset(pos, offset);
            known = unfitUsages.emplace(offset, usage && !usage->words.empty() &&
                                                    isUnfitUsage(asciiLower(usage->words.front())))
                        .first;
        }
        if (known->second)
            return true;
    }
    return false;
}

bool ClueSuggester::namesTheAnswer(const WordNet::Synset& sense, const Forms& forms)
{
    for (const std::string& word : sense.words)
        if (!word.empty() && std::isupper(static_cast<unsigned char>(word[0])) &&
            std::find(forms.bases.begin(), forms.bases.end(), asciiLower(word)) != forms.bases.end())
            return true;
    return false;
}

// The definition as a clue; when it gives the answer away after a colon
// ("feline mammal ...: domestic cats"), the part before the colon.
std::string ClueSuggester::definitionClue(std::string_view gloss, const Forms& forms)
{
    std::string clue = definitionOf(gloss);
    if (givesAway(clue, forms))
        clue = definitionOf(clue.substr(0, clue.find(':')));
    return givesAway(clue, forms) ? std::string() : clue;
}

// A word sharing the answer's sense, as a clue: "look_up_to" -> "Look up to".
std::string ClueSuggester::synonymClue(const std::string& word, const Forms& forms)
{
    std::string clue = word;
    std::replace(clue.begin(), clue.end(), '_', ' ');
    if (clue.empty() || givesAway(clue, forms))
        return {};
    clue[0] = char(std::toupper(static_cast<unsigned char>(clue[0])));
    return clue;
}

std::unique_ptr<ClueSuggester> ClueSuggester::open(const std::string& folder, std::string& error)
{
    std::unique_ptr<WordNet> database = WordNet::open(folder, error);
    return database ? std::make_unique<ClueSuggester>(std::move(database)) : nullptr;
}

ClueSuggester::Forms ClueSuggester::formsOf(std::string_view answer)
{
    Forms forms;
    std::string lemma;
    for (char c : answer) {
        if (isLetter(c))
            lemma += lower(c);
        else if ((c == ' ' || c == '-' || c == '_') && !lemma.empty() && lemma.back() != '_')
            lemma += '_';
    }
    forms.answer = compact(lemma);
    if (lemma.empty())
        return forms;
    forms.bases.push_back(lemma);
    const auto addBases = [&](const std::string& word) {
        for (PartOfSpeech pos : kPartsOfSpeech)
            for (const std::string& base : db->baseForms(pos, word))
                if (std::find(forms.bases.begin(), forms.bases.end(), base) == forms.bases.end())
                    forms.bases.push_back(base);
    };
    addBases(lemma);
    // A grid runs a compound's words together (ICECREAM, REENTERED): unknown
    // whole, it is tried as two words joined as WordNet joins them.
    if (forms.bases.size() == 1 && lemma.find('_') == std::string::npos)
        for (std::size_t at = 2; at + 2 <= lemma.size(); ++at)
            for (char joint : {'_', '-'})
                addBases(lemma.substr(0, at) + joint + lemma.substr(at));
    return forms;
}

bool ClueSuggester::isFormOf(const std::string& token, const Forms& forms)
{
    for (const std::string& lemma : forms.bases) {
        const std::string base = compact(lemma);
        if (token == base || isDerivation(token, base))
            return true;
        for (const std::string& irregular : db->irregularForms(lemma))
            if (token == irregular)
                return true;
        // A compound closed up: treetop, lifeboat.
        if (base.size() >= 3 && token.size() >= base.size() + 3) {
            if (token.starts_with(base) && db->knows(token.substr(base.size())))
                return true;
            if (token.ends_with(base) && db->knows(token.substr(0, token.size() - base.size())))
                return true;
        }
    }
    return false;
}

bool ClueSuggester::givesAway(std::string_view clue, const Forms& forms)
{
    if (forms.answer.empty())
        return false;
    const std::vector<std::string> tokens = tokensOf(clue);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (isFormOf(tokens[i], forms))
            return true;
        // Its words apart: "ice cream" for ICECREAM.
        std::string joined = tokens[i];
        for (std::size_t j = i + 1; j < tokens.size() && joined.size() < forms.answer.size(); ++j) {
            joined += tokens[j];
            if (isFormOf(joined, forms))
                return true;
        }
    }
    return false;
}

bool ClueSuggester::givesAway(std::string_view clue, std::string_view answer)
{
    return givesAway(clue, formsOf(answer));
}

std::string ClueSuggester::blankedExample(std::string_view example, const Forms& forms)
{
    std::string out;
    bool blanked = false;
    for (std::size_t i = 0; i < example.size();) {
        if (!isLetter(example[i])) {
            out += example[i++];
            continue;
        }
        std::size_t end = i;
        while (end < example.size() && isLetter(example[end]))
            ++end;
        const std::string_view word = example.substr(i, end - i);
        if (lettersOnly(word) == forms.answer) {
            out += "___";
            blanked = true;
        } else {
            out += word;
        }
        i = end;
    }
    if (!blanked || givesAway(out, forms))
        return {};
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::vector<std::string> ClueSuggester::suggestions(std::string_view answer, std::size_t most)
{
    const Forms forms = formsOf(answer);
    if (forms.bases.empty())
        return {};
    // Each part of speech's senses of every base form, the commonest first.
    struct Senses {
        PartOfSpeech pos;
        std::vector<std::int64_t> offsets;
        int tagged = 0;
    };
    std::vector<Senses> byPos;
    for (PartOfSpeech pos : kPartsOfSpeech) {
        Senses senses{pos, {}, 0};
        for (const std::string& base : forms.bases) {
            const WordNet::Entry* entry = db->entry(pos, base);
            if (!entry)
                continue;
            senses.tagged = std::max(senses.tagged, entry->taggedSenses);
            for (std::int64_t offset : entry->senses)
                if (std::find(senses.offsets.begin(), senses.offsets.end(), offset) == senses.offsets.end())
                    senses.offsets.push_back(offset);
        }
        if (!senses.offsets.empty())
            byPos.push_back(std::move(senses));
    }
    std::stable_sort(byPos.begin(), byPos.end(), [](const Senses& a, const Senses& b) { return a.tagged > b.tagged; });

    // The senses met in the tagged texts of each part of speech in turn, so a
    // second common meaning shows before a rare one; then the rare ones, the
    // likeliest part of speech first.
    std::vector<std::pair<PartOfSpeech, std::int64_t>> order;
    std::size_t longest = 0;
    for (const Senses& s : byPos)
        longest = std::max(longest, s.offsets.size());
    for (std::size_t rank = 0; rank < longest; ++rank)
        for (const Senses& s : byPos)
            if (rank < s.offsets.size() && rank < std::size_t(s.tagged))
                order.emplace_back(s.pos, s.offsets[rank]);
    for (const Senses& s : byPos)
        for (std::size_t rank = std::size_t(std::max(s.tagged, 0)); rank < s.offsets.size(); ++rank)
            order.emplace_back(s.pos, s.offsets[rank]);

    std::vector<std::string> clues;
    const auto offer = [&](std::string clue) {
        if (!clue.empty() && std::find(clues.begin(), clues.end(), clue) == clues.end())
            clues.push_back(std::move(clue));
    };
    // Glosses are read as they are needed: one clue wants only the first.
    // Senses that name a person or place come after the others.
    std::vector<std::string> glosses, names, synonyms;
    for (const auto& [pos, offset] : order) {
        if (clues.size() >= most)
            return clues;
        const std::optional<WordNet::Synset> sense = db->synset(pos, offset);
        if (!sense || isUnfit(*sense))
            continue;
        if (namesTheAnswer(*sense, forms)) {
            names.push_back(sense->gloss);
            continue;
        }
        glosses.push_back(sense->gloss);
        offer(definitionClue(sense->gloss, forms));
        for (const std::string& word : sense->words)
            synonyms.push_back(synonymClue(word, forms));
    }
    for (const std::string& gloss : names)
        if (clues.size() < most)
            offer(definitionClue(gloss, forms));
    // Words of the same sense (ADMIRE: "Look up to"), where every definition
    // gave the answer away.
    for (std::string& synonym : synonyms)
        if (clues.size() < most)
            offer(std::move(synonym));
    // Examples with the answer blanked out, where definitions ran short.
    for (const std::string& gloss : glosses)
        for (std::string_view example : examplesOf(gloss))
            if (clues.size() < most)
                offer(blankedExample(example, forms));
    return clues;
}

SuggestedClues writeSuggestedClues(CrosswordModel& model, ClueSuggester& suggester)
{
    SuggestedClues result;
    for (CrosswordWord& word : model.words) {
        if (word.answer.empty())
            continue;
        ++result.entries;
        if (!word.clue.empty()) {
            ++result.typed;
            continue;
        }
        const std::vector<std::string> clues = suggester.suggestions(word.answer, 1);
        if (clues.empty()) {
            result.unclued.push_back(&word);
            continue;
        }
        word.clue = clues.front();
        ++result.suggested;
    }
    return result;
}

} // namespace zentrova
