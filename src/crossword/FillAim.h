#pragma once

#include "crossword/FillSearch.h"

namespace zentrova {

// Searches for a fill with as few words below the problem's aim as it finds
// within a bounded amount of work: first none, then a growing share of the
// slots, each round with a bound of failures (so a seed always gives the same
// fill), and last with no bound on them, as searchFill alone. Sums the work
// of every round into the outcome; NoFill only when the last round proves it.
FillSearchOutcome searchFillAiming(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits);

} // namespace zentrova
