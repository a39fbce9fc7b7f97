/*
 * Fills the open answers of a crossword model from a word list and reports on the result.
 * fillCrossword checks the request, gathers the letters the typed answers already fix, turns each
 * open word into a slot of a FillProblem whose crossing slots share cell indices, searches with
 * searchFillAiming, then improves the found fill with improveFill under a fixed failure budget and
 * maps the words back to answers. fillQuality words the scores for the user, applyFill and
 * clearFilledAnswers write and undo a fill on the model, and fillFault checks a proposed answer
 * set against a pattern and list.
 */
#include "crossword/CrosswordFill.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "crossword/FillImprove.h"
#include "crossword/FillAim.h"
#include "crossword/FillSearch.h"
#include "foundation/Translate.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

namespace zentrova {

namespace {
using CellKey = std::pair<std::int64_t, std::int64_t>;

// Mixes the two coordinates before hashing: cell (2, 5) hashes as 2 * 1000003 + 5 = 2000011.
struct CellKeyHash {
    std::size_t operator()(const CellKey& k) const
    {
        return std::hash<std::int64_t>()(k.first * 1000003 + k.second);
    }
};

// The k-th cell of the word; wide, since words from files may lie anywhere.
CellKey cellOf(const CrosswordWord& w, int k)
{
    return w.down ? CellKey{w.x, std::int64_t(w.y) + k} : CellKey{std::int64_t(w.x) + k, w.y};
}

// A word is given only when its answer has exactly its length in characters; a shorter or
// space-padded answer leaves it open, with its letters still fixing cells.
bool isGiven(const CrosswordWord& w) { return w.length > 0 && characterCount(w.answer) == w.length; }
bool isOpen(const CrosswordWord& w) { return w.length > 0 && !isGiven(w); }

std::string slotName(const CrosswordWord& w)
{
    // Numbered words are named by number and direction; unnumbered ones by 1-based column and row,
    // so x = 0, y = 4 reads as column 1, row 5.
    if (w.number > 0)
        return withArgs(w.down ? ztr("CrosswordFill", "slot %1 Down") : ztr("CrosswordFill", "slot %1 Across"),
                        {std::to_string(w.number)});
    return withArgs(w.down ? ztr("CrosswordFill", "the down word at column %1, row %2")
                           : ztr("CrosswordFill", "the across word at column %1, row %2"),
                    {std::to_string(std::int64_t(w.x) + 1), std::to_string(std::int64_t(w.y) + 1)});
}

std::string seconds(double s)
{
    char text[32];
    // %g drops trailing zeros, so 30 prints as "30" and 2.5 as "2.5".
    std::snprintf(text, sizeof text, "%g", s);
    return text;
}

struct CellLetter {
    char32_t letter;
    int word;
};
using GridLetters = std::unordered_map<CellKey, CellLetter, CellKeyHash>;

// The letters the answers put in the cells, upper-case; a space in a partial
// answer leaves its cell empty. Returns the clash message when two answers
// put different letters in one cell.
std::string collectLetters(const std::vector<CrosswordWord>& words, const std::vector<std::string>& answers,
                           GridLetters& letters)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const CrosswordWord& w = words[i];
        if (w.length <= 0)
            continue;
        const std::u32string text = upperCase(decodeUtf8(answers[i]));
        // Only an answer whose length differs from the word's treats spaces as empty cells; in a
        // full-length answer a space is a letter like any other.
        const bool partial = static_cast<int>(text.size()) != w.length;
        for (int k = 0; k < w.length && k < static_cast<int>(text.size()); ++k) {
            if (partial && text[std::size_t(k)] == U' ')
                continue;
            // The first word to put a letter in a cell owns it; a later word with a different
            // letter there yields the message naming both, and collection stops at the first
            // clash.
            const auto [at, added] = letters.try_emplace(cellOf(w, k), CellLetter{text[std::size_t(k)], int(i)});
            if (!added && at->second.letter != text[std::size_t(k)])
                return withArgs(ztr("CrosswordFill", "%1 and %2 have different letters where they cross"),
                                {slotName(words[std::size_t(at->second.word)]), slotName(w)});
        }
    }
    return {};
}

std::vector<std::string> answersOf(const std::vector<CrosswordWord>& words)
{
    std::vector<std::string> answers;
    for (const CrosswordWord& w : words)
        answers.push_back(w.answer);
    return answers;
}

// Failures the search for a better fill may have in all: a bound on work, not
// on time, so that a seed always gives the same fill.
constexpr std::uint64_t kImproveFailures = 5000;

