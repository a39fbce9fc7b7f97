#pragma once

#include <atomic>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "crossword/WordList.h"

namespace zentrova {

// A fill as a constraint problem: slots over shared cells, each slot to take
// a distinct word of its length from the list. Built from a crossword by
// CrosswordFill; kept apart so the search knows nothing of grids.
struct FillProblem {
    struct Slot {
        int length = 0;
        std::vector<int> cells; // one per letter
        int minScore = 0;       // this slot's own floor, above the problem's
    };
    std::vector<Slot> slots;
    // Per cell: the letter code it must hold, kAnyLetter, or kNoLetter for a
    // given letter that no word of the list has.
    static constexpr int kAnyLetter = -1;
    static constexpr int kNoLetter = -2;
    std::vector<int> cellLetters;
    // (length, word) pairs no slot may take: the answers already given and
    // the words left out.
    std::vector<std::pair<int, int>> excluded;
    // No slot takes a word scored below this.
    int minScore = 0;
    // At most `maxWeak` slots take a word scored below `aimScore`.
    int aimScore = 0;
    int maxWeak = INT_MAX;
};

struct FillSearchLimits {
    std::uint32_t seed = 1;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
    // The search gives up (GaveUp) after this many failures, as a bound on
    // work that, unlike a deadline, keeps it the same from run to run.
    std::uint64_t maxFailures = UINT64_MAX;
};

struct FillSearchOutcome {
    enum Kind { Found, NoFill, TimedOut, Cancelled, GaveUp } kind = NoFill;
    std::vector<int> words;   // when Found: per slot, its word's number in the group of its length
    int emptySlot = -1;       // when NoFill was shown before any choice: a slot that can take no word
    std::uint64_t choices = 0;  // words tried in a slot
    std::uint64_t failures = 0; // of those, the ones that left some slot without a word
    int restarts = 0;
    // The most memory the undo trail held: bounded by the problem and the
    // list, however long the search runs.
    std::size_t trailPeakBytes = 0;
};

// Maintains arc consistency between the slots' candidate sets and the cells'
// letter sets, chooses the slot with the fewest candidates for its weight of
// past failures, tries its words in order of their score and of how many
// candidates they leave the crossing slots (varied by the seed), and restarts
// with growing patience. Once `maxWeak` slots hold words below the aim, the
// open slots lose theirs.
// Complete: NoFill means no fill exists.
FillSearchOutcome searchFill(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits);

} // namespace zentrova
