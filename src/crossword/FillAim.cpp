#include "crossword/FillAim.h"

#include <algorithm>

namespace zentrova {

namespace {
// The words below the aim each bounded round allows, in hundredths of the
// slots: most fills need a few such words somewhere, and a fill with none is
// often far harder to find than one with a handful.
constexpr int kWeakShares[] = {8, 16};
// Failures each bounded round may have.
constexpr std::uint64_t kRoundFailures = 5000;
} // namespace

FillSearchOutcome searchFillAiming(const FillProblem& problem, const WordList& list, const FillSearchLimits& limits)
{
    FillSearchOutcome total;
    const auto add = [&](FillSearchOutcome o) {
        o.choices += total.choices;
        o.failures += total.failures;
        o.restarts += total.restarts;
        o.trailPeakBytes = std::max(o.trailPeakBytes, total.trailPeakBytes);
        total = std::move(o);
    };
    if (problem.aimScore > problem.minScore) {
        FillProblem round = problem;
        FillSearchLimits bounded = limits;
        bounded.maxFailures = std::min(limits.maxFailures, kRoundFailures);
        const int slots = static_cast<int>(problem.slots.size());
        int allowed = 0;
        for (const int share : kWeakShares) {
            allowed = round.maxWeak = std::max(allowed + 1, (slots * share + 50) / 100);
            add(searchFill(round, list, bounded));
            if (total.kind != FillSearchOutcome::GaveUp && total.kind != FillSearchOutcome::NoFill)
                return total;
        }
    }
    add(searchFill(problem, list, limits));
    return total;
}

} // namespace zentrova
