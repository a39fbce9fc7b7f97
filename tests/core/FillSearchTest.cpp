#include <gtest/gtest.h>

#include <string>

#include "crossword/FillSearch.h"
#include "crossword/WordList.h"
#include "foundation/Utf8.h"

using namespace zentrova;

// Two slots that share their second square, from a list whose every word has
// a second letter of its own: each word tried in the first slot leaves the
// second only the same word, so every choice fails, over and over through
// the restarts, before the search proves there is no fill. What it keeps to
// undo must not grow with those failures: at most one copy of every slot's
// candidates and letter counts and every square's letters for each level of
// the search (two for each slot chosen, and the root).
TEST(FillSearch, TheUndoTrailStaysWithinOneCopyOfTheStateALevelHoweverOftenChoicesFail)
{
    constexpr int kWords = 1500;
    std::string text;
    for (int i = 0; i < kWords; ++i)
        text += "A" + encodeUtf8(char32_t(0x4E00 + i)) + "\n"; // a thousand and more letters, as CJK lists have
    const WordList list(text);
    FillProblem problem;
    problem.cellLetters.assign(3, FillProblem::kAnyLetter);
    problem.slots = {{2, {0, 1}}, {2, {2, 1}}};

    const FillSearchOutcome outcome = searchFill(problem, list, {});
    EXPECT_EQ(outcome.kind, FillSearchOutcome::NoFill);
    EXPECT_GT(outcome.failures, std::uint64_t(kWords)) << "the restarts try the words again";

    const std::size_t alphabet = list.alphabet().size();
    const std::size_t slots = problem.slots.size(), cells = problem.cellLetters.size();
    const std::size_t oneCopy = slots * (std::size_t(list.group(2).blocks()) * 8 + 2 * alphabet * 4) +
                                cells * (alphabet + 63) / 64 * 8 + (slots + cells) * 64;
    EXPECT_LE(outcome.trailPeakBytes, (2 * slots + 1) * oneCopy);
}

// The grid of three words (1 Across, 2 Down through its middle, 3 Across)
// from words whose every fill has some word below 65: BAT AXE HEN three,
// BAT ALE HEN two, COT OWL ALE one. The search keeps to the allowance of
// such words, whatever the seed, and proves when no fill keeps to it.
TEST(FillSearch, NoMoreSlotsTakeWordsBelowTheAimThanAllowed)
{
    const WordList list("bat;60\naxe;60\nhen;60\ncot;90\nowl;90\nale;50\n");
    FillProblem problem;
    problem.cellLetters.assign(7, FillProblem::kAnyLetter);
    problem.slots = {{3, {0, 1, 2}}, {3, {1, 3, 5}}, {3, {4, 5, 6}}};
    problem.minScore = 50;
    problem.aimScore = 65;
    for (const int allowed : {0, 1, 2, 3})
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            problem.maxWeak = allowed;
            FillSearchLimits limits;
            limits.seed = seed;
            const FillSearchOutcome outcome = searchFill(problem, list, limits);
            if (allowed == 0) {
                EXPECT_EQ(outcome.kind, FillSearchOutcome::NoFill);
                continue;
            }
            ASSERT_EQ(outcome.kind, FillSearchOutcome::Found) << allowed << " allowed, seed " << seed;
            int weak = 0;
            for (std::size_t s = 0; s < outcome.words.size(); ++s)
                weak += list.group(3).score(outcome.words[s]) < 65 ? 1 : 0;
            EXPECT_LE(weak, allowed) << "seed " << seed;
        }
}
