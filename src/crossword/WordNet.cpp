/*
 * Reads WordNet's database files to look up lemmas, synsets and base forms of inflected words.
 * open checks the folder and opens an index, data and exception file for each part of speech.
 * entry parses index lines and caches them per part of speech; synset reads one data line at its
 * offset. baseForms joins the exception list and the detachment rules, keeping only candidates
 * that entry finds. irregularForms builds, on its first call, a map from each base form to its
 * inflected forms across every exception file.
 */
#include "crossword/WordNet.h"

#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "foundation/Translate.h"
#include "foundation/WholeFile.h"

namespace zentrova {

namespace {

// Indexed by part of speech in the same order as kDetachments and the "nvar" letters in synset:
// noun, verb, adjective, adverb.
const char* const kFileSuffix[] = {"noun", "verb", "adj", "adv"};

// WordNet's detachment rules: an ending and what replaces it.
struct Detachment {
    const char* ending;
    const char* replacement;
};
// Adverbs have no rules. Every matching rule is tried, so the noun "boxes" yields the candidates
// "boxe" and "box", each kept only if the index has it.
const std::vector<Detachment> kDetachments[] = {
    {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"men", "man"},
     {"ies", "y"}},
    {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"}, {"ing", ""}},
    {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}},
    {},
};

bool isFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Splits on whitespace; runs of spaces yield no empty fields.
std::vector<std::string> fields(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string field; in >> field;)
        out.push_back(field);
    return out;
}

// "lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offset..."
std::optional<WordNet::Entry> parseIndexLine(const std::string& line)
{
    // Example: in "dog n 7 5 @ ~ #m #p %p 7 1 ...", p_cnt 5 puts sense_cnt at field 9 and
    // tagsense_cnt at field 10, followed by the synset offsets.
    const std::vector<std::string> f = fields(line);
    if (f.size() < 6)
        return std::nullopt;
    const std::size_t pointers = std::strtoul(f[3].c_str(), nullptr, 10);
    const std::size_t tagged = 4 + pointers + 1;
    // Rejects a line too short to hold tagsense_cnt; a line with no offsets after it still parses.
    if (tagged >= f.size())
        return std::nullopt;
    WordNet::Entry entry;
    entry.taggedSenses = std::atoi(f[tagged].c_str());
    for (std::size_t i = tagged + 1; i < f.size(); ++i)
        entry.senses.push_back(std::strtoll(f[i].c_str(), nullptr, 10));
    return entry;
}

bool endsWith(const std::string& word, std::string_view ending)
{
    return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

void addOnce(std::vector<std::string>& forms, const std::string& form)
{
    for (const std::string& f : forms)
        if (f == form)
            return;
    forms.push_back(form);
}

} // namespace

std::string WordNet::defaultFolder()
{
    const char* chosen = std::getenv("WNSEARCHDIR");
    // An empty WNSEARCHDIR counts as unset.
    return chosen && *chosen ? chosen : kDebianFolder;
}

std::unique_ptr<WordNet> WordNet::open(const std::string& folder, std::string& error)
{
    const std::string notInstalled =
        withArgs(ztr("WordNet", "WordNet's database is not installed (%1): install the package wordnet-base"),
                 {folder});
    if (!isFolder(folder)) {
        error = notInstalled;
        return nullptr;
    }
    std::unique_ptr<WordNet> db(new WordNet);
    db->folder = folder;
    for (std::size_t p = 0; p < kPartsOfSpeech.size(); ++p) {
        const std::string suffix = kFileSuffix[p];
        Files& f = db->files[p];
        for (auto [file, name] : {std::pair{&f.index, "index." + suffix}, std::pair{&f.data, "data." + suffix},
                                  std::pair{&f.exceptions, suffix + ".exc"}}) {
            std::string reason;
            // A missing noun index is reported as WordNet not being installed; any other file that
            // fails is reported with the system's reason.
            if (!file->open(folder + "/" + name, reason)) {
                error = p == 0 && file == &f.index
                            ? notInstalled
                            : withArgs(ztr("WordNet", "WordNet's database in %1 cannot be read: %2: %3"),
                                       {folder, name, reason});
                return nullptr;
            }
        }
    }
    return db;
}

