/*
 * Tests word scores and excluded words. A line in a word list may end in a semicolon and a score
 * from 0 to 100; a plain word gets kDefaultWordScore, and a repeated word keeps its best score. A
 * scowl folder is scored by the level each file names. The excluded-word set matches listed words
 * and their inflections, with a built-in list that a user file adds to. Scratch folders are named
 * with the process id and removed at the end of each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "crossword/ExcludedWords.h"
#include "crossword/ScowlWordList.h"
#include "crossword/WordList.h"
#include "crossword/WordListFiles.h"
#include "foundation/Utf8.h"

using namespace zentrova;
namespace fs = std::filesystem;

namespace {
int scoreOf(const WordList& list, std::u32string_view word)
{
    const int i = list.find(word);
    // find gives the word's index within the group of its length, so the score is read from
    // group(word.size()). A missing word gives -1.
    return i < 0 ? -1 : list.group(int(word.size())).score(i);
}

std::string utf8(std::u32string_view word)
{
    std::string out;
    for (const char32_t c : word)
        appendUtf8(out, c);
    return out;
}

fs::path scratchFolder(const char* name)
{
    const fs::path dir = fs::temp_directory_path() / (std::string(name) + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}
} // namespace

TEST(WordScore, LinesGiveScoresPlainWordsTheDefaultAndRepeatsTheirBest)
{
    // Unsorted, with a repeat, blanks, a word past ASCII and Windows line ends.
    const WordList list("zebra;10\r\ncat\napple ; 90\nzebra;70\nÉTÉ;65\ndog;0\n");
    struct Case {
        std::u32string word;
        int score;
    };
    for (const Case& c : {Case{U"APPLE", 90}, Case{U"CAT", kDefaultWordScore}, Case{U"ZEBRA", 70}, Case{U"ÉTÉ", 65},
                          Case{U"DOG", 0}})
        EXPECT_EQ(scoreOf(list, c.word), c.score) << utf8(c.word);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list.badScoreLine(), 0);
}

TEST(WordScore, ABadScoreIsReportedWithItsLine)
{
    for (const char* bad : {"cat;high", "cat;101", "cat;-5", "cat;", "cat;5 0"}) {
        const std::string text = std::string("dog;40\n\n") + bad + "\nemu;20;30\n";
        const LoadedWordList loaded = wordListFromText(text, "mine.txt");
        EXPECT_FALSE(loaded.list) << bad;
        EXPECT_EQ(loaded.error, "The word list mine.txt, line 3 (\"" + std::string(bad) +
                                    "\"): the score after the semicolon must be a whole number from 0 to 100");
    }
}

TEST(WordScore, ScowlsCommonWordsAreScoredByLevelWithoutNamesOrAbbreviations)
{
    const fs::path dir = scratchFolder("zentrova-scowl-");
    // By the checks below, level 10 scores 90, level 35 scores 65 and level 50 scores 50. A word
    // in levels 10 and 35 takes 90. Level 70, abbreviations, proper names, capitalised words and
    // words with an apostrophe are left out.
    std::ofstream(dir / "english-words.10") << "the\ncat\nisn't\nCanada\n";
    std::ofstream(dir / "american-words.35") << "color\ncat\n";
    std::ofstream(dir / "english-words.50") << "ere\n";
    std::ofstream(dir / "english-words.70") << "obscurer\n";
    std::ofstream(dir / "english-abbreviations.10") << "etc\n";
    std::ofstream(dir / "english-proper-names.35") << "paris\n";

    ASSERT_TRUE(isScowlFolder(dir.string()));
    const LoadedWordList loaded = loadWordList(dir.string());
    ASSERT_TRUE(loaded.list) << loaded.error;
    const WordList& list = *loaded.list;
    EXPECT_EQ(scoreOf(list, U"THE"), 90);
    EXPECT_EQ(scoreOf(list, U"CAT"), 90) << "the commoner level wins";
    EXPECT_EQ(scoreOf(list, U"COLOR"), 65);
    EXPECT_EQ(scoreOf(list, U"ERE"), 50);
    for (const char32_t* left : {U"OBSCURER", U"ETC", U"PARIS", U"CANADA", U"ISNT"})
        EXPECT_EQ(list.find(left), -1) << utf8(left);
    // A second load of the same folder returns the very same list object.
    EXPECT_EQ(loadWordList(dir.string()).list, loaded.list) << "built once";

    const fs::path dict = dir.parent_path() / ("zentrova-dict-" + std::to_string(getpid()));
    fs::create_directories(dict);
    fs::rename(dir, dict / "scowl");
    std::ofstream(dict / "american-english") << "word\n";
    // When a scowl folder sits beside american-english, the scored folder becomes the default and
    // is listed first.
    EXPECT_EQ(defaultWordListPath(dict.string()), (dict / "scowl").string());
    EXPECT_EQ(installedWordLists(dict.string()).front().name, kScoredEnglishName);
    fs::remove_all(dict);
}

TEST(WordScore, ExclusionsCoverPlainInflectionsAndComments)
{
    ExcludedWords words;
    // Lines starting with '#' and blank lines are skipped, and matching ignores case. Suffixes
    // such as -s, -es, -ed, -ing and a doubled consonant before -y match, while other words that
    // merely begin with a listed word do not.
    words.addText("# vulgar\nass\n\ncurse\nscum\n");
    for (const char32_t* out : {U"ASS", U"ASSES", U"ass", U"CURSED", U"CURSING", U"CURSES", U"SCUMMY", U"SCUMS"})
        EXPECT_TRUE(words.contains(out)) << utf8(out);
    for (const char32_t* in : {U"ASSESS", U"CURSOR", U"SCUMBAG", U"# VULGAR", U""})
        EXPECT_FALSE(words.contains(in)) << utf8(in);
}

TEST(WordScore, TheOffensiveListIsInstalledAndAUserFileAdds)
{
    std::string error;
    // An empty path loads only the built-in list.
    const auto defaults = fillExclusions("", error);
    ASSERT_TRUE(defaults) << error;
    for (const char32_t* out : {U"ASS", U"ASSES", U"ANAL", U"PERVERT", U"NIGGERS"})
        EXPECT_TRUE(defaults->contains(out)) << utf8(out);
    EXPECT_FALSE(defaults->contains(U"CAT"));

    const fs::path dir = scratchFolder("zentrova-exclude-");
    std::ofstream(dir / "mine.txt") << "cat\n";
    const auto mine = fillExclusions((dir / "mine.txt").string(), error);
    ASSERT_TRUE(mine) << error;
    EXPECT_TRUE(mine->contains(U"CATS"));
    EXPECT_TRUE(mine->contains(U"ASS")) << "the offensive words stay out as well";
    EXPECT_FALSE(fillExclusions((dir / "missing.txt").string(), error));
    // A missing file fails with the path followed by the system's error text.
    EXPECT_EQ(error, "Cannot read the excluded words " + (dir / "missing.txt").string() + ": No such file or directory");
    fs::remove_all(dir);
}
