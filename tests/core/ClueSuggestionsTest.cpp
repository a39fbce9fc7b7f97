#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "crossword/ClueSuggestions.h"
#include "crossword/WordNet.h"
#include "foundation/Utf8.h"
#include "support/CrosswordGridText.h"

using namespace zentrova;

namespace {

const std::string kFixture = std::string(ZENTROVA_TEST_DATA) + "/wordnet";

std::unique_ptr<WordNet> installedWordNet()
{
    std::string error;
    return WordNet::open(WordNet::kDebianFolder, error);
}

#define REQUIRE_WORDNET(db)                                                                                          \
    if (!(db))                                                                                                       \
    GTEST_SKIP() << "wordnet-base is not installed"

std::vector<std::string> allBaseForms(WordNet& db, const std::string& word)
{
    std::vector<std::string> forms;
    for (PartOfSpeech pos : kPartsOfSpeech)
        for (const std::string& f : db.baseForms(pos, word))
            if (std::find(forms.begin(), forms.end(), f) == forms.end())
                forms.push_back(f);
    return forms;
}

// The words of a clue, lower case.
std::vector<std::string> wordsOf(const std::string& clue)
{
    std::vector<std::string> words(1);
    for (char c : clue) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    return words;
}

} // namespace

TEST(WordNetReader, FindsBaseFormsThroughExceptionsAndDetachedEndings)
{
    auto db = installedWordNet();
    REQUIRE_WORDNET(db);
    const struct {
        const char* word;
        std::vector<std::string> includes;
    } cases[] = {
        {"asses", {"ass"}},       {"trees", {"tree"}},       {"geese", {"goose"}},   {"ran", {"run"}},
        {"boxes", {"box"}},       {"children", {"child"}},   {"mice", {"mouse"}},    {"women", {"woman"}},
        {"churches", {"church"}}, {"cities", {"city"}},      {"tried", {"try"}},     {"making", {"make"}},
        {"bigger", {"big"}},      {"happiest", {"happy"}},   {"glass", {"glass"}},   {"tree", {"tree"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> forms = allBaseForms(*db, c.word);
        for (const std::string& form : c.includes)
            EXPECT_NE(std::find(forms.begin(), forms.end(), form), forms.end()) << c.word << " -> " << form;
    }
    EXPECT_EQ(allBaseForms(*db, "glass"), std::vector<std::string>{"glass"}) << "-ss is no plural";
    EXPECT_TRUE(allBaseForms(*db, "xqzv").empty());
    EXPECT_TRUE(allBaseForms(*db, "").empty());
}

// Binary search over the fixture's few lines: the first, the last, between
// and around them, and the licence lines that lead every file.
TEST(WordNetReader, LooksUpEveryLineOfASmallIndexAndReadsGlossesByOffset)
{
    std::string error;
    auto db = WordNet::open(kFixture, error);
    ASSERT_TRUE(db) << error;
    for (const char* lemma : {"ass", "run", "tree"})
        EXPECT_TRUE(db->entry(PartOfSpeech::Noun, lemma)) << lemma;
    for (const char* absent : {"a", "aa", "bass", "runs", "s", "zzz", " ", "1"})
        EXPECT_FALSE(db->entry(PartOfSpeech::Noun, absent)) << absent;
    const WordNet::Entry* run = db->entry(PartOfSpeech::Verb, "run");
    ASSERT_TRUE(run);
    ASSERT_EQ(run->senses.size(), 2u);
    EXPECT_EQ(run->taggedSenses, 2);
    const std::optional<WordNet::Synset> second = db->synset(PartOfSpeech::Verb, run->senses[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->gloss, "be a run in a stocking");
    EXPECT_EQ(second->words, std::vector<std::string>{"run"});
    EXPECT_FALSE(db->synset(PartOfSpeech::Verb, run->senses[1] + 1)) << "not the start of a synset";
    EXPECT_FALSE(db->synset(PartOfSpeech::Verb, 1 << 20));
    const WordNet::Entry* ass = db->entry(PartOfSpeech::Noun, "ass");
    ASSERT_TRUE(ass);
    const std::optional<WordNet::Synset> slang = db->synset(PartOfSpeech::Noun, ass->senses[0]);
    ASSERT_TRUE(slang);
    ASSERT_EQ(slang->usages.size(), 1u);
    EXPECT_EQ(db->synset(slang->usages[0].first, slang->usages[0].second)->words, std::vector<std::string>{"slang"});
    EXPECT_EQ(db->irregularForms("run"), (std::vector<std::string>{"ran", "running"}));
}

TEST(WordNetReader, AMissingOrIncompleteDatabaseSaysWhatIsWrong)
{
    std::string error;
    EXPECT_FALSE(WordNet::open("/nonexistent/wordnet", error));
    EXPECT_EQ(error, "WordNet's database is not installed (/nonexistent/wordnet): install the package wordnet-base");

    const std::filesystem::path partial = std::filesystem::temp_directory_path() / "zentrova-partial-wordnet";
    std::filesystem::remove_all(partial);
    std::filesystem::copy(kFixture, partial);
    std::filesystem::remove(partial / "data.verb");
    EXPECT_FALSE(ClueSuggester::open(partial.string(), error));
    EXPECT_EQ(error, "WordNet's database in " + partial.string() +
                         " cannot be read: data.verb: No such file or directory");
    std::filesystem::remove_all(partial);
}

// The fixture's RUN: two tagged verb senses outrank an untagged noun sense;
// the second verb sense and the noun sense (a runner) hold forms of it, and
// the example, holding RAN, serves RAN with the word blanked. TREE the actor
// comes after the plant, and the slang sense of ASS not at all.
TEST(ClueSuggestions, CommonestSenseFirstFormsLeftOutExamplesBlanked)
{
    std::string error;
    auto suggester = ClueSuggester::open(kFixture, error);
    ASSERT_TRUE(suggester) << error;
    EXPECT_EQ(suggester->suggestions("RUN"), std::vector<std::string>{"Move fast by using one's feet"});
    EXPECT_EQ(suggester->suggestions("ran"),
              (std::vector<std::string>{"Move fast by using one's feet", "He ___ to the store"}));
    EXPECT_EQ(suggester->suggestions("TREES"), (std::vector<std::string>{"A tall perennial woody plant having a main trunk",
                                                                        "English actor and producer"}));
    EXPECT_EQ(suggester->suggestions("ASSES"),
              (std::vector<std::string>{"Hoofed mammal of the horse family", "The ___ brayed"}));
    EXPECT_TRUE(suggester->suggestions("ZEBRA").empty());
    EXPECT_TRUE(suggester->suggestions("").empty());
    EXPECT_EQ(suggester->suggestions("RAN", 1).size(), 1u);
}

TEST(ClueSuggestions, AClueGivesAwayItsAnswerInAnyForm)
{
    auto db = installedWordNet();
    REQUIRE_WORDNET(db);
    ClueSuggester suggester(std::move(db));
    const struct {
        const char* clue;
        const char* answer;
        bool givesAway;
    } cases[] = {
        {"Rows of trees", "TREE", true},      {"A treeless plain", "TREE", true},
        {"Tree-lined street", "TREES", true}, {"Up in the treetop", "TREE", true},
        {"The geese flew", "GOOSE", true},    {"He ran away", "RUN", true},
        {"A fast runner", "RAN", true},       {"Scoop of ice cream", "ICECREAM", true},
        {"Chase up a tree", "TREED", true},   {"Tried and true", "TRY", true},
        {"A quiet street", "TREE", false},    {"A class apart", "ASS", false},
        {"Woody plant", "TREE", false},       {"", "TREE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggester.givesAway(c.clue, c.answer), c.givesAway) << c.clue << " / " << c.answer;
}

// With the real database: suggestions come, capitalised, at most eight, and
// none holds a word the answer's forms are known to take.
TEST(ClueSuggestions, NoSuggestionHoldsTheAnswerOrItsForms)
{
    auto db = installedWordNet();
    REQUIRE_WORDNET(db);
    ClueSuggester suggester(std::move(db));
    const struct {
        const char* answer;
        std::vector<std::string> forms;
    } cases[] = {
        {"TREES", {"tree", "trees", "treed"}},
        {"RUN", {"run", "runs", "ran", "running", "runner"}},
        {"RAN", {"run", "runs", "ran", "running"}},
        {"GEESE", {"goose", "geese"}},
        {"ASSES", {"ass", "asses"}},
        {"BOXES", {"box", "boxes", "boxed", "boxing"}},
        {"CHILDREN", {"child", "children", "childhood"}},
        {"WATER", {"water", "waters", "watered", "watery"}},
        {"LIGHT", {"light", "lights", "lit", "lighted", "lighting"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> clues = suggester.suggestions(c.answer);
        EXPECT_FALSE(clues.empty()) << c.answer;
        EXPECT_LE(clues.size(), ClueSuggester::kMostSuggestions);
        for (const std::string& clue : clues) {
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(clue[0])) || clue.starts_with("___")) << clue;
            for (const std::string& word : wordsOf(clue))
                EXPECT_EQ(std::find(c.forms.begin(), c.forms.end(), word), c.forms.end())
                    << c.answer << ": " << clue;
        }
    }
    EXPECT_EQ(suggester.suggestions("CAT").front(), "Feline mammal usually having thick soft fur and no ability to roar")
        << "cut before \": domestic cats\"";
    EXPECT_EQ(suggester.suggestions("TREE").front(),
              "A tall perennial woody plant having a main trunk and branches forming a distinct elevated crown");
}

// Typed clues stay; empty ones take the first suggestion; an answer WordNet
// lacks is reported.
TEST(ClueSuggestions, WritesTheFirstSuggestionIntoEmptyCluesOnly)
{
    std::string error;
    auto suggester = ClueSuggester::open(kFixture, error);
    ASSERT_TRUE(suggester) << error;
    CrosswordModel model = crosswordFromGridText("....\n");
    model.words.push_back(model.words[0]);
    model.words.push_back(model.words[0]);
    model.words.push_back(model.words[0]);
    model.words[0].answer = "TREE";
    model.words[1].answer = "RUNS";
    model.words[1].clue = "Dashes";
    model.words[2].answer = "XQZV";
    model.words[3].answer = "";
    const SuggestedClues result = writeSuggestedClues(model, *suggester);
    EXPECT_EQ(result.entries, 3);
    EXPECT_EQ(result.suggested, 1);
    EXPECT_EQ(result.typed, 1);
    ASSERT_EQ(result.unclued.size(), 1u);
    EXPECT_EQ(result.unclued[0]->answer, "XQZV");
    EXPECT_EQ(model.words[0].clue, "A tall perennial woody plant having a main trunk");
    EXPECT_EQ(model.words[1].clue, "Dashes");
    EXPECT_EQ(model.words[2].clue, "");
    EXPECT_EQ(model.words[3].clue, "");
}
