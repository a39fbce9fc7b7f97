#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "crossword/ExcludedWords.h"
#include "crossword/WordList.h"

namespace zentrova {

// Filling a crossword's empty answers from a word list.
//
// Each word of the crossword is a slot. A word whose answer has as many
// characters as the word has cells is given: it is kept as it is, and its
// letters bind the words crossing it (matched ignoring case). Every other word
// with at least one cell gets a word of the list, upper-case, such that all
// crossings agree and no answer appears twice. A partial answer (fewer
// characters, as a partly solved puzzle brings) keeps the letters it has, a
// space standing for an empty cell. Load lists with loadWordList
// (WordListFiles.h).
//
// Every filled word scores at least the minimum, and the fill searches for
// quality: it first finds a fill trying the better words first and allowing
// only a few words below its aim (searchFillAiming), then refills the regions
// around its weakest words for better ones (improveFill), for a bounded
// amount of work, keeping the best fill: the fewest words below the aim, then
// the weakest word as strong as it can be, then the highest average.
//
// The crossword itself is never changed: the fill comes back as answers, and
// the caller applies them (applyFill) or not. Once applied, a fill's answers
// count as given, but their words are marked filled: clearFilledAnswers takes
// them out again, keeping the answers typed, and another fill of that with
// another seed is "Fill Again". The search can
// run on another thread; it reads the model and the list only, so the caller
// keeps both alive and unchanged until it returns.

enum class FillStatus {
    Filled,    // answers holds the fill
    NoFill,    // proven: no fill exists
    TimedOut,  // the time limit passed first
    Cancelled, // the cancel flag was set
    BadInput,  // nothing to fill, or a list that cannot fill the pattern
};

inline constexpr double kDefaultFillSeconds = 10;
// The lowest score a filled word may have unless told otherwise: the scored
// English list's words of scowl level 50 and commoner.
inline constexpr int kDefaultMinScore = 50;
// The fill aims for words scoring this much above the minimum (the scored
// English list's commonest three levels, by default) and takes words below
// that aim in as few slots as it can.
inline constexpr int kAimAboveMinimum = 15;

struct FillOptions {
    // The same seed gives the same fill; another seed usually another one.
    std::uint32_t seed = 1;
    // Wall-clock seconds; more than 0, infinity for no limit.
    double timeLimitSeconds = kDefaultFillSeconds;
    // Checked between choices; when it turns true the fill stops as Cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // No filled word scores below this (0 to 100).
    int minScore = kDefaultMinScore;
    // Words no slot is filled with; none when null.
    std::shared_ptr<const ExcludedWords> excluded;
};

struct FillResult {
    FillStatus status = FillStatus::BadInput;
    // Empty when filled; otherwise one sentence for the user:
    //   BadInput  "Nothing to fill: the crossword has no words"
    //             "Nothing to fill: every word already has its answer"
    //             "The word list has no words"
    //             "The word list has no word of 13 letters, which slot 4 Down needs"
    //             "The word list has only 3 words of 4 letters, too few for the 5 slots of 4 letters"
    //             "The time limit must be more than 0 s"
    //             "The minimum score must be a whole number from 0 to 100"
    //   NoFill    "No fill exists: slot 4 Down can take no word from the list"
    //             "No fill exists: slot 4 Down can take no word from the list scored 60 or more"
    //               (when the minimum leaves out some word of its length)
    //             "No fill exists: slot 1 Across and slot 2 Down have different letters where they cross"
    //             "No fill exists: no words of the list agree at every crossing"
    //   TimedOut  "No fill found in 10 s" (the limit as given)
    //   Cancelled "The fill was cancelled"
    // A slot is named by its number and direction ("slot 4 Down"); a word without a
    // number (one starting outside the grid) as "the down word at column 3, row 5".
    std::string message;
    // When filled: one answer per word of the model, in its order; given answers
    // as they were, the others filled.
    std::vector<std::string> answers;
    // When filled, the quality of the words the fill chose (not those given):
    // their average score, the lowest, and the words scoring that, in the
    // model's order.
    double averageScore = 0;
    int weakestScore = 0;
    std::vector<std::string> weakest;
    // How the search went, for benchmarks: words tried, those that failed, restarts.
    std::uint64_t choices = 0;
    std::uint64_t failures = 0;
    int restarts = 0;

    bool filled() const { return status == FillStatus::Filled; }
};

// Fills a copy of the model's words from the list; see above.
FillResult fillCrossword(const CrosswordModel& model, const WordList& list, const FillOptions& options = {});

// One line for the user on a fill's quality:
//   "Average score 71.3; weakest 50: ALOE, ERNE"
// naming up to a few of the weakest words.
std::string fillQuality(const FillResult& fill);

// Puts a fill's answers into the model it was made for (the same words),
// marking the words it filled, and recomputes; does nothing unless the fill
// succeeded and matches the words.
void applyFill(CrosswordModel& model, const FillResult& fill);

// Empties the answers a fill gave, keeping those typed, and recomputes; true
// when there were any.
bool clearFilledAnswers(CrosswordModel& model);

// Why `answers` is no valid fill of `pattern` from the list, or empty when it
// is one: every word answered with its length, given answers kept, the others
// upper-case words of the list that keep the pattern's letters, crossings in
// agreement (ignoring case), no answer twice.
std::string fillFault(const CrosswordModel& pattern, const std::vector<std::string>& answers, const WordList& list);

} // namespace zentrova
