/*
 * Tests layOutCrossword and layOutAnswers, which choose where each answer goes, and
 * crosswordFromLayout, which turns a layout into a CrosswordModel with numbers and shape.
 * expectValidLayout rebuilds the grid from the answers and placements alone and checks every rule,
 * so each layout test feeds it its result. The inputs are Latin, umlaut, Greek and Cyrillic words,
 * samples from a word file and long generated lists; the tests cover seeds, size and stretch
 * limits, effort and time limits, and the messages that name left-out answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "crossword/CrosswordFromList.h"
#include "crossword/CrosswordLayout.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"

using namespace zentrova;

namespace {

// Checks every rule of a layout from the answers and placements alone: the
// words stay inside the reported box, which they fill edge to edge and which
// stays within the limit; each maximal run of squares across or down is
// exactly one placed word, so no two words touch side by side or end to end;
// shared squares hold equal letters after upper-casing and are counted as
// crossings; and the placed words are connected.
void expectValidLayout(const std::vector<std::string>& answers, const CrosswordLayout& layout, int maxSide = 50)
{
    // Each answer has a placement, placed or not, at its own index.
    ASSERT_EQ(layout.placements.size(), answers.size());
    const int w = layout.width, h = layout.height;
    // With nothing placed the box is empty: width or height is 0.
    if (layout.placedCount() == 0) {
        EXPECT_EQ(w * h, 0);
        return;
    }
    ASSERT_GE(w, 1);
    ASSERT_GE(h, 1);
    EXPECT_LE(w, maxSide);
    EXPECT_LE(h, maxSide);

    struct Square {
        char32_t letter = 0;
        int across = -1, down = -1; // the word running through it each way
    };
    // Squares are stored row by row, so square (x, y) is at y × w + x.
    std::vector<Square> grid(std::size_t(w * h));
    const auto at = [&](int x, int y) -> Square& { return grid[std::size_t(y * w + x)]; };
    bool touchesLeft = false, touchesTop = false, touchesRight = false, touchesBottom = false;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CrosswordPlacement& p = layout.placements[i];
        if (!p.placed)
            continue;
        const std::u32string letters = upperCase(decodeUtf8(answers[i]));
        const int len = static_cast<int>(letters.size());
        // The last square of the word: an across word of 5 letters at x = 2 ends at x2 = 6.
        const int x2 = p.down ? p.x : p.x + len - 1, y2 = p.down ? p.y + len - 1 : p.y;
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && x2 < w && y2 < h) << answers[i] << " leaves the box";
        // Each edge of the box must be reached by some word, or the box is larger than the layout.
        touchesLeft |= p.x == 0;
        touchesTop |= p.y == 0;
        touchesRight |= x2 == w - 1;
        touchesBottom |= y2 == h - 1;
        for (int k = 0; k < len; ++k) {
            Square& s = at(p.down ? p.x : p.x + k, p.down ? p.y + k : p.y);
            // A square holds at most one across word and one down word, so mine is the slot for
            // this word's direction.
            int& mine = p.down ? s.down : s.across;
            ASSERT_EQ(mine, -1) << answers[i] << " overlaps a word running the same way";
            // Letter 0 marks an empty square; letters are compared after upper-casing, so "ä" and
            // "Ä" may share a square.
            ASSERT_TRUE(s.letter == 0 || s.letter == letters[std::size_t(k)])
                << answers[i] << " crosses a different letter";
            s.letter = letters[std::size_t(k)];
            mine = static_cast<int>(i);
        }
    }
    EXPECT_TRUE(touchesLeft && touchesTop && touchesRight && touchesBottom) << "the box is not tight";

    int crossings = 0;
    // Union-find over answer indices, without path compression; each crossing joins its two words'
    // groups.
    std::vector<int> parent(answers.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int v) {
        while (parent[std::size_t(v)] != v)
            v = parent[std::size_t(v)];
        return v;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Square& s = at(x, y);
            if (s.letter == 0)
                continue;
            if (s.across >= 0 && s.down >= 0) {
                ++crossings;
                parent[std::size_t(root(s.across))] = root(s.down);
            }
            // The run each way through this square is exactly its word.
            for (const bool down : {false, true}) {
                const auto filled = [&](int k) {
                    const int cx = down ? x : x + k, cy = down ? y + k : y;
                    return cx >= 0 && cy >= 0 && cx < w && cy < h && at(cx, cy).letter != 0;
                };
                int first = 0, last = 0;
                // Widens the run of filled squares from this square both ways in the current
                // direction.
                while (filled(first - 1))
                    --first;
                while (filled(last + 1))
                    ++last;
                const int word = down ? s.down : s.across;
                // No word runs this way through the square, so the run must be this square alone
                // or neighbours would read as a stray word.
                if (word < 0) {
                    EXPECT_EQ(first, last) << "squares at " << x << "," << y << " read as a word of their own";
                    continue;
                }
                const CrosswordPlacement& p = layout.placements[std::size_t(word)];
                // The run must begin where the word begins: for an across word at x = 2 seen from
                // x = 4, first is -2.
                EXPECT_EQ(first, down ? p.y - y : p.x - x) << answers[std::size_t(word)] << " touches a word end to end";
                // And the run must be exactly as long as the answer, counted in characters rather
                // than bytes.
                EXPECT_EQ(last - first + 1, characterCount(answers[std::size_t(word)]))
                    << answers[std::size_t(word)] << " touches a word end to end";
            }
        }
    }
    EXPECT_EQ(layout.crossings, crossings);
    int groups = 0;
    // Each placed word that is its own root starts a group; one group means all are connected.
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (layout.placements[i].placed && root(static_cast<int>(i)) == static_cast<int>(i))
            ++groups;
    EXPECT_EQ(groups, 1) << "the placed words are not connected";
}

std::vector<std::string> commonWords(std::size_t count, std::size_t from = 0)
{
    // ZENTROVA_TEST_DATA names the folder holding the word file.
    std::ifstream in(std::string(ZENTROVA_TEST_DATA) + "/crossword/common-words.txt");
    std::vector<std::string> words;
    for (std::string w; std::getline(in, w);)
        words.push_back(w);
    std::vector<std::string> out;
    // Takes every third line starting at from, so offsets 0, 1 and 2 give samples with no line in
    // common; stops at count or the end of the file.
    for (std::size_t i = from; out.size() < count && i < words.size(); i += 3)
        out.push_back(words[i]);
    return out;
}

const std::vector<std::string> kAstronomy = {
    "mercury", "venus",  "earth",  "mars",   "jupiter", "saturn",  "uranus", "neptune",   "pluto", "comet",
    "asteroid", "galaxy", "nebula", "quasar", "pulsar",  "eclipse", "meteor", "telescope", "orbit", "gravity"};

// German fruit, with umlauts in upper and lower case.
const std::vector<std::string> kFruit = {"Äpfel",     "Birnen",    "Kirschen",     "Pflaumen", "Brombeeren", "äpfelchen",
                                         "Südfrüchte", "Himbeeren", "Erdbeeren",    "Pfirsiche", "Aprikosen",  "Zitronen",
                                         "Kürbis",     "Bananen",   "Trauben",      "Quitten"};

// The words of at least `letters` letters, in the file's order.
std::vector<std::string> longCommonWords(std::size_t count, std::size_t letters)
{
    std::vector<std::string> out;
    // Goes over the three offsets, up to 400 words each, and keeps words long enough until count
    // is reached.
    for (const std::size_t from : {0u, 1u, 2u})
        for (const std::string& w : commonWords(400, from))
            if (w.size() >= letters && out.size() < count)
                out.push_back(w);
    return out;
}

double stretch(const CrosswordLayout& l)
{
    // Longer side over shorter: 12 × 8 gives 1.5; max with 1 keeps an empty layout from dividing
    // by zero.
    return double(std::max(l.width, l.height)) / std::max(1, std::min(l.width, l.height));
}

} // namespace

TEST(CrosswordLayout, EveryListIsLaidOutByTheRules)
{
    struct Case {
        const char* name;
        std::vector<std::string> answers;
        int placed;
    };
    const std::vector<Case> cases = {
        {"one word", {"alone"}, 1},
        {"two words sharing one letter", {"HELLO", "world"}, 2},
        {"a word inside another", {"cart", "art", "car"}, 3},
        {"one-letter and long words", {"a", "banana", "nab"}, 3},
        {"astronomy", kAstronomy, 20},
        {"fruit with umlauts", kFruit, 16},
        {"greek", {"ΑΛΦΑ", "βήτα", "ΓΑΜΜΑ", "δέλτα", "ΘΗΤΑ", "λάμδα", "ΣΙΓΜΑ", "ΩΜΕΓΑ", "ΠΙ"}, 9},
        {"cyrillic", {"Москва", "КИЕВ", "минск", "ВАРШАВА", "Прага", "София", "Рига"}, 7},
        {"a hundred common words", commonWords(100), 100},
        {"fifty-letter words", {std::string(50, 'a'), std::string(49, 'b') + "a", std::string(50, 'c')}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CrosswordLayout layout = layOutCrossword(c.answers);
        EXPECT_EQ(layout.placedCount(), c.placed);
        expectValidLayout(c.answers, layout);
    }

    // Packing a long list moves words about and makes room for them by
    // taking others out; every seed takes another path through that.
    const std::vector<std::string> sixty = commonWords(60, 1);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("sixty common words, seed " + std::to_string(seed));
        CrosswordLayoutOptions options;
        options.seed = seed;
        const CrosswordLayout layout = layOutCrossword(sixty, options);
        EXPECT_EQ(layout.placedCount(), 60);
        expectValidLayout(sixty, layout);
    }
}

// Long lists too stay inside the size limit with every answer placed; the
// wanted shape, held within the stretch limit, decides which side is longer.
TEST(CrosswordLayout, GridsTakeTheWantedShapeAndNeverAStrip)
{
    struct Case {
        const char* name;
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        {"astronomy", kAstronomy},
        {"forty common words", commonWords(40, 2)},
        {"a hundred common words", commonWords(100, 1)},
        {"a hundred long words", longCommonWords(100, 8)},
    };
    ASSERT_EQ(cases.back().answers.size(), 100u);
    for (const Case& c : cases) {
        // A wanted width over height of 3.0 lies beyond the stretch limit, which still caps the
        // result.
        for (const double aspect : {1.0, kMaxLayoutStretch, 1 / kMaxLayoutStretch, 3.0}) {
            SCOPED_TRACE(std::string(c.name) + ", width / height wanted " + std::to_string(aspect));
            CrosswordLayoutOptions options;
            options.aspect = aspect;
            const CrosswordLayout layout = layOutCrossword(c.answers, options);
            EXPECT_EQ(layout.placedCount(), static_cast<int>(c.answers.size()));
            expectValidLayout(c.answers, layout);
            EXPECT_LE(stretch(layout), kMaxLayoutStretch) << layout.width << " x " << layout.height;
            if (aspect > 1) {
                EXPECT_GT(layout.width, layout.height);
            } else if (aspect < 1) {
                EXPECT_LT(layout.width, layout.height);
            }
        }
    }

    // Two words that cross only near their ends leave no squarer way.
    const std::vector<std::string> forced = {"telescope", "pluto"};
    const CrosswordLayout layout = layOutCrossword(forced);
    EXPECT_EQ(layout.placedCount(), 2);
    // The stretch check is waived for this pair, and the layout must still follow every rule.
    EXPECT_GT(stretch(layout), kMaxLayoutStretch);
    expectValidLayout(forced, layout);
}

TEST(CrosswordLayout, LettersCrossOnlyWhenEqualInUpperCase)
{
    // "bär" and "ÄRGER" meet on Ä or R; "MANTA" has an A, which is not Ä, and nothing else in common.
    const std::vector<std::string> answers = {"bär", "ÄRGER", "MANTA"};
    const CrosswordLayout layout = layOutCrossword(answers);
    expectValidLayout(answers, layout);
    // unplaced lists the indices of answers left out: here only MANTA, index 2.
    EXPECT_EQ(layout.unplaced(), std::vector<int>{2});
    EXPECT_TRUE(layout.placements[0].placed && layout.placements[1].placed);
}

TEST(CrosswordLayout, AWordThatCannotConnectIsNamedAndTheRestIsLaidOut)
{
    AnswerListError error;
    // DOG shares no letter with CAT, TACT or ACT.
    const auto entries = parseAnswerList("CAT: pet\nTACT: skill\nDOG: another pet\nACT: deed\n", error);
    ASSERT_TRUE(entries) << error.message;
    const CrosswordLayout layout = layOutAnswers(*entries);
    EXPECT_EQ(layout.unplaced(), std::vector<int>{2});
    expectValidLayout({"CAT", "TACT", "DOG", "ACT"}, layout);
    EXPECT_EQ(unplacedMessage(*entries, layout),
              "This answer could not be connected to the others: \"DOG\" (line 3).");

    // Two groups with no letter in common: the larger one is laid out.
    const std::vector<std::string> split = {"xyz", "abc", "bca", "zyx", "cab"};
    const CrosswordLayout two = layOutCrossword(split);
    // xyz and zyx form a group of two, abc, bca and cab one of three; the three are kept, so
    // indices 0 and 3 are out.
    EXPECT_EQ(two.unplaced(), (std::vector<int>{0, 3}));
    expectValidLayout(split, two);
}

TEST(CrosswordLayout, WordsThatDoNotFitTheLimitAreLeftOut)
{
    CrosswordLayoutOptions options;
    options.maxSide = 6;
    const std::vector<std::string> answers = {"planet", "orbit", "asteroids", "tan", "net"};
    const CrosswordLayout layout = layOutCrossword(answers, options);
    expectValidLayout(answers, layout, 6);
    // Nine letters never fit six squares, so the answer is flagged as kept out by the limit.
    EXPECT_FALSE(layout.placements[2].placed) << "nine letters never fit six squares";
    EXPECT_TRUE(layout.placements[2].pastSizeLimit);
    EXPECT_TRUE(layout.placements[0].placed);
}

TEST(CrosswordLayout, AnswersTheSizeLimitKeptOutAreNamedForIt)
{
    // Within 3 x 3, CDE crosses ABC or EFG but not both: whichever way it
    // runs, the other one would stand out past the limit. XYZ shares no letter.
    AnswerListError error;
    const auto entries = parseAnswerList("ABC: one\nCDE: two\nEFG: three\nXYZ: apart\n", error);
    ASSERT_TRUE(entries) << error.message;
    CrosswordLayoutOptions options;
    options.maxSide = 3;
    const CrosswordLayout layout = layOutAnswers(*entries, options);
    expectValidLayout({"ABC", "CDE", "EFG", "XYZ"}, layout, 3);
    ASSERT_EQ(layout.placedCount(), 2);
    EXPECT_TRUE(layout.placements[1].placed);
    // Whichever of ABC and EFG is left out is the one the message names for the limit.
    const int out = layout.placements[0].placed ? 2 : 0;
    EXPECT_TRUE(layout.placements[std::size_t(out)].pastSizeLimit);
    // XYZ is out because it connects to nothing, not because of the limit.
    EXPECT_FALSE(layout.placements[3].pastSizeLimit);
    const AnswerEntry& e = (*entries)[std::size_t(out)];
    EXPECT_EQ(unplacedMessage(*entries, layout),
              "This answer could not be connected to the others: \"XYZ\" (line 4). This answer was left out "
              "because the grid would pass the 3 × 3 limit: \"" + e.answer + "\" (line " + std::to_string(e.line) +
                  ").");

    // The full size: a list far longer than 50 x 50 holds. Most of what is
    // left out is named for the limit (an answer whose letters are all taken
    // in crossings could not be connected anywhere).
    const std::vector<std::string> stems = commonWords(133);
    std::string list;
    for (std::size_t i = 0; i < 600; ++i)
        list += stems[i % stems.size()] + char('a' + i / stems.size()) + ": clue\n";
    const auto many = parseAnswerList(list, error);
    ASSERT_TRUE(many) << error.message;
    const CrosswordLayout full = layOutAnswers(*many);
    ASSERT_LT(full.placedCount(), 600);
    EXPECT_TRUE(full.width == 50 || full.height == 50) << full.width << " x " << full.height;
    const std::vector<int> leftOut = full.unplaced();
    const auto pastLimit = std::count_if(leftOut.begin(), leftOut.end(), [&](int i) {
        return full.placements[std::size_t(i)].pastSizeLimit;
    });
    // More than nine tenths of those left out must be flagged for the limit, rounded down in
    // integers.
    EXPECT_GT(pastLimit, std::ptrdiff_t(leftOut.size() * 9 / 10));
    EXPECT_NE(unplacedMessage(*many, full).find("These answers were left out because the grid would pass the 50 × 50 "
                                                "limit: "),
              std::string::npos);
}

TEST(CrosswordLayout, ASeedAlwaysGivesTheSameLayoutAndSeedsDiffer)
{
    // A layout's key is every placement with the box size and crossing count, so equal keys mean
    // equal layouts.
    const auto key = [](const CrosswordLayout& l) {
        std::vector<std::tuple<bool, int, int, bool>> k;
        for (const CrosswordPlacement& p : l.placements)
            k.emplace_back(p.placed, p.x, p.y, p.down);
        return std::make_tuple(k, l.width, l.height, l.crossings);
    };
    CrosswordLayoutOptions options;
    options.seed = 7;
    EXPECT_EQ(key(layOutCrossword(kAstronomy, options)), key(layOutCrossword(kAstronomy, options)));
    const std::vector<std::string> hundred = commonWords(100, 2);
    EXPECT_EQ(key(layOutCrossword(hundred, options)), key(layOutCrossword(hundred, options)));
    std::set<decltype(key(CrosswordLayout{}))> seen;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        options.seed = seed;
        seen.insert(key(layOutCrossword(kAstronomy, options)));
    }
    EXPECT_GT(seen.size(), 1u) << "another seed should offer another layout";
}

TEST(CrosswordLayout, ASearchCutShortStillGivesAValidLayout)
{
    CrosswordLayoutOptions options;
    // High effort but a 20 ms time limit: the search stops on time and still places all 40 words.
    options.effort = 1000000;
    options.timeLimit = std::chrono::milliseconds(20);
    const std::vector<std::string> answers = commonWords(40, 1);
    const CrosswordLayout layout = layOutCrossword(answers, options);
    EXPECT_EQ(layout.placedCount(), 40);
    expectValidLayout(answers, layout);

    // Far more words than a grid holds, and little effort: the work runs out,
    // what was placed is a valid layout and the rest is named.
    const std::vector<std::string> stems = commonWords(133);
    std::vector<std::string> many;
    // 3000 distinct answers, suffixes a to w, far more than a 50 × 50 grid holds.
    for (std::size_t i = 0; i < 3000; ++i)
        many.push_back(stems[i % stems.size()] + char('a' + i / stems.size()));
    options = {};
    options.effort = 1;
    const CrosswordLayout crowded = layOutCrossword(many, options);
    EXPECT_GT(crowded.placedCount(), 20);
    // Every answer not placed is listed, so placed and unplaced add up to the whole list.
    EXPECT_EQ(crowded.unplaced().size(), many.size() - std::size_t(crowded.placedCount()));
    expectValidLayout(many, crowded);
}

TEST(CrosswordFromList, TheModelHoldsTheLayoutWithNumbersAndShape)
{
    AnswerListError error;
    const auto entries = parseAnswerList("cat: pet\nten: number\nno: refusal\nzzz: unplaced\n", error);
    ASSERT_TRUE(entries) << error.message;
    CrosswordLayout layout;
    layout.width = 4;
    layout.height = 3;
    layout.crossings = 2;
    // CAT across at (0, 0), TEN down from (2, 0), NO across at (2, 2), and zzz left unplaced; the
    // words cross on T and N.
    layout.placements = {{true, 0, 0, false}, {true, 2, 0, true}, {true, 2, 2, false}, {}};

    const CrosswordModel m = crosswordFromLayout(*entries, layout);
    EXPECT_EQ(m.charwidth, 4);
    EXPECT_EQ(m.charheight, 3);
    // Across words come before down words; numbers follow start squares: CAT 1, TEN 2, NO 3, and
    // zzz appears nowhere.
    const std::vector<CrosswordWord> expected = {
        {"pet", "CAT", 0, 0, 3, false, 1},
        {"refusal", "NO", 2, 2, 2, false, 3},
        {"number", "TEN", 2, 0, 3, true, 2},
    };
    EXPECT_EQ(m.words, expected);
    // Rows top to bottom: CAT, then E under T, then N and O; X marks a used square.
    const char* shape[] = {"XXX.", "..X.", "..XX"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool square = shape[y][x] == 'X';
            EXPECT_EQ(m.inWord[x][y], square) << x << "," << y;
            EXPECT_EQ(m.inPuzzle[x][y], square) << x << "," << y;
            EXPECT_FALSE(m.clash[x][y]);
        }
    // The arrays are indexed [x][y], so [2][0] is TEN's first letter.
    EXPECT_EQ(m.solution[2][0], U'T');

    // With blocks the empty squares join the puzzle but stay out of every word.
    const CrosswordModel blocks = crosswordFromLayout(*entries, layout, EmptySquares::Blocks);
    EXPECT_EQ(blocks.words, expected);
    EXPECT_TRUE(blocks.inPuzzle[0][2] && blocks.inPuzzle[3][0]) << "empty squares become blocks";
    EXPECT_FALSE(blocks.inWord[0][2]);
}

TEST(CrosswordFromList, ALaidOutListReadsBackAsTheSameWords)
{
    AnswerListError error;
    const auto entries = parseAnswerList("Äpfel: apples\nKürbis: pumpkin\nSüd-früchte: southern fruit\n"
                                         "Birnen: pears\nKirschen: cherries\nPfirsiche: peaches\n",
                                         error);
    ASSERT_TRUE(entries) << error.message;
    const CrosswordLayout layout = layOutAnswers(*entries);
    ASSERT_EQ(layout.placedCount(), 6);
    CrosswordModel m = crosswordFromLayout(*entries, layout);
    std::map<std::tuple<int, int, bool>, std::string> placed;
    for (const CrosswordWord& w : m.words) {
        EXPECT_GT(w.number, 0);
        // Records each placed word by its start square and direction to compare with the model's
        // reading.
        placed[{w.x, w.y, w.down}] = w.answer;
    }
    for (int x = 0; x < m.columns(); ++x)
        for (int y = 0; y < m.rows(); ++y)
            EXPECT_FALSE(m.clash[x][y]);
    // The model's own reading of the squares finds exactly the placed words.
    m.deriveWords();
    ASSERT_EQ(m.words.size(), placed.size());
    for (const CrosswordWord& w : m.words)
        EXPECT_EQ(characterCount(placed[{w.x, w.y, w.down}]), w.length);
    // "Süd-früchte" is stored without its hyphen and upper-cased, and appears exactly once.
    EXPECT_EQ(std::count_if(placed.begin(), placed.end(), [](auto& p) { return p.second == "SÜDFRÜCHTE"; }), 1);
}