// Whether the minimum score leaves out some word of these lengths.
bool scoreLeavesOut(const WordList& list, const std::vector<int>& lengths, int minScore)
{
    // Used only to choose the wording of a failure: whether raising the minimum score is what left
    // words out.
    for (const int length : lengths) {
        const WordGroup& g = list.group(length);
        for (int i = 0; i < g.count(); ++i)
            if (g.score(i) < minScore)
                return true;
    }
    return false;
}

FillResult failed(FillStatus status, std::string message)
{
    FillResult r;
    r.status = status;
    r.message = std::move(message);
    return r;
}

// Why there is nothing to do, or empty.
std::string checkRequest(const std::vector<CrosswordWord>& words, const WordList& list, const FillOptions& options)
{
    // Checked in this order, so a crossword with no words reports that before a fully answered
    // one, and both before list or option problems.
    bool anyWord = false, anyOpen = false;
    for (const CrosswordWord& w : words) {
        anyWord = anyWord || w.length > 0;
        anyOpen = anyOpen || isOpen(w);
    }
    if (!anyWord)
        return ztr("CrosswordFill", "Nothing to fill: the crossword has no words");
    if (!anyOpen)
        return ztr("CrosswordFill", "Nothing to fill: every word already has its answer");
    if (list.empty())
        return ztr("CrosswordFill", "The word list has no words");
    // Written as a negation so that a NaN limit is rejected as well as zero or less.
    if (!(options.timeLimitSeconds > 0))
        return ztr("CrosswordFill", "The time limit must be more than 0 s");
    if (options.minScore < 0 || options.minScore > kMaxWordScore)
        return withArgs(ztr("CrosswordFill", "The minimum score must be a whole number from 0 to %1"),
                        {std::to_string(kMaxWordScore)});
    return {};
}

// What keeps the list from filling the pattern before any search, or empty.
std::string checkListCovers(const std::vector<CrosswordWord>& words, const WordList& list)
{
    std::map<int, int> open;  // slots to fill per length
    std::map<int, int> taken; // list words the given answers use, per length
    for (const CrosswordWord& w : words) {
        if (isOpen(w)) {
            if (list.group(w.length).count() == 0)
                return withArgs(ztr("CrosswordFill", "The word list has no word of %1 letters, which %2 needs"),
                                {std::to_string(w.length), slotName(w)});
            ++open[w.length];
        }
    }
    std::unordered_set<std::u32string> given;
    for (const CrosswordWord& w : words)
        if (isGiven(w) && open.count(w.length)) {
            const std::u32string word = upperCase(decodeUtf8(w.answer));
            if (given.insert(word).second && list.find(word) >= 0)
                ++taken[w.length];
        }
    for (const auto& [length, slots] : open) {
        const int words = list.group(length).count() - taken[length];
        if (words < slots)
            return withArgs(words == 1 ? ztr("CrosswordFill", "The word list has only %1 word of %2 letters, too few "
                                                              "for the %3 slots of %2 letters")
                                       : ztr("CrosswordFill", "The word list has only %1 words of %2 letters, too few "
                                                              "for the %3 slots of %2 letters"),
                            {std::to_string(words), std::to_string(length), std::to_string(slots)});
    }
    return {};
}
} // namespace

