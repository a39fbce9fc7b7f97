/*
 * Checks how fillCrossword chooses among fills by the scores in the word list, given as
 * "word;score" lines. A fill raises its weakest word, puts fewer words below the aim ahead of a
 * stronger weakest word, keeps to the minimum score, skips excluded words, and is summed up in a
 * quality line. Most tests run seeds 1 to 6, so the result cannot depend on the random order of
 * the search. bestWeakestOfH supplies an exhaustive answer to check the search against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crossword/CrosswordFill.h"
#include "crossword/ExcludedWords.h"
#include "crossword/WordList.h"
#include "support/CrosswordGridText.h"

using namespace zentrova;

namespace {
// A 3 x 3 grid with blocks at the sides of the middle row: 1 Across, 2 Down, 3 Across.
const char* kH = "...\n#.#\n...\n";

// Builds options that differ from the defaults only in the seed and the minimum score.
FillOptions seeded(std::uint32_t seed, int minScore = 0)
{
    FillOptions options;
    options.seed = seed;
    options.minScore = minScore;
    return options;
}

int scoreOf(const WordList& list, const std::string& word)
{
    // Widens each byte to one char32_t. That gives the right word only for ASCII, as every word
    // here is.
    std::u32string w(word.begin(), word.end());
    return list.group(int(w.size())).score(list.find(w));
}

// The highest weakest score of any fill of kH from the three-letter words:
// tried one by one, as the grid is small.
int bestWeakestOfH(const WordList& list)
{
    // In kH, a is the top Across word, d the Down word and b the bottom Across word. The Down
    // word's first letter is a's second letter, and its third letter is b's second letter. The
    // three words must differ. best stays -1 when no fill exists.
    const WordGroup& g = list.group(3);
    int best = -1;
    for (int a = 0; a < g.count(); ++a)
        for (int d = 0; d < g.count(); ++d)
            for (int b = 0; b < g.count(); ++b)
                if (a != d && d != b && a != b && g.letters(a)[1] == g.letters(d)[0] && g.letters(b)[1] == g.letters(d)[2])
                    best = std::max(best, std::min({int(g.score(a)), int(g.score(d)), int(g.score(b))}));
    return best;
}
} // namespace

TEST(FillQuality, OfTwoWordsTheBetterIsChosenWhateverTheSeed)
{
    const CrosswordModel single = crosswordFromGridText("...\n");
    const WordList list("cat;40\ndog;90\nemu;60\n");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const FillResult fill = fillCrossword(single, list, seeded(seed));
        ASSERT_TRUE(fill.filled()) << fill.message;
        EXPECT_EQ(fill.answers[0], "DOG") << "seed " << seed;
    }
}

TEST(FillQuality, TheWeakestWordIsRaisedAsFarAsAnyFillAllows)
{
    // The commonest first word, CAT, forces a weak down word (ASP); the best
    // fill starts from COT, whose crossings are all strong.
    const CrosswordModel pattern = crosswordFromGridText(kH);
    const WordList list("cat;95\ncot;70\nasp;20\nowl;80\napt;80\nold;80\nape;75\n");
    // Tracing the list: CAT forces a Down word starting with A, and only ASP leads on to a bottom
    // word (APT or APE), so its weakest is 20. COT OWL OLD has weakest 70, and no other top word
    // has any Down word to cross it.
    const int best = bestWeakestOfH(list);
    ASSERT_EQ(best, 70);
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const FillResult fill = fillCrossword(pattern, list, seeded(seed));
        ASSERT_TRUE(fill.filled()) << fill.message;
        EXPECT_EQ(fillFault(pattern, fill.answers, list), "");
        EXPECT_EQ(fill.weakestScore, best) << "seed " << seed;
        int total = 0;
        for (const std::string& answer : fill.answers)
            total += scoreOf(list, answer);
        // The average is the plain mean of the three answers' list scores.
        EXPECT_DOUBLE_EQ(fill.averageScore, total / 3.0);
    }
}

TEST(FillQuality, FewerWordsBelowTheAimCountBeforeAStrongerWeakestWord)
{
    // Above the minimum of 50 the fill aims for 65: BAT AXE HEN has three
    // words below it (the weakest 60), BAT ALE HEN two, COT OWL ALE only ALE.
    const CrosswordModel pattern = crosswordFromGridText(kH);
    const WordList list("bat;60\naxe;60\nhen;60\ncot;90\nowl;90\nale;50\n");
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        // ALE at 50 is weaker than the 60 of every BAT fill, yet COT OWL ALE wins, because it has
        // only one word below the aim.
        const FillResult fill = fillCrossword(pattern, list, seeded(seed, 50));
        ASSERT_TRUE(fill.filled()) << fill.message;
        std::vector<std::string> answers = fill.answers;
        std::sort(answers.begin(), answers.end());
        EXPECT_EQ(answers, (std::vector<std::string>{"ALE", "COT", "OWL"})) << "seed " << seed;
        // weakest lists the words that have the weakest score.
        EXPECT_EQ(fill.weakest, std::vector<std::string>{"ALE"});
    }
}

TEST(FillQuality, NoWordScoresBelowTheMinimumAndAFillThatWouldNeedOneIsNone)
{
    const CrosswordModel pattern = crosswordFromGridText(kH);
    const WordList list("cat;95\ncot;70\nasp;20\nowl;60\napt;80\nold;80\nape;75\n");

    // With a minimum of 60, ASP is barred and COT OWL OLD remains.
    const FillResult fill = fillCrossword(pattern, list, seeded(1, 60));
    ASSERT_TRUE(fill.filled()) << fill.message;
    for (const std::string& answer : fill.answers)
        EXPECT_GE(scoreOf(list, answer), 60) << answer;

    // With 71, COT is barred too. Of what is left, CAT's Down words APT and APE end in T and E,
    // which no bottom word has as its second letter, and no other top word has a Down word, so no
    // fill exists.
    const FillResult none = fillCrossword(pattern, list, seeded(1, 71));
    EXPECT_EQ(none.status, FillStatus::NoFill);
    EXPECT_EQ(none.message.rfind("No fill exists: ", 0), 0u) << none.message;
    EXPECT_NE(none.message.find("scored 71 or more"), std::string::npos) << none.message;

    const FillResult short3 = fillCrossword(crosswordFromGridText("...\n"), WordList("cat;20\n"), seeded(1, 50));
    EXPECT_EQ(short3.status, FillStatus::NoFill);
    EXPECT_EQ(short3.message, "No fill exists: slot 1 Across can take no word from the list scored 50 or more");

    // 101 is out of range, so the search is never run.
    EXPECT_EQ(fillCrossword(pattern, list, seeded(1, 101)).message,
              "The minimum score must be a whole number from 0 to 100");
}

TEST(FillQuality, ExcludedWordsAndTheirFormsAreNeverFilled)
{
    // Only four-letter words fit, so ASSES plays no part. ASSS and SLUT both outscore MEEK's 10,
    // so MEEK is chosen only if excluding ass and slut also keeps ASSS out.
    const CrosswordModel pattern = crosswordFromGridText("....\n");
    const WordList list("asses;0\nasss;90\nslut;90\nmeek;10\n");
    auto excluded = std::make_shared<ExcludedWords>();
    excluded->addText("ass\nslut\n");
    FillOptions options = seeded(1);
    options.excluded = excluded;
    const FillResult fill = fillCrossword(pattern, list, options);
    ASSERT_TRUE(fill.filled()) << fill.message;
    EXPECT_EQ(fill.answers[0], "MEEK");
}

TEST(FillQuality, TheQualityLineNamesTheAverageAndTheWeakestWords)
{
    FillResult fill;
    fill.averageScore = 71.26;
    fill.weakestScore = 50;
    fill.weakest = {"ERE", "ALOE"};
    // The average is rounded to one decimal: 71.26 shows as 71.3.
    EXPECT_EQ(fillQuality(fill), "Average score 71.3; weakest 50: ERE, ALOE");
    fill.weakest = {"A", "B", "C", "D", "E", "F", "G"};
    // No more than five weakest words are named: of seven, five are shown, then "and 2 more".
    EXPECT_EQ(fillQuality(fill), "Average score 71.3; weakest 50: A, B, C, D, E and 2 more");
}
