/*
 * Pins the word-search generator's use of the model's random stream draw by draw, so that a given
 * seed keeps laying out the same puzzle. Each test builds a Fixture, seeds model.random() and
 * calls randomInt(), generate() or recalc(). It then checks placements, grid letters, the messages
 * recorded by RecordingUi, or how many draws were spent. seedForFirstDraw inverts one generator
 * step so a test can pick the exact first draw. The placements traced in the comments follow the
 * draws of seed 1, which start 41, 18467, 6334, 26500.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <utility>

#include "foundation/Random.h"
#include "model/DocumentModel.h"
#include "support/RecordingUi.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {

// A seed whose first draw is r: the state after one step must be r << 16.
std::uint32_t seedForFirstDraw(int r)
{
    // Starting from 1 is already exact to one bit because 214013 is odd, and each Newton step
    // doubles the exact bits, so five steps give 2, 4, 8, 16 and then all 32.
    std::uint32_t inverse = 1; // of 214013 modulo 2^32, by Newton's iteration
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    // Solves seed * 214013 + 2531011 = r << 16 for the seed; unsigned wraparound does the
    // reduction modulo 2^32.
    return ((static_cast<std::uint32_t>(r) << 16) - 2531011u) * inverse;
}

// Holds a model with a recording UI and one word-search item of the given size; ws is that item
// cast to WordSearch.
struct Fixture {
    DocumentModel model;
    test::RecordingUi ui;
    WordSearch* ws;

    explicit Fixture(int columns = 10, int rows = 10)
    {
        // Messages the item raises go to ui, and the tests read them back through ui.messages.
        model.setUi(&ui);
        ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect::mm(0, 100, 0, 100), 0));
        ws->setSize(columns, rows);
    }
    // Members are destroyed in reverse order, so ui goes before model; detaching first keeps the
    // model from holding a pointer to a destroyed UI.
    ~Fixture() { model.setUi(nullptr); }
};

// Gives a placement's direction as a pair, so directions can be compared and collected in sets.
std::pair<int, int> dirOf(const PlacedWord& w) { return {w.xdir, w.ydir}; }

} // namespace

TEST(WordSearchGenerator, RandomIntSplitsTheDrawIntoEqualBuckets)
{
    struct Case {
        int r, lo, hi, expected;
    };
    // With hi - lo + 1 = 4, the 32768 possible draws split into buckets of 8192: 8191 gives 0 and
    // 8192 gives 1. The top draw 32767 lands on hi for both 0..3 and 0..49.
    const Case cases[] = {
        {0, 0, 3, 0},     {8191, 0, 3, 0},  {8192, 0, 3, 1},   {16383, 0, 3, 1}, {16384, 0, 3, 2},
        {24575, 0, 3, 2}, {24576, 0, 3, 3}, {32767, 0, 3, 3},   {32767, 0, 49, 49}, {0, 'A', 'Z', 'A'},
        {32767, 'A', 'Z', 'Z'}, {16384, 5, 6, 6}, {16383, 5, 6, 5},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " in " << c.lo << ".." << c.hi);
        // The model stream and a separate probe start from the same seed, and the probe proves the
        // seed really yields draw r before randomInt is judged.
        f.model.random().seed(seedForFirstDraw(c.r));
        Random probe(seedForFirstDraw(c.r));
        ASSERT_EQ(probe.rand15(), c.r);
        EXPECT_EQ(f.ws->randomInt(c.lo, c.hi), c.expected);
    }
}

// The draw is computed in integers where that is exact; it must stay the
// scaled floor for every number the generator can give, or a seed would lay
// out other puzzles than it did.
TEST(WordSearchGenerator, RandomIntIsTheScaledFloorOfEveryDraw)
{
    std::vector<std::pair<int, int>> ranges;
    for (int width = 2; width <= 64; ++width)
        ranges.push_back({0, width - 1});
    // Also covers negative ranges, widths on either side of 16384, and a span of 80001, which is
    // wider than the whole draw range.
    ranges.insert(ranges.end(), {{'A', 'Z'}, {-7, 3}, {0, 16383}, {1, 16384}, {0, 16384}, {-40000, 40000}});
    Fixture f;
    for (const auto& [lo, hi] : ranges) {
        SCOPED_TRACE(testing::Message() << lo << ".." << hi);
        for (int r = 0; r <= 32767; ++r) {
            f.model.random().seed(seedForFirstDraw(r));
            // This is the reference value: the draw times the single-precision constant, widened
            // to double, times the width. For r = 8192 and width 4 it floors to 1.
            const double scaled = r * static_cast<double>(3.0518509e-05f) * (static_cast<double>(hi) - lo + 1);
            // std::min keeps the top draw on hi when the product reaches the full width.
            const int expected = std::min(hi, lo + static_cast<int>(std::floor(scaled)));
            const int got = f.ws->randomInt(lo, hi);
            if (got != expected) {
                ADD_FAILURE() << "draw " << r << " gave " << got << ", not " << expected;
                // One failure per range is enough, and the break keeps the log short.
                break;
            }
        }
    }
}

TEST(WordSearchGenerator, RandomIntDrawsNothingForASingleValue)
{
    Fixture f;
    f.model.random().seed(1);
    EXPECT_EQ(f.ws->randomInt(4, 4), 4);
    // Reading 41 here shows that randomInt left the stream untouched.
    EXPECT_EQ(f.model.random().rand15(), 41); // still the first draw
}

TEST(WordSearchGenerator, PlacementDrawsDirectionThenColumnThenRow)
{
    struct Case {
        const char* word;
        int difficulty;
        PlacedWord expected;
    };
    const Case cases[] = {
        // 41 -> direction 0 of 0..3; 18467 -> column 4 of 0..7; 6334 -> row 1 of 0..9.
        {"CAT", Medium, {"CAT", 4, 1, 1, 0}},
        // Direction 0 leaves one start column, so no draw: 18467 -> row 5 of 0..9.
        {"ABCDEFGHIJ", Easy, {"ABCDEFGHIJ", 0, 5, 1, 0}},
        // 41 -> direction 0 of 0..7; 18467 -> column 4 of 0..7; 6334 -> row 1 of 0..9.
        {"DOG", Hard, {"DOG", 4, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Fixture f;
        f.ws->difficulty = c.difficulty;
        f.ws->words = {{c.word}};
        // Every case starts from seed 1, so the draws traced in the case comments apply to each.
        f.model.random().seed(1);
        ASSERT_TRUE(f.ws->generate());
        EXPECT_EQ(f.ws->words[0], c.expected);
        // A word that fits raises no message.
        EXPECT_TRUE(f.ui.messages.empty());
    }
}

TEST(WordSearchGenerator, FillsFreeCellsColumnByColumnAfterTheWords)
{
    Fixture f(3, 3);
    f.ws->words = {{"cat"}};
    f.ws->difficulty = Easy;
    // 41 -> across; no column draw; 18467 -> row 1. Then the fill draws from
    // 6334 (-> 'F') for cell (0, 0), 26500 (-> 'V') for (0, 2), ...
    f.model.random().seed(1);
    ASSERT_TRUE(f.ws->generate());
    EXPECT_EQ(f.ws->words[0], (PlacedWord{"cat", 0, 1, 1, 0}));
    EXPECT_EQ(f.ws->letters[0][1], U'C'); // upper-cased into the grid
    EXPECT_EQ(f.ws->letters[1][1], U'A');
    EXPECT_EQ(f.ws->letters[2][1], U'T');
    // Cell (0, 1) already holds C, so the fill skips it and its second draw goes to (0, 2). This
    // shows that cells are visited column by column.
    EXPECT_EQ(f.ws->letters[0][0], U'F');
    EXPECT_EQ(f.ws->letters[0][2], U'V');
}

TEST(WordSearchGenerator, DifficultyLimitsTheDirections)
{
    using Dirs = std::set<std::pair<int, int>>;
    const Dirs easy{{1, 0}, {0, 1}};
    const Dirs medium{{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    const Dirs hard{{1, 0}, {0, 1}, {1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {-1, -1}};
    // Difficulties outside the known values, here 5 and -1, get only the easy directions.
    const std::pair<int, Dirs> cases[] = {{Easy, easy}, {Medium, medium}, {Hard, hard}, {5, easy}, {-1, easy}};
    for (const auto& [difficulty, allowed] : cases) {
        SCOPED_TRACE(difficulty);
        Fixture f(12, 12);
        f.ws->difficulty = difficulty;
        f.ws->words = {{"ONE"}, {"TWO"}, {"THREE"}, {"FOUR"}};
        // One seed serves all 60 runs, and the stream carries on between them, so the layouts
        // vary. The seen set must equal the allowed set, not just lie inside it.
        f.model.random().seed(7);
        Dirs seen;
        for (int run = 0; run < 60; ++run) {
            ASSERT_TRUE(f.ws->generate());
            for (const PlacedWord& w : f.ws->words)
                seen.insert(dirOf(w));
        }
        EXPECT_EQ(seen, allowed);
    }
}

TEST(WordSearchGenerator, PlacedWordsReadBackFromTheGrid)
{
    Fixture f(8, 8);
    f.ws->difficulty = Hard;
    // The words mix cases, share letters, and include one with a space; one cell is also cut from
    // the shape.
    f.ws->words = {{"cat"}, {"TAN"}, {"Ant"}, {"tact"}, {"a b"}};
    f.ws->inPuzzle[4][4] = false;
    f.model.random().seed(3);
    for (int run = 0; run < 30; ++run) {
        ASSERT_TRUE(f.ws->generate());
        for (const PlacedWord& w : f.ws->words)
            for (int k = 0; k < static_cast<int>(w.text.size()); ++k) {
                const int x = w.x + k * w.xdir, y = w.y + k * w.ydir;
                ASSERT_TRUE(f.ws->inGrid(x, y));
                EXPECT_TRUE(f.ws->inPuzzle[x][y]);
                // A space in a word claims no letter, so its cell is not compared.
                if (w.text[k] != ' ') {
                    EXPECT_EQ(f.ws->letters[x][y], static_cast<char32_t>(std::toupper(w.text[k])));
                }
            }
        // Every cell of the 8 x 8 grid, including the one cut from the shape, must end with a
        // letter and not a space.
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                EXPECT_NE(f.ws->letters[x][y], U' ');
    }
}

TEST(WordSearchGenerator, WordsMayShareALetterRegardlessOfCase)
{
    // A plus-shaped 3 x 3 grid: the two words must cross at the centre.
    Fixture f(3, 3);
    f.ws->difficulty = Easy;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            f.ws->inPuzzle[x][y] = x == 1 || y == 1;
    f.ws->words = {{"cat"}, {"TAN"}};
    // No seed is set, because the shape leaves only row 1 and column 1 with room for three
    // letters. Each word must take one of them, and they meet at (1, 1).
    ASSERT_TRUE(f.ws->generate());
    // cat and TAN share an A only after upper-casing, so the crossing depends on comparing the
    // upper-cased letters.
    EXPECT_EQ(f.ws->letters[1][1], U'A');
    EXPECT_NE(dirOf(f.ws->words[0]), dirOf(f.ws->words[1]));
}

TEST(WordSearchGenerator, ATooLongWordIsLeftOutWithOneMessageAndTheOthersKeepTheirPlaces)
{
    struct Case {
        int columns, rows;
        const char* word;
        const char* message;
    };
    // The required size counts characters: Übergröße is 9 characters but more bytes in UTF-8. The
    // 15 x 10 case is expected to fail even though 15 columns would hold 12 letters across.
    const Case cases[] = {
        {10, 10, "ELEPHANTINE", "The word [ELEPHANTINE] is too long to fit. Make the puzzle at least 11 in size"},
        {15, 10, "ABCDEFGHIJKL", "The word [ABCDEFGHIJKL] is too long to fit. Make the puzzle at least 12 in size"},
        {6, 6, "Übergröße", "The word [Übergröße] is too long to fit. Make the puzzle at least 9 in size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Fixture f(c.columns, c.rows);
        f.ws->difficulty = Easy;
        f.ws->words = {{"CAT"}, {c.word}, {"DOG"}};
        // generate returns false, yet it still places CAT and DOG.
        EXPECT_FALSE(f.ws->generate());
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].text, c.message);
        EXPECT_EQ(f.ui.messages[0].buttons, MessageButtons::Ok);
        // The answer key still shows the words the printed grid hides.
        EXPECT_EQ(f.ws->words[1], (PlacedWord{c.word, 0, 0, 0, 0}));
        for (const PlacedWord& w : {f.ws->words[0], f.ws->words[2]}) {
            // A zero direction would mean that this word was left out too.
            ASSERT_TRUE(w.xdir != 0 || w.ydir != 0) << w.text;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(f.ws->letters[w.x + k * w.xdir][w.y + k * w.ydir], char32_t(w.text[std::size_t(k)]));
        }
    }
}

TEST(WordSearchGenerator, WordAsLongAsTheGridCountsCharactersNotBytes)
{
    Fixture f(6, 6);
    // Straße is 6 characters but 7 UTF-8 bytes, and café is 4 characters in 5 bytes; counting
    // bytes would reject Straße in a 6-wide grid.
    f.ws->words = {{"Straße"}, {"café"}};
    EXPECT_TRUE(f.ws->generate());
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(WordSearchGenerator, ShapeWithoutALongEnoughRunFailsAfterAllAttempts)
{
    // Column 5 and row 5 are cut out: no run across or down is longer than 5.
    Fixture f;
    f.ws->difficulty = Easy;
    for (int i = 0; i < 10; ++i)
        f.ws->inPuzzle[5][i] = f.ws->inPuzzle[i][5] = false;
    f.ws->words = {{"SIXSIX"}};
    f.model.random().seed(11);
    EXPECT_FALSE(f.ws->generate());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    // The single message names the word that found no place.
    EXPECT_EQ(f.ui.messages[0].text, "Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger\n"
                                     "No place was found for: SIXSIX");
    EXPECT_EQ(f.ws->words[0], (PlacedWord{"SIXSIX", 0, 0, 0, 0}));

    // Each attempt: 100 tries of three draws (direction, column, row), then
    // 100 fill draws; 1,000 attempts in all. The search then seeds itself with
    // two draws and fills the grid once more.
    Random expected(11);
    // That comes to 1000 * 400 + 2 + 100 = 400,102 draws. The next draw of both streams must then
    // agree, which fails if the generator spent even one draw more or fewer.
    for (int i = 0; i < 1000 * (100 * 3 + 100) + 2 + 100; ++i)
        expected.rand15();
    EXPECT_EQ(f.model.random().rand15(), expected.rand15());
}

TEST(WordSearchGenerator, RecalcLaysOutAgainAndReportsAChange)
{
    Fixture f;
    f.ws->words = {{"ABCDEFGHIJK"}};
    // An 11-letter word cannot fit a 10 x 10 grid, so this checks that recalc's result does not
    // follow generate's.
    EXPECT_TRUE(f.ws->recalc()); // even when the layout fails
    EXPECT_EQ(f.ui.messages.size(), 1u);
}