const WordNet::Entry* WordNet::entry(PartOfSpeech pos, const std::string& lemma)
{
    // Misses are cached too, as an empty optional, so a lemma absent from the index is searched
    // for only once.
    auto& cache = entries[int(pos)];
    auto it = cache.find(lemma);
    if (it == cache.end()) {
        const std::optional<std::string> line = files[int(pos)].index.find(lemma);
        it = cache.emplace(lemma, line ? parseIndexLine(*line) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<WordNet::Synset> WordNet::synset(PartOfSpeech pos, std::int64_t offset)
{
    const std::optional<std::string> line = files[int(pos)].data.lineAt(offset);
    // The gloss follows " | "; no line, or a line without it, gives no synset.
    const std::size_t bar = line ? line->find(" | ") : std::string::npos;
    if (bar == std::string::npos)
        return std::nullopt;
    // "offset lex_filenum ss_type w_cnt word lex_id... p_cnt ptr..." before the gloss.
    const std::vector<std::string> f = fields(line->substr(0, bar));
    // A data line starts with its own offset; anything else is a stale index.
    if (f.size() < 5 || std::strtoll(f[0].c_str(), nullptr, 10) != offset)
        return std::nullopt;
    Synset synset;
    // w_cnt is hexadecimal in WordNet's data files, unlike p_cnt below.
    const std::size_t words = std::strtoul(f[3].c_str(), nullptr, 16);
    std::size_t at = 4;
    // Each word is followed by its lex_id, hence the step of two; the at + 1 bound stops at a
    // truncated line.
    for (std::size_t k = 0; k < words && at + 1 < f.size(); ++k, at += 2)
        synset.words.push_back(f[at].substr(0, f[at].find('('))); // "(a)": an adjective's syntactic marker
    const std::size_t pointers = at < f.size() ? std::strtoul(f[at].c_str(), nullptr, 10) : 0;
    // Pointers are four fields each (symbol, offset, part of speech, source/target); only ";u"
    // pointers are kept.
    for (std::size_t k = 0, p = at + 1; k < pointers && p + 3 < f.size(); ++k, p += 4) {
        if (f[p] != ";u")
            continue;
        const std::string_view letters = "nvar";
        // An "s" target is an adjective satellite and is looked up as an adjective.
        const std::size_t target = letters.find(f[p + 2] == "s" ? 'a' : f[p + 2][0]);
        if (target != std::string_view::npos)
            synset.usages.emplace_back(kPartsOfSpeech[target], std::strtoll(f[p + 1].c_str(), nullptr, 10));
    }
    synset.gloss = line->substr(bar + 3);
    while (!synset.gloss.empty() && synset.gloss.back() == ' ')
        synset.gloss.pop_back();
    return synset;
}

std::vector<std::string> WordNet::baseForms(PartOfSpeech pos, const std::string& word)
{
    std::vector<std::string> forms;
    if (word.empty())
        return forms;
    // The word itself comes first when the index has it.
    if (entry(pos, word))
        forms.push_back(word);
    // Exception lines read "inflected base...", so every field after the first is a candidate
    // base.
    if (const std::optional<std::string> line = files[int(pos)].exceptions.find(word)) {
        const std::vector<std::string> f = fields(*line);
        for (std::size_t i = 1; i < f.size(); ++i)
            if (entry(pos, f[i]))
                addOnce(forms, f[i]);
    }
    // Nouns in -ss are not plurals (glass, ass).
    if (pos == PartOfSpeech::Noun && word.ends_with("ss"))
        return forms;
    // Example: the verb "hoping" matches both "ing" rules and tries "hope" and "hop".
    for (const Detachment& rule : kDetachments[int(pos)]) {
        if (!endsWith(word, rule.ending))
            continue;
        const std::string stem = word.substr(0, word.size() - std::string_view(rule.ending).size()) + rule.replacement;
        if (entry(pos, stem))
            addOnce(forms, stem);
    }
    return forms;
}

bool WordNet::knows(const std::string& word)
{
    for (PartOfSpeech pos : kPartsOfSpeech)
        if (!baseForms(pos, word).empty())
            return true;
    return false;
}

std::vector<std::string> WordNet::irregularForms(const std::string& lemma)
{
    // Built once; an unreadable exception file is skipped, and the map stays built even when it is
    // empty, so reading is never retried.
    if (!irregular) {
        irregular.emplace();
        for (const char* suffix : kFileSuffix) {
            std::string text, reason;
            if (!readWholeFile(folder + "/" + suffix + ".exc", text, reason))
                continue;
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                const std::vector<std::string> f = fields(line);
                for (std::size_t i = 1; i < f.size(); ++i)
                    irregular->emplace(f[i], f[0]);
            }
        }
    }
    std::vector<std::string> forms;
    // The map is keyed by base form, so this gives every inflection listed for the lemma, with
    // repeats dropped by addOnce.
    const auto [from, to] = irregular->equal_range(lemma);
    for (auto it = from; it != to; ++it)
        addOnce(forms, it->second);
    return forms;
}

} // namespace zentrova
