/*
 * Exercises the crossword filler end to end: grid text is parsed into a model, given answers are
 * set, fillCrossword runs with a word list and options, fillFault checks the result, and applyFill
 * writes it back. The helpers build models from text grids where '.' is an open square and '#' a
 * block, look answers up by clue number and direction, and generate exhaustive word lists that
 * allow many fills. Further tests pin the exact failure messages, determinism by seed, the time
 * limit and cancel flag, and Unicode handling in WordList. Others cover the 65536-letter alphabet
 * cap and the loading, caching and discovery of word list files on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "crossword/CrosswordFill.h"
#include "crossword/WordList.h"
#include "crossword/WordListFiles.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "support/CrosswordGridText.h"
#include "wizard/CrosswordPatterns.h"

using namespace zentrova;
namespace fs = std::filesystem;

namespace {
// Every word of `length` letters over the letters given: a list with many fills.
std::string allWords(std::string_view letters, int length)
{
    // Counts like an odometer with the first letter changing fastest: for "AB" and 2 it emits AA,
    // BA, AB, BB, letters^length words in all (729 for "ABC" and 6).
    std::string out;
    std::vector<std::size_t> digits(std::size_t(length), 0);
    while (true) {
        for (std::size_t d : digits)
            out += letters[d];
        out += '\n';
        std::size_t i = 0;
        // Carry: a digit that reaches the alphabet size resets and bumps the next one; once the
        // last digit wraps, every word has been written.
        while (i < digits.size() && ++digits[i] == letters.size())
            digits[i++] = 0;
        if (i == digits.size())
            return out;
    }
}

// The crossword with the given answers set, by word number and direction.
CrosswordModel withAnswers(CrosswordModel m, const std::vector<std::tuple<int, bool, std::string>>& answers)
{
    // Each given answer goes to every word with that number and direction, and recompute runs once
    // after all of them are set.
    for (const auto& [number, down, answer] : answers)
        for (CrosswordWord& w : m.words)
            if (w.number == number && w.down == down)
                w.answer = answer;
    m.recompute();
    return m;
}

std::string answerOf(const CrosswordModel& m, const FillResult& fill, int number, bool down)
{
    // Answers run parallel to model.words, so the word's index selects its answer; at() throws if
    // the fill holds fewer answers, and "?" marks a number and direction with no word.
    for (std::size_t i = 0; i < m.words.size(); ++i)
        if (m.words[i].number == number && m.words[i].down == down)
            return fill.answers.at(i);
    return "?";
}

// A fill that must succeed and pass the validity check.
FillResult checkedFill(const CrosswordModel& pattern, const WordList& list, std::uint32_t seed = 1)
{
    FillOptions options;
    options.seed = seed;
    FillResult fill = fillCrossword(pattern, list, options);
    EXPECT_TRUE(fill.filled()) << fill.message;
    // Only a successful fill is checked, since a failed one has no answers.
    if (fill.filled()) {
        EXPECT_EQ(fillFault(pattern, fill.answers, list), "");
    }
    return fill;
}

const bool kAcross = false;
const bool kDown = true;

// A 3 x 3 grid with blocks at the sides of the middle row: 1 Across, 2 Down, 3 Across.
const char* kH = "...\n#.#\n...\n";
// Nine open squares: three across and three down slots of three letters each.
const char* kSquare3 = "...\n...\n...\n";
// Three across slots that cross nothing.
const char* kApart = "...\n###\n...\n###\n...\n";
} // namespace

// Every pattern here either fills validly or says exactly why it cannot.
TEST(CrosswordFill, SmallPatternsFillValidlyOrSayWhyNot)
{
    struct Case {
        const char* name;
        const char* grid;
        std::vector<std::tuple<int, bool, std::string>> given;
        const char* words;
        FillStatus status;
        const char* message;
    };
    // Filled cases go through checkedFill, and every other case must give its exact status and
    // message with no answers. In "a fill only with a word twice", rows AB and BA make columns AB
    // and BA, so the only agreeing fill reuses a word. In "a given answer uses one of the words",
    // the given cat takes CAT, leaving 1 word for 2 open slots.
    const std::vector<Case> cases = {
        {"two by two", "..\n..\n", {}, "AB\nCD\nAC\nBD\nXY\n", FillStatus::Filled, ""},
        {"a double word square among decoys", kSquare3, {}, "cat\nore\nwed\ncow\nare\nted\nzzz\nqua\n",
         FillStatus::Filled, ""},
        {"letters that never meet", "..\n..\n", {}, "AB\nCD\nEF\nGH\n", FillStatus::NoFill,
         "No fill exists: slot 3 Across can take no word from the list"},
        {"a fill only with a word twice", "..\n..\n", {}, "AB\nBA\nCD\nDC\n", FillStatus::NoFill,
         "No fill exists: no words of the list agree at every crossing"},
        {"a given answer no crossing word starts with", kH, {{1, kAcross, "QQQ"}}, "ABC\nDEF\nAXE\n",
         FillStatus::NoFill, "No fill exists: slot 2 Down can take no word from the list"},
        {"given answers that disagree", kSquare3, {{1, kAcross, "CAT"}, {1, kDown, "DOG"}}, "CAT\nDOG\n",
         FillStatus::NoFill, "No fill exists: slot 1 Across and slot 1 Down have different letters where they cross"},
        {"too few words for the slots", "..\n..\n", {}, "AB\nCD\n", FillStatus::BadInput,
         "The word list has only 2 words of 2 letters, too few for the 4 slots of 2 letters"},
        {"a given answer uses one of the words", kApart, {{1, kAcross, "cat"}}, "CAT\nDOG\n", FillStatus::BadInput,
         "The word list has only 1 word of 3 letters, too few for the 2 slots of 3 letters"},
        {"no word of a needed length", "....\n", {}, "CAT\nDOG\n", FillStatus::BadInput,
         "The word list has no word of 4 letters, which slot 1 Across needs"},
        {"every answer given", "..\n", {{1, kAcross, "ZZ"}}, "AB\n", FillStatus::BadInput,
         "Nothing to fill: every word already has its answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CrosswordModel pattern = withAnswers(crosswordFromGridText(c.grid), c.given);
        const WordList list(c.words);
        if (c.status == FillStatus::Filled) {
            checkedFill(pattern, list);
            continue;
        }
        const FillResult fill = fillCrossword(pattern, list);
        EXPECT_EQ(fill.status, c.status);
        EXPECT_EQ(fill.message, c.message);
        EXPECT_TRUE(fill.answers.empty());
    }
}

TEST(CrosswordFill, NothingToFillAndUnusableInput)
{
    const WordList list("CAT\n");
    CrosswordModel none = crosswordFromGridText(kH);
    // Clearing the words leaves no slot at all, a different message from every slot being already
    // answered.
    none.words.clear();
    EXPECT_EQ(fillCrossword(none, list).message, "Nothing to fill: the crossword has no words");

    const CrosswordModel h = crosswordFromGridText(kH);
    // Words with a digit or an apostrophe are dropped, which empties the list, so the error is
    // about the list rather than any slot.
    const FillResult empty = fillCrossword(h, WordList("123\nit's\n"));
    EXPECT_EQ(empty.status, FillStatus::BadInput);
    EXPECT_EQ(empty.message, "The word list has no words");

    // A word starting outside the grid has no number: its place names it.
    CrosswordModel outside = crosswordFromGridText("....\n");
    // Moving the only word to x = −1 takes away its number, so the message names it by direction
    // and place.
    outside.words[0].x = -1;
    outside.recompute();
    EXPECT_EQ(fillCrossword(outside, list).message,
              "The word list has no word of 4 letters, which the across word at column 0, row 1 needs");

    FillOptions noTime;
    // A zero limit is rejected with its own message.
    noTime.timeLimitSeconds = 0;
    EXPECT_EQ(fillCrossword(h, list, noTime).message, "The time limit must be more than 0 s");
}

TEST(CrosswordFill, GivenAnswersAreKeptAndBindTheirCrossings)
{
    // 1 Across given in lower case; the downs must start with its letters, upper-cased.
    const CrosswordModel pattern = withAnswers(crosswordFromGridText(kSquare3), {{1, kAcross, "cat"}});
    const WordList list("CAT\nORE\nWED\nCOW\nARE\nTED\nOAT\nWAR\n");
    // The given answer keeps its lower case in the result, while the downs, taken from the
    // upper-case list, must start with C, A and T.
    const FillResult fill = checkedFill(pattern, list);
    EXPECT_EQ(answerOf(pattern, fill, 1, kAcross), "cat");
    EXPECT_EQ(answerOf(pattern, fill, 1, kDown), "COW");
    EXPECT_EQ(answerOf(pattern, fill, 2, kDown), "ARE");
    EXPECT_EQ(answerOf(pattern, fill, 3, kDown), "TED");

    // A partial answer (a partly solved import) keeps its letters; a space leaves a square open.
    const CrosswordModel partial = withAnswers(crosswordFromGridText(kApart), {{1, kAcross, " o"}});
    // In " o" the space leaves the first square open and the o fixes the middle, so of DIG, DOG,
    // CAT and EMU only DOG fits.
    const WordList three("DIG\nDOG\nCAT\nEMU\n");
    EXPECT_EQ(answerOf(partial, checkedFill(partial, three), 1, kAcross), "DOG");
}

TEST(CrosswordFill, NoWordTwiceNotEvenAGivenOne)
{
    // Three separate slots, one given: the other two must take the two other words, for every seed.
    const CrosswordModel pattern = withAnswers(crosswordFromGridText(kApart), {{3, kAcross, "Cat"}});
    // With Cat given for slot 3, CAT is used up, so the other two slots must take DOG and EMU; the
    // set also checks that the given keeps its own spelling.
    const WordList list("CAT\nDOG\nEMU\n");
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const FillResult fill = checkedFill(pattern, list, seed);
        EXPECT_EQ(std::set<std::string>(fill.answers.begin(), fill.answers.end()),
                  (std::set<std::string>{"Cat", "DOG", "EMU"}));
    }
}

TEST(CrosswordFill, TheSeedDecidesTheFill)
{
    const CrosswordModel pattern = crosswordFromGridText(kSquare3);
    const WordList list(allWords("ABC", 3));
    std::set<std::vector<std::string>> fills;
    // Each seed run twice must give identical answers, and over ten seeds at least two fills must
    // differ, which the 27 words over A, B and C make possible.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const FillResult fill = checkedFill(pattern, list, seed);
        EXPECT_EQ(checkedFill(pattern, list, seed).answers, fill.answers) << "seed " << seed;
        fills.insert(fill.answers);
    }
    EXPECT_GT(fills.size(), 1u) << "different seeds give different fills";
}

TEST(CrosswordFill, StopsAtTheTimeLimitOrOnCancelLeavingTheCrosswordAsItWas)
{
    // An open 6 x 6 square from every word over three letters: slow to settle either way.
    const CrosswordModel pattern = crosswordFromGridText("......\n......\n......\n......\n......\n......\n");
    const CrosswordModel before = pattern;
    // 729 six-letter words over A, B and C give the open 6 × 6 square a huge search, so the tiny
    // limit expires before a fill is found.
    const WordList list(allWords("ABC", 6));

    FillOptions tiny;
    tiny.timeLimitSeconds = 1e-6;
    const FillResult late = fillCrossword(pattern, list, tiny);
    EXPECT_EQ(late.status, FillStatus::TimedOut);
    EXPECT_EQ(late.message, "No fill found in 1e-06 s");
    EXPECT_TRUE(late.answers.empty());

    // The flag is already set when the call starts, and the result must report cancellation.
    std::atomic<bool> cancel{true};
    FillOptions cancelled;
    cancelled.cancel = &cancel;
    const FillResult stopped = fillCrossword(pattern, list, cancelled);
    EXPECT_EQ(stopped.status, FillStatus::Cancelled);
    EXPECT_EQ(stopped.message, "The fill was cancelled");

    // Neither failure changes the pattern, and applying a failed result leaves a copy's words as
    // they were.
    EXPECT_EQ(pattern.words, before.words);
    CrosswordModel applied = pattern;
    applyFill(applied, late);
    EXPECT_EQ(applied.words, before.words) << "a failed fill applies nothing";
}

TEST(CrosswordFill, ApplyPutsTheAnswersIntoTheGrid)
{
    CrosswordModel m = crosswordFromGridText(kSquare3);
    const WordList list("CAT\nORE\nWED\nCOW\nARE\nTED\n");
    applyFill(m, checkedFill(m, list));
    std::string grid;
    // solution is indexed [column][row], so reading row by row gives the across words in order.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            grid += encodeUtf8(m.solution[std::size_t(x)][std::size_t(y)]);
    // The six words fit both the square and its transpose, so either row order is accepted.
    EXPECT_TRUE(grid == "CATOREWED" || grid == "COWARETED") << grid;
}

// The checker every fill test relies on catches each kind of fault.
TEST(CrosswordFill, TheValidityCheckNamesWhatIsWrong)
{
    const CrosswordModel pattern = withAnswers(crosswordFromGridText(kSquare3), {{1, kAcross, "cat"}});
    const WordList list("CAT\nORE\nWED\nCOW\nARE\nTED\nOWE\n");
    // Words are derived column by column: 1 Across, 1 Down, 4 Across, 5 Across, 2 Down, 3 Down.
    ASSERT_EQ(pattern.words.size(), 6u);
    // Answers in the derived order: across cat, ORE, WED are the rows and down COW, ARE, TED the
    // columns.
    const std::vector<std::string> good = {"cat", "COW", "ORE", "WED", "ARE", "TED"};
    ASSERT_EQ(fillFault(pattern, good, list), "");

    struct Case {
        std::size_t word;
        std::string answer;
        const char* fault;
    };
    // Each case swaps one answer of the good fill. They change a given's case, put OWE's W against
    // the R of ARE at a crossing, use a lower-case word, give a wrong length, and repeat a word.
    const std::vector<Case> cases = {
        {0, "CAT", "slot 1 Across had cat but has CAT"},
        {2, "OWE", "slot 4 Across and slot 2 Down have different letters where they cross"},
        {2, "ore", "slot 4 Across has ore, not an upper-case word of the list"},
        {2, "ORES", "slot 4 Across has ORES, not 3 letters"},
        {4, "ORE", "slot 2 Down repeats the answer of slot 4 Across"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> answers = good;
        answers[c.word] = c.answer;
        EXPECT_EQ(fillFault(pattern, answers, list), c.fault) << c.answer;
    }
    // An answer list of the wrong size is reported by its count.
    EXPECT_EQ(fillFault(pattern, {"cat"}, list), "1 answers for 6 words");
}

TEST(CrosswordFill, WordListsKeepWordsOfLettersOfEveryScriptUpperCased)
{
    // Letters of any script are upper-cased and trimmed of spaces and carriage returns. Words with
    // an apostrophe, hyphen, digit or punctuation are dropped, as are bytes that are not valid
    // UTF-8. Case variants such as Ärger and ärger, or Cat and cAT, merge into one word, leaving
    // nine.
    const WordList list("éclair\nstraße\nÄrger\närger\nжизнь\nλόγος\nहिन्दी\nit's\nco-op\nabc1\n  naïve \r\n\n"
                        "ǆungla\n\xff\xfe\nCat\ncAT\nqw1\nwé!\n");
    std::set<std::string> words;
    for (int length = 1; length <= list.maxLength(); ++length)
        for (int i = 0; i < list.group(length).count(); ++i)
            words.insert(list.text(length, i));
    EXPECT_EQ(words, (std::set<std::string>{"ÉCLAIR", "STRAßE", "ÄRGER", "ЖИЗНЬ", "ΛΌΓΟΣ", "हिन्दी", "NAÏVE",
                                            "ǄUNGLA", "CAT"}));
    EXPECT_EQ(list.size(), 9u);
    EXPECT_EQ(list.letterCode(U'Q'), -1) << "a word left out brings no letter";
    EXPECT_EQ(list.letterCode(U'W'), -1);
    // Length counts code points, so the six-code-point Devanagari word sits with the six-letter
    // words.
    EXPECT_EQ(list.group(6).count(), 4); // ÉCLAIR, STRAßE, ǄUNGLA, हिन्दी: one square a code point
    EXPECT_GE(list.find(decodeUtf8("ЖИЗНЬ")), 0);
    EXPECT_EQ(list.find(decodeUtf8("жизнь")), -1) << "lists hold upper case only";
}

TEST(CrosswordFill, AWordThatWouldBringA65537thLetterIsLeftOut)
{
    std::string text;
    int letters = 0;
    // One-letter words from U+4E00 onward that are word characters and their own upper case supply
    // 65535 distinct letters.
    for (char32_t c = 0x4E00; letters < 65535 && c < 0x40000; ++c)
        if (isWordCharacter(c) && upperCase(c) == c) {
            appendUtf8(text, c);
            text += '\n';
            ++letters;
        }
    ASSERT_EQ(letters, 65535);
    // ab comes first and would need A and B as letters 65536 and 65537, so it is left out and
    // brings no A; a then adds A as letter 65536.
    const WordList list(text + "ab\na\n");
    EXPECT_EQ(list.alphabet().size(), 65536u);
    EXPECT_EQ(list.find(U"AB"), -1);
    EXPECT_GE(list.find(U"A"), 0);
}

TEST(CrosswordFill, FillsFromANonLatinList)
{
    // Two across of 3 over three down of 2: only КОТ over АМА fits.
    const CrosswordModel pattern = crosswordFromGridText("...\n...\n");
    // Downs КА, ОМ and ТА hold the two across words together; λόγ has three letters but shares no
    // script with the downs.
    const WordList list("кот\nама\nка\nом\nта\nλόγ\n");
    const FillResult fill = checkedFill(pattern, list);
    EXPECT_EQ(answerOf(pattern, fill, 1, kAcross), "КОТ");
    EXPECT_EQ(answerOf(pattern, fill, 4, kAcross), "АМА");
}

TEST(CrosswordFill, FillsTheWizardPatternsFromTheSystemList)
{
    // Skipped where the system list cannot be loaded.
    const LoadedWordList list = loadWordList("/usr/share/dict/american-english");
    if (!list.list)
        GTEST_SKIP() << list.error;
    // Grid sizes 9 and 11 go with the medium and large wizard patterns.
    for (const auto& [size, words] : {std::pair(9, mediumCrosswordPattern()), std::pair(11, largeCrosswordPattern())}) {
        CrosswordModel pattern;
        applyCrosswordPattern(pattern, size, words);
        checkedFill(pattern, *list.list);
    }
}

TEST(CrosswordFill, WordListFilesAreReadOnceAndReadAgainWhenChanged)
{
    // The process id keeps concurrent runs out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("zentrova-fill-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "mine").string();
    std::ofstream(path) << "cat\ndog\n";

    const LoadedWordList first = loadWordList(path);
    ASSERT_TRUE(first.list) << first.error;
    EXPECT_EQ(first.list->size(), 2u);
    // Loading an unchanged file again returns the same shared list, compared by pointer.
    EXPECT_EQ(loadWordList(path).list, first.list) << "cached";
    // Rewriting the file with a third word must be noticed on the next load.
    std::ofstream(path) << "cat\ndog\nemu\n";
    EXPECT_EQ(loadWordList(path).list->size(), 3u) << "a changed file is read again";

    // A file whose lines are all dropped gives an error that names the path.
    std::ofstream(path) << "123\nit's\n";
    EXPECT_EQ(loadWordList(path).error, "The word list " + path + " has no words of letters only");
    EXPECT_EQ(loadWordList((dir / "missing").string()).error,
              "Cannot read the word list " + (dir / "missing").string() + ": No such file or directory");
    fs::remove_all(dir);
}

TEST(CrosswordFill, InstalledListsAreNamedAndTheSystemDefaultLeftOut)
{
    const fs::path dir = fs::temp_directory_path() / ("zentrova-dict-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const char* name : {"ngerman", "american-english", "README.select-wordlist", "words.pre-dictionaries-common",
                             "mylist"})
        std::ofstream(dir / name) << "word\n";
    // words links to american-english, the system default, and must not appear as a list of its
    // own.
    fs::create_symlink(dir / "american-english", dir / "words");

    std::vector<std::pair<std::string, std::string>> found;
    for (const InstalledWordList& l : installedWordLists(dir.string()))
        found.push_back({l.name, fs::path(l.path).filename().string()});
    // Known file names get readable names and others keep their file name, while the two
    // housekeeping files are left out.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{
                         {"American English", "american-english"}, {"German", "ngerman"}, {"mylist", "mylist"}}));
    // The default path follows the words link to its target and is empty where the directory has
    // none.
    EXPECT_EQ(defaultWordListPath(dir.string()), (dir / "american-english").string());
    EXPECT_EQ(defaultWordListPath((dir / "none").string()), "");
    fs::remove_all(dir);
}
