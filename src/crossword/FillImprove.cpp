#include "crossword/FillImprove.h"

#include <algorithm>
#include <numeric>

namespace zentrova {

namespace {
// Failures one reopened region may cost: most either fill at once or not at all.
constexpr std::uint64_t kRegionFailures = 300;
// How far around a weak word the regions reach, in crossings: one crossing
// leaves too little free to change, three opens much of a grid.
constexpr int kRadii[] = {2, 3};

int wordScore(const FillProblem& problem, const WordList& list, const std::vector<int>& words, std::size_t s)
{
    return list.group(problem.slots[s].length).score(words[s]);
}

// Per slot, the slots sharing a cell with it.
std::vector<std::vector<int>> crossings(const FillProblem& problem)
{
    std::vector<std::vector<int>> slotsOfCell(problem.cellLetters.size());
    for (std::size_t s = 0; s < problem.slots.size(); ++s)
        for (int c : problem.slots[s].cells)
            slotsOfCell[std::size_t(c)].push_back(int(s));
    std::vector<std::vector<int>> crossing(problem.slots.size());
    for (std::size_t s = 0; s < problem.slots.size(); ++s) {
        for (int c : problem.slots[s].cells)
            for (int t : slotsOfCell[std::size_t(c)])
                if (t != int(s))
                    crossing[s].push_back(t);
        std::sort(crossing[s].begin(), crossing[s].end());
        crossing[s].erase(std::unique(crossing[s].begin(), crossing[s].end()), crossing[s].end());
    }
    return crossing;
}

// The slot and those within `radius` crossings of it.
std::vector<char> region(const std::vector<std::vector<int>>& crossing, int slot, int radius)
{
    std::vector<char> open(crossing.size(), 0);
    std::vector<int> edge{slot};
    open[std::size_t(slot)] = 1;
    for (int r = 0; r < radius; ++r) {
        std::vector<int> next;
        for (int s : edge)
            for (int t : crossing[std::size_t(s)])
                if (!open[std::size_t(t)]) {
                    open[std::size_t(t)] = 1;
                    next.push_back(t);
                }
        edge.swap(next);
    }
    return open;
}

// The problem of refilling the open slots around the others' words: their
// letters given, their words taken, the target slot to score more than it
// does, none of the others less than the fill's weakest, and no more of them
// below the aim than now.
FillProblem reopened(const FillProblem& problem, const WordList& list, const std::vector<int>& words,
                     const std::vector<char>& open, int target, int weakest)
{
    FillProblem sub;
    sub.cellLetters = problem.cellLetters;
    sub.excluded = problem.excluded;
    sub.minScore = problem.minScore;
    sub.aimScore = problem.aimScore;
    sub.maxWeak = 0;
    for (std::size_t s = 0; s < problem.slots.size(); ++s) {
        const FillProblem::Slot& slot = problem.slots[s];
        if (open[s]) {
            FillProblem::Slot copy = slot;
            copy.minScore = int(s) == target ? wordScore(problem, list, words, s) + 1 : weakest;
            sub.maxWeak += wordScore(problem, list, words, s) < problem.aimScore ? 1 : 0;
            sub.slots.push_back(std::move(copy));
            continue;
        }
        const LetterCode* letters = list.group(slot.length).letters(words[s]);
        for (int k = 0; k < slot.length; ++k)
            sub.cellLetters[std::size_t(slot.cells[std::size_t(k)])] = letters[k];
        sub.excluded.push_back({slot.length, words[s]});
    }
    return sub;
}
} // namespace

FillScore scoreFill(const FillProblem& problem, const WordList& list, const std::vector<int>& words)
{
    FillScore score{0, kMaxWordScore, 0};
    for (std::size_t s = 0; s < words.size(); ++s) {
        const int w = wordScore(problem, list, words, s);
        score.weak += w < problem.aimScore ? 1 : 0;
        score.weakest = std::min(score.weakest, w);
        score.total += w;
    }
    return score;
}

std::vector<int> improveFill(const FillProblem& problem, const WordList& list, std::vector<int> words,
                             FillSearchLimits limits, std::uint64_t maxFailures, std::uint64_t& failures)
{
    const std::vector<std::vector<int>> crossing = crossings(problem);
    FillScore best = scoreFill(problem, list, words);
    limits.maxFailures = kRegionFailures;
    const std::uint64_t start = failures;
    for (const int radius : kRadii) {
        // The weakest slots first; a slot is tried again once the fill has changed.
        std::vector<char> tried(words.size(), 0);
        while (failures - start < maxFailures) {
            std::vector<int> order(words.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                return wordScore(problem, list, words, std::size_t(a)) < wordScore(problem, list, words, std::size_t(b));
            });
            const auto next = std::find_if(order.begin(), order.end(), [&](int s) {
                return !tried[std::size_t(s)] && wordScore(problem, list, words, std::size_t(s)) < kMaxWordScore;
            });
            if (next == order.end())
                break;
            const int target = *next;
            tried[std::size_t(target)] = 1;
            const std::vector<char> open = region(crossing, target, radius);
            const FillProblem sub = reopened(problem, list, words, open, target, best.weakest);
            const FillSearchOutcome found = searchFill(sub, list, limits);
            failures += found.failures;
            if (found.kind == FillSearchOutcome::Cancelled || found.kind == FillSearchOutcome::TimedOut)
                return words;
            if (found.kind != FillSearchOutcome::Found)
                continue;
            std::vector<int> candidate = words;
            for (std::size_t s = 0, k = 0; s < words.size(); ++s)
                if (open[s])
                    candidate[s] = found.words[k++];
            if (const FillScore score = scoreFill(problem, list, candidate); score > best) {
                best = score;
                words = std::move(candidate);
                std::fill(tried.begin(), tried.end(), 0);
            }
        }
    }
    return words;
}

} // namespace zentrova
