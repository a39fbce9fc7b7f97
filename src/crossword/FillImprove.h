#pragma once

#include <cstdint>
#include <vector>

#include "crossword/FillSearch.h"

namespace zentrova {

// How good a fill is: fewer words below the aim first, then its weakest
// word's score, then the sum of all.
struct FillScore {
    int weak = 0;
    int weakest = 0;
    long total = 0;
    bool operator>(const FillScore& o) const
    {
        if (weak != o.weak)
            return weak < o.weak;
        return weakest != o.weakest ? weakest > o.weakest : total > o.total;
    }
};

FillScore scoreFill(const FillProblem& problem, const WordList& list, const std::vector<int>& words);

// Makes a fill of the problem better, slot by slot from the weakest word up:
// it reopens a weak slot and the slots crossing it (then those crossing
// those), keeps every other word, and searches the opening for words that
// raise the weak slot's score while none falls below the fill's weakest; a
// better fill found is kept and the weakest words are tried again. Each
// search has a small bound of failures and all of them together
// `maxFailures`, so a seed gives the same fill every time; the deadline and
// the cancel flag of `limits` stop it early with the best found. Counts the
// failures into `failures`.
std::vector<int> improveFill(const FillProblem& problem, const WordList& list, std::vector<int> words,
                             FillSearchLimits limits, std::uint64_t maxFailures, std::uint64_t& failures);

} // namespace zentrova