FillResult fillCrossword(const CrosswordModel& model, const WordList& list, const FillOptions& options)
{
    const std::vector<CrosswordWord>& words = model.words;
    // Bad requests and a too-short list are BadInput, while crossing typed answers that disagree
    // are NoFill, since no fill can mend them.
    if (std::string problem = checkRequest(words, list, options); !problem.empty())
        return failed(FillStatus::BadInput, std::move(problem));
    GridLetters letters;
    if (std::string clash = collectLetters(words, answersOf(words), letters); !clash.empty())
        return failed(FillStatus::NoFill, withArgs(ztr("CrosswordFill", "No fill exists: %1"), {clash}));
    if (std::string problem = checkListCovers(words, list); !problem.empty())
        return failed(FillStatus::BadInput, std::move(problem));

    FillProblem problem;
    std::vector<std::size_t> slotWord;
    std::unordered_map<CellKey, int, CellKeyHash> cellIds;
    // Only open words become slots; slotWord keeps each slot's word index so the answers can be
    // put back in place.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const CrosswordWord& w = words[i];
        if (!isOpen(w))
            continue;
        FillProblem::Slot slot;
        slot.length = w.length;
        for (int k = 0; k < w.length; ++k) {
            const CellKey key = cellOf(w, k);
            // Crossing slots get the same cell index, which is how the search makes them agree.
            const auto [at, added] = cellIds.try_emplace(key, static_cast<int>(problem.cellLetters.size()));
            if (added) {
                const auto given = letters.find(key);
                // A cell's code is set once, when first seen: any letter when no typed answer
                // fixes it, the list's code for a fixed letter, or kNoLetter when the list has no
                // code for that letter.
                int code = FillProblem::kAnyLetter;
                if (given != letters.end()) {
                    code = list.letterCode(given->second.letter);
                    if (code < 0)
                        code = FillProblem::kNoLetter;
                }
                problem.cellLetters.push_back(code);
            }
            slot.cells.push_back(at->second);
        }
        problem.slots.push_back(std::move(slot));
        slotWord.push_back(i);
    }
    // Given answers found in the list are excluded, which keeps a slot from repeating a typed
    // answer, as fillFault also requires.
    for (const CrosswordWord& w : words)
        if (isGiven(w))
            if (const int found = list.find(upperCase(decodeUtf8(w.answer))); found >= 0)
                problem.excluded.push_back({w.length, found});
    std::vector<int> slotLengths;
    for (const FillProblem::Slot& slot : problem.slots)
        if (std::find(slotLengths.begin(), slotLengths.end(), slot.length) == slotLengths.end())
            slotLengths.push_back(slot.length);

    // Caller exclusions count only for lengths some slot has; other forms could never be chosen
    // anyway.
    if (options.excluded)
        for (const std::u32string& form : options.excluded->forms())
            if (std::find(slotLengths.begin(), slotLengths.end(), int(form.size())) != slotLengths.end())
                if (const int found = list.find(form); found >= 0)
                    problem.excluded.push_back({int(form.size()), found});
    problem.minScore = options.minScore;
    problem.aimScore = std::min(kMaxWordScore, options.minScore + kAimAboveMinimum);

    FillSearchLimits limits;
    limits.seed = options.seed;
    limits.cancel = options.cancel;
    // A deadline is set only for a finite limit under 1e9 seconds; a larger or infinite one leaves
    // the search without one.
    if (std::isfinite(options.timeLimitSeconds) && options.timeLimitSeconds < 1e9)
        limits.deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(options.timeLimitSeconds));
    const FillSearchOutcome first = searchFillAiming(problem, list, limits);

    FillResult result;
    const auto tell = [&](FillStatus status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        return result;
    };
    result.choices = first.choices;
    result.failures = first.failures;
    result.restarts = first.restarts;
    switch (first.kind) {
    case FillSearchOutcome::Found:
        break;
    case FillSearchOutcome::NoFill: {
        const std::string minScore = std::to_string(options.minScore);
        // When the search names a slot that nothing can fill, the message names that word;
        // otherwise it blames the crossings as a whole.
        if (first.emptySlot >= 0) {
            const CrosswordWord& w = words[slotWord[std::size_t(first.emptySlot)]];
            return tell(FillStatus::NoFill,
                        withArgs(scoreLeavesOut(list, {w.length}, options.minScore)
                                     ? ztr("CrosswordFill", "No fill exists: %1 can take no word from the list scored "
                                                            "%2 or more")
                                     : ztr("CrosswordFill", "No fill exists: %1 can take no word from the list"),
                                 {slotName(w), minScore}));
        }
        return tell(FillStatus::NoFill,
                    withArgs(scoreLeavesOut(list, slotLengths, options.minScore)
                                 ? ztr("CrosswordFill", "No fill exists: no words of the list scored %1 or more agree "
                                                        "at every crossing")
                                 : ztr("CrosswordFill", "No fill exists: no words of the list agree at every crossing"),
                             {minScore}));
    }
    // A search that gave up is reported to the user the same way as one that ran out of time.
    case FillSearchOutcome::TimedOut:
    case FillSearchOutcome::GaveUp:
        return tell(FillStatus::TimedOut,
                    withArgs(ztr("CrosswordFill", "No fill found in %1 s"), {seconds(options.timeLimitSeconds)}));
    case FillSearchOutcome::Cancelled:
        return tell(FillStatus::Cancelled, ztr("CrosswordFill", "The fill was cancelled"));
    }

    // Improvement runs only after a fill is found, bounded by kImproveFailures rather than by
    // time.
    const std::vector<int> best = improveFill(problem, list, first.words, limits, kImproveFailures, result.failures);

    result.status = FillStatus::Filled;
    // Starts from the model's own answers so given words keep theirs; only slot words are
    // overwritten below.
    result.answers = answersOf(words);
    double total = 0;
    result.weakestScore = scoreFill(problem, list, best).weakest;
    for (std::size_t s = 0; s < slotWord.size(); ++s) {
        const int length = words[slotWord[s]].length;
        result.answers[slotWord[s]] = list.text(length, best[s]);
        const int score = list.group(length).score(best[s]);
        total += score;
        // Every answer at the weakest score is listed, so ties are all named.
        if (score == result.weakestScore)
            result.weakest.push_back(result.answers[slotWord[s]]);
    }
    result.averageScore = slotWord.empty() ? 0 : total / double(slotWord.size());
    return result;
}

