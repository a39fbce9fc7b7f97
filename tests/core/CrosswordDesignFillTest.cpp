/*
 * Tests the fill commands of CrosswordDesignDialog using small word list files written to a
 * temporary folder per process. Each test builds a pattern from grid text and opens the dialog
 * with a ScriptedUi that records messages and answers questions. It then chooses a list, presses
 * Fill, Fill Again, Clear Fill, Edit or OK, and checks the resulting answers with fillFault
 * against the pattern and the list. Preferences are swapped for an in-memory store before and
 * after each test, so the remembered list, minimum score and excluded words start empty and never
 * reach the next test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "crossword/CrosswordDesignDialog.h"
#include "settings/Preferences.h"
#include "support/CrosswordGridText.h"
#include "support/ScriptedUi.h"

using namespace zentrova;
using zentrova::test::ScriptedUi;
namespace fs = std::filesystem;

namespace {
// 1 Across, 2 Down and 3 Across, three letters each.
const char* kH = "...\n#.#\n...\n";

// Collects the answers in the model's word order, so whole fills can be compared or kept in a set.
std::vector<std::string> answers(const CrosswordModel& m)
{
    std::vector<std::string> out;
    for (const CrosswordWord& w : m.words)
        out.push_back(w.answer);
    return out;
}

// Word list files in a folder of their own, and preferences that start empty.
class CrosswordDesignFill : public ::testing::Test {
protected:
    // The fresh store must be in place before any dialog reads preferences, and the folder must
    // exist before listFile writes into it.
    void SetUp() override
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        fs::create_directories(dir);
    }
    // Removing the folder and installing another empty store leave nothing behind for the next
    // test.
    void TearDown() override
    {
        fs::remove_all(dir);
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
    }
    std::string listFile(const std::string& name, const std::string& text)
    {
        const std::string path = (dir / name).string();
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << text;
        return path;
    }

    // The process id in the folder name keeps test processes that run side by side apart.
    const fs::path dir = fs::temp_directory_path() / ("zentrova-design-fill-" + std::to_string(getpid()));
    ScriptedUi ui;
};
} // namespace

TEST_F(CrosswordDesignFill, FillKeepsTypedAnswersAndFillAgainStartsFromTheGridBeforeTheFirstFill)
{
    const std::string words = listFile("words", "cat\ncot\ncut\nape\nope\nhen\nbee\nten\nfee\ntea\npea\n");
    // recompute brings the model's grid state into line with the typed answer before the dialog is
    // built from it.
    CrosswordModel pattern = crosswordFromGridText(kH);
    pattern.words[0].answer = "CAT";
    pattern.recompute();
    CrosswordDesignDialog dialog(pattern, ui);
    dialog.chooseWordList(words);

    ASSERT_TRUE(dialog.pressFill()) << (ui.messages.empty() ? "" : ui.messages.back());
    // An empty result from fillFault means the answers are a valid fill of this pattern from this
    // list.
    EXPECT_EQ(fillFault(pattern, answers(dialog.grid.model), *loadWordList(words).list), "");
    EXPECT_EQ(dialog.grid.model.words[0].answer, "CAT");
    // solution is indexed by column, then row. [1][0] is the second square of 1 Across, the A of
    // CAT.
    EXPECT_EQ(dialog.grid.model.solution[1][0], U'A') << "the grid shows the fill";

    // Fill again and again: each time a fill of the first pattern, not of the last fill.
    std::set<std::vector<std::string>> fills{answers(dialog.grid.model)};
    // Eight tries, each allowed to give any valid fill. Only asking for more than one distinct
    // fill keeps the test from depending on which fills come up.
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(dialog.pressFillAgain()) << (ui.messages.empty() ? "" : ui.messages.back());
        EXPECT_EQ(fillFault(pattern, answers(dialog.grid.model), *loadWordList(words).list), "");
        fills.insert(answers(dialog.grid.model));
    }
    EXPECT_GT(fills.size(), 1u) << "another seed, another fill";
    EXPECT_TRUE(ui.messages.empty());

    // A plain Fill of a filled grid has nothing left to do.
    const std::vector<std::string> before = answers(dialog.grid.model);
    // Every word already has an answer, so Fill refuses, says so once and changes nothing.
    EXPECT_FALSE(dialog.pressFill());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nothing to fill: every word already has its answer"});
    EXPECT_EQ(answers(dialog.grid.model), before);
}

// A constructor types an answer over a filled word: Fill has nothing left to
// fill, but Fill Again refills the rest around it, and Clear Fill empties
// what the fill gave and leaves the typed answer for a plain Fill.
TEST_F(CrosswordDesignFill, ClearFillAndFillAgainKeepAnAnswerTypedOverAFill)
{
    const std::string path = listFile("words", "cat\ncot\ncut\nape\nope\nhen\nbee\nten\nfee\ntea\npea\n");
    // The list is loaded here as well, so fillFault can judge the fills.
    const std::shared_ptr<const WordList> list = loadWordList(path).list;
    CrosswordDesignDialog dialog(crosswordFromGridText(kH), ui);
    dialog.chooseWordList(path);
    ASSERT_TRUE(dialog.pressFill());
    // Finds a word by number and direction. It throws if there is none, so a missing word fails
    // the test instead of yielding a bad reference.
    const auto word = [&](int number, bool down) -> CrosswordWord& {
        for (CrosswordWord& w : dialog.grid.model.words)
            if (w.number == number && w.down == down)
                return w;
        throw std::logic_error("no such word");
    };

    // 3 Across typed over: a word of no list, whose E still meets 2 Down.
    dialog.grid.selectedWord = int(&word(3, false) - dialog.grid.model.words.data());
    // The scripted Edit Clue run types ZEN, which is in no list, and presses OK.
    ui.onNextEditClue([this](EditClueDialog& d) {
        d.answerText = "ZEN";
        return d.pressOk(ui);
    });
    ASSERT_TRUE(dialog.pressEdit());
    // typed is the empty pattern with only ZEN, the base that every later fill must respect.
    CrosswordModel typed = crosswordFromGridText(kH);
    for (CrosswordWord& w : typed.words)
        if (w.number == 3 && !w.down)
            w.answer = "ZEN";
    typed.recompute();

    // ZEN replaced a filled answer, so every word still has one and a plain Fill has nothing to
    // do.
    EXPECT_FALSE(dialog.pressFill());
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nothing to fill: every word already has its answer"});
    ui.messages.clear();

    std::set<std::vector<std::string>> fills;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(dialog.pressFillAgain()) << (ui.messages.empty() ? "" : ui.messages.back());
        EXPECT_EQ(fillFault(typed, answers(dialog.grid.model), *list), "");
        fills.insert(answers(dialog.grid.model));
    }
    EXPECT_EQ(fills.size(), 2u) << "both fills around ZEN come up: CAT and APE, COT and OPE";
    // filled marks the answers a fill gave; the typed ZEN is not one of them.
    EXPECT_TRUE(word(1, false).filled && word(2, true).filled);
    EXPECT_FALSE(word(3, false).filled);

    // Clear Fill empties only the filled words. Square (1,0) lies in 1 Across and 2 Down, both
    // filled, so it goes back to 0.
    EXPECT_TRUE(dialog.pressClearFill());
    EXPECT_EQ(answers(dialog.grid.model), answers(typed));
    EXPECT_EQ(dialog.grid.model.solution[1][0], 0u) << "the grid no longer shows the fill";
    EXPECT_FALSE(dialog.pressClearFill()) << "nothing left that a fill gave";
    // The emptied words are refilled around ZEN.
    ASSERT_TRUE(dialog.pressFill());
    EXPECT_EQ(fillFault(typed, answers(dialog.grid.model), *list), "");
    EXPECT_TRUE(ui.messages.empty());
}

// Typed answers that give a square two letters are painted red in the grid;
// OK names those squares and asks before the crossword takes them.
TEST_F(CrosswordDesignFill, OkAsksBeforeKeepingSquaresWhoseLettersDiffer)
{
    // 3 Across is always HEN. APE meets CAT's A and HEN's E and clashes nowhere. OPE puts O
    // against A in column 2, row 1. OPS also puts S against HEN's E in column 2, row 3. The
    // messages count columns and rows from 1, while look() counts from 0.
    struct Case {
        const char* across1;
        const char* down2;
        std::string question; // empty: none asked
    };
    const std::string keep = " Keep the design with these answers? Squares whose letters differ print red.";
    const Case cases[] = {
        {"CAT", "APE", ""},
        {"CAT", "OPE", "Crossing answers put different letters in column 2, row 1 (1 Across, 2 Down)." + keep},
        {"CAT", "OPS",
         "Crossing answers put different letters in 2 squares: column 2, row 1 (1 Across, 2 Down); column 2, row 3 "
         "(3 Across, 2 Down)." + keep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down2);
        CrosswordModel m = crosswordFromGridText(kH);
        for (CrosswordWord& w : m.words)
            w.answer = w.number == 1 ? c.across1 : w.number == 2 ? c.down2 : "HEN";
        m.recompute();
        CrosswordDesignDialog dialog(m, ui);
        // (1,0) is where 1 Across and 2 Down cross; it shows as a clash only when their letters
        // differ.
        EXPECT_EQ(dialog.grid.look(1, 0), c.question.empty() ? CrosswordDesignGrid::Look::Letter
                                                             : CrosswordDesignGrid::Look::Clash);
        ui.messages.clear();
        if (c.question.empty()) {
            EXPECT_TRUE(dialog.pressOk());
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        // No keeps the dialog open and Yes closes it. Each press asks the same question, hence two
        // equal messages.
        for (const MessageChoice answer : {MessageChoice::No, MessageChoice::Yes}) {
            ui.answerNextMessage(answer);
            EXPECT_EQ(dialog.pressOk(), answer == MessageChoice::Yes) << "No keeps the dialog open";
        }
        EXPECT_EQ(ui.messages, std::vector<std::string>(2, c.question));
    }
}

// Whatever stops a fill is told in the words of the fault, and the grid stays as it was.
TEST_F(CrosswordDesignFill, BadListsAndImpossiblePatternsSayWhichAndChangeNothing)
{
    struct Case {
        std::string file; // empty: none
        std::string text;
        std::string pattern;
        std::string message;
    };
    // The paths appear in the expected messages.
    const std::string missing = (dir / "missing").string();
    const std::string empty = (dir / "empty").string();
    // Each message names the first check that fails. These are an unreadable file, no word of
    // letters only ("123" does not count), no word of a slot's length, fewer words of a length
    // than slots of that length, and a slot that no list word fits.
    const Case cases[] = {
        {"missing", "", kH, "Cannot read the word list " + missing + ": No such file or directory"},
        {"empty", "\n123\n", kH, "The word list " + empty + " has no words of letters only"},
        {"short", "cat\ndog\n", "....\n", "The word list has no word of 4 letters, which slot 1 Across needs"},
        {"few", "cat\ndog\n", "...\n###\n...\n###\n...\n",
         "The word list has only 2 words of 3 letters, too few for the 3 slots of 3 letters"},
        {"none", "cat\ndog\nemu\nyak\n", kH, "No fill exists: slot 2 Down can take no word from the list"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.file).string();
        // The missing file is never written, so reading it fails.
        if (c.file != "missing")
            listFile(c.file, c.text);
        const CrosswordModel pattern = crosswordFromGridText(c.pattern);
        CrosswordDesignDialog dialog(pattern, ui);
        dialog.chooseWordList(path);
        ui.messages.clear();
        EXPECT_FALSE(dialog.pressFill()) << c.file;
        EXPECT_EQ(ui.messages, std::vector<std::string>{c.message}) << c.file;
        // The model's words still equal the pattern's, so the failed fill changed nothing.
        EXPECT_EQ(dialog.grid.model.words, pattern.words) << c.file;
        // Fill Again stops for the same reason.
        EXPECT_FALSE(dialog.pressFillAgain()) << c.file;
    }
}

TEST_F(CrosswordDesignFill, ACancelledFillSaysNothingAndChangesNothing)
{
    CrosswordDesignDialog dialog(crosswordFromGridText(kH), ui);
    dialog.chooseWordList(listFile("words", "cat\nape\nhen\n"));
    // startFill hands back the pattern, list and options. The test runs fillCrossword itself so
    // the cancel flag can be set before the run.
    std::optional<CrosswordDesignDialog::FillJob> job = dialog.startFill(false);
    ASSERT_TRUE(job);
    dialog.cancelFill = true;
    const FillResult result = fillCrossword(job->pattern, *job->list, job->options);
    EXPECT_EQ(result.status, FillStatus::Cancelled);
    // finishFill on a Cancelled result returns false, shows nothing and leaves all three answers
    // empty.
    EXPECT_FALSE(dialog.finishFill(*job, result));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(answers(dialog.grid.model), std::vector<std::string>(3));
    // The flag set above must be cleared by the next startFill.
    EXPECT_FALSE(dialog.startFill(false)->options.cancel->load()) << "the next fill starts uncancelled";
}

TEST_F(CrosswordDesignFill, TheChosenWordListIsRememberedAndOffered)
{
    // The list name has a space and a non-ASCII letter, and both must survive in the path and the
    // offered name.
    const std::string mine = listFile("meine wörter", "katze\n");
    {
        // The block ends this dialog before the preference and the next dialog are checked.
        CrosswordDesignDialog dialog(crosswordFromGridText(kH), ui);
        EXPECT_EQ(dialog.wordListPath(), defaultWordListPath()) << "none chosen: the system's";
        dialog.chooseWordList(mine);
    }
    EXPECT_EQ(Preferences::instance().fillWordList(), mine);
    CrosswordDesignDialog again(crosswordFromGridText(kH), ui);
    EXPECT_EQ(again.wordListPath(), mine);
    // The choices are the installed lists with the chosen file added last.
    const std::vector<InstalledWordList> choices = again.wordListChoices();
    ASSERT_FALSE(choices.empty());
    EXPECT_EQ(choices.back().path, mine);
    EXPECT_EQ(choices.back().name, "meine wörter");
    EXPECT_EQ(choices.size(), installedWordLists().size() + 1);
}

// The minimum score is remembered and used, the fill runs without a time
// limit, leaves out the preference's excluded words, and says its quality.
TEST_F(CrosswordDesignFill, TheMinimumScoreAndExclusionsShapeTheFillWhoseQualityIsShown)
{
    // Each line is a word and a score after ';'. wren is excluded through the preference's file.
    const std::string words = listFile("scored", "wren;95\nlark;80\nmoth;30\n");
    Preferences::instance().setFillExcludedWords(listFile("mine", "wren\n"));
    {
        CrosswordDesignDialog dialog(crosswordFromGridText("....\n"), ui);
        EXPECT_EQ(dialog.minScore(), kDefaultMinScore);
        // The new minimum is stored in the preferences and read by the next dialog.
        dialog.setMinScore(20);
    }
    EXPECT_EQ(Preferences::instance().fillMinScore(), 20);
    CrosswordDesignDialog dialog(crosswordFromGridText("....\n"), ui);
    dialog.chooseWordList(words);
    EXPECT_EQ(dialog.minScore(), 20);
    // An infinite time limit lets the fill run until it finds a fill or is cancelled.
    EXPECT_FALSE(std::isfinite(dialog.startFill(false)->options.timeLimitSeconds)) << "until found or cancelled";

    ASSERT_TRUE(dialog.pressFill()) << (ui.messages.empty() ? "" : ui.messages.back());
    // "....\n" is one slot of four letters. WREN is excluded, and of LARK (80) and MOTH (30) the
    // fill gives LARK. With one word, the average and the weakest are both 80.
    EXPECT_EQ(answers(dialog.grid.model), std::vector<std::string>{"LARK"});
    EXPECT_EQ(dialog.fillQualityText(), "Average score 80.0; weakest 80: LARK");
    EXPECT_TRUE(dialog.pressClearFill());
    EXPECT_EQ(dialog.fillQualityText(), "");

    // At 81, LARK and MOTH both score below the minimum and WREN is excluded, so the slot takes no
    // word.
    dialog.setMinScore(81);
    ui.messages.clear();
    EXPECT_FALSE(dialog.pressFill());
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"No fill exists: slot 1 Across can take no word from the list scored 81 or more"});
}