// Shows the average to one decimal and names up to five weakest answers; with seven tied at the
// weakest score the first five are named, followed by "and 2 more".
std::string fillQuality(const FillResult& fill)
{
    constexpr std::size_t kNamed = 5;
    char average[32];
    std::snprintf(average, sizeof average, "%.1f", fill.averageScore);
    std::string named;
    for (std::size_t i = 0; i < fill.weakest.size() && i < kNamed; ++i)
        named += (i ? ", " : "") + fill.weakest[i];
    const std::string weakest = std::to_string(fill.weakestScore);
    if (fill.weakest.size() > kNamed)
        return withArgs(ztr("CrosswordFill", "Average score %1; weakest %2: %3 and %4 more"),
                        {average, weakest, named, std::to_string(fill.weakest.size() - kNamed)});
    return withArgs(ztr("CrosswordFill", "Average score %1; weakest %2: %3"), {average, weakest, named});
}

void applyFill(CrosswordModel& model, const FillResult& fill)
{
    // A failed fill or one built for a different set of words leaves the model untouched.
    if (!fill.filled() || fill.answers.size() != model.words.size())
        return;
    for (std::size_t i = 0; i < model.words.size(); ++i) {
        CrosswordWord& w = model.words[i];
        // isOpen is tested before the answer is overwritten; afterwards every word would look
        // given and none would be marked filled.
        if (isOpen(w))
            w.filled = true;
        w.answer = fill.answers[i];
    }
    model.recompute();
}

bool clearFilledAnswers(CrosswordModel& model)
{
    bool any = false;
    for (CrosswordWord& w : model.words)
        if (w.filled) {
            w.answer.clear();
            w.filled = false;
            any = true;
        }
    // Recomputed even when nothing was cleared; the return value alone tells whether any answer
    // went.
    model.recompute();
    return any;
}

// Returns the first problem found in a proposed answer set, or empty when it fits: counts and
// lengths first, then typed answers kept, list words in upper case, no repeats, crossings
// agreeing, and every letter the pattern had still in place.
std::string fillFault(const CrosswordModel& pattern, const std::vector<std::string>& answers, const WordList& list)
{
    const std::vector<CrosswordWord>& words = pattern.words;
    if (answers.size() != words.size())
        return std::to_string(answers.size()) + " answers for " + std::to_string(words.size()) + " words";
    std::unordered_map<std::u32string, std::size_t> seen;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const CrosswordWord& w = words[i];
        if (w.length <= 0)
            continue;
        const std::string name = slotName(w);
        const std::u32string text = decodeUtf8(answers[i]);
        if (static_cast<int>(text.size()) != w.length)
            return name + " has " + answers[i] + ", not " + std::to_string(w.length) + " letters";
        if (isGiven(w) && answers[i] != w.answer)
            return name + " had " + w.answer + " but has " + answers[i];
        if (isOpen(w) && (text != upperCase(text) || list.find(text) < 0))
            return name + " has " + answers[i] + ", not an upper-case word of the list";
        const auto [at, added] = seen.try_emplace(upperCase(text), i);
        // Duplicates are compared in upper case, and two given words may share an answer; a repeat
        // is a fault only when at least one of the pair is open.
        if (!added && (isOpen(w) || isOpen(words[at->second])))
            return name + " repeats the answer of " + slotName(words[at->second]);
    }
    GridLetters given, filled;
    // The pattern's own letters, partial answers included, are collected so that a letter the
    // proposed answers dropped or changed can be reported.
    collectLetters(words, answersOf(words), given);
    if (std::string clash = collectLetters(words, answers, filled); !clash.empty())
        return clash;
    for (const auto& [cell, letter] : given)
        if (filled.at(cell).letter != letter.letter)
            return slotName(words[std::size_t(letter.word)]) + " lost a letter it had";
    return {};
}

} // namespace zentrova
