/*
 * Checks the search-based layout against stored digests, tight and shaped grids and an impossible
 * puzzle, and also drives the packer directly. Word lists and digests come from the wordsearch
 * folder under ZENTROVA_TEST_DATA. Puzzle builds a seeded word search from a list, digest
 * condenses the grid and placements into one number, and expectEveryWordInPlace checks a finished
 * layout. The WordPacker tests build a PackRequest by hand and read the optional per-word
 * placements that packWords returns.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "model/DocumentModel.h"
#include "support/RecordingUi.h"
#include "wordsearch/WordPacker.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {

const std::string kDataDir = std::string(ZENTROVA_TEST_DATA) + "/wordsearch/";

// Skips blank lines and lines starting with #; a file that cannot be opened yields an empty list,
// because the first getline already fails.
std::vector<std::string> readList(const std::string& name)
{
    std::ifstream in(kDataDir + name);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            words.push_back(line);
    return words;
}

struct Puzzle {
    DocumentModel model;
    test::RecordingUi ui;
    WordSearch* ws;

    Puzzle(int size, int difficulty, const std::vector<std::string>& words, unsigned seed)
    {
        model.setUi(&ui);
        ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect::mm(0, 100, 0, 100), 0));
        ws->setSize(size, size);
        ws->difficulty = difficulty;
        for (const std::string& w : words)
            ws->words.push_back({w});
        // The seed is set last, so generate starts from the seed's first draw.
        model.random().seed(seed);
    }
    ~Puzzle() { model.setUi(nullptr); }
};

// Folds every letter, column by column, and then each word's position and direction into 64 bits
// by XOR and multiply, so both order and value count. The offsets of 100 and 10 make negative
// values non-negative before the cast; a direction of -1 mixes as 9.
std::uint64_t digest(const WordSearch& ws)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (int x = 0; x < ws.charWidth(); ++x)
        for (int y = 0; y < ws.charHeight(); ++y)
            mix(ws.letters[x][y]);
    for (const PlacedWord& w : ws.words) {
        mix(static_cast<std::uint64_t>(w.x + 100));
        mix(static_cast<std::uint64_t>(w.y + 100));
        mix(static_cast<std::uint64_t>(w.xdir + 10));
        mix(static_cast<std::uint64_t>(w.ydir + 10));
    }
    return h;
}

// Every word lies in the grid, inside the shape, in a direction its
// difficulty allows, with its letters in the cells; no cell is left empty.
void expectEveryWordInPlace(const WordSearch& ws)
{
    std::set<std::pair<int, int>> allowed;
    // Only the first directionCount(difficulty) entries of kDirections are allowed.
    for (int d = 0; d < directionCount(ws.difficulty); ++d)
        allowed.insert({kDirections[d].xdir, kDirections[d].ydir});
    for (const PlacedWord& w : ws.words) {
        SCOPED_TRACE(w.text);
        EXPECT_TRUE(allowed.count({w.xdir, w.ydir})) << w.xdir << "," << w.ydir;
        // Positions step by decoded characters, not bytes, so multi-byte letters line up with grid
        // cells.
        const std::u32string chars = decodeUtf8(w.text);
        for (int k = 0; k < static_cast<int>(chars.size()); ++k) {
            const int x = w.x + k * w.xdir, y = w.y + k * w.ydir;
            ASSERT_TRUE(ws.inGrid(x, y));
            EXPECT_TRUE(ws.inPuzzle[x][y]);
            if (chars[static_cast<std::size_t>(k)] != U' ') {
                EXPECT_EQ(ws.letters[x][y], upperCase(chars[static_cast<std::size_t>(k)]));
            }
        }
    }
    for (int x = 0; x < ws.charWidth(); ++x)
        for (int y = 0; y < ws.charHeight(); ++y)
            EXPECT_NE(ws.letters[x][y], U' ');
}

} // namespace

// The digests were taken with the random placement alone, before the search
// existed: a puzzle it could lay out must come out exactly the same.
TEST(WordSearchSearchLayout, LayoutsOfTheRandomPlacementAreUnchanged)
{
    std::ifstream in(kDataDir + "random-layout-digests.txt");
    ASSERT_TRUE(in);
    std::string line;
    int compared = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string list, hex;
        int size = 0, count = 0, difficulty = 0, placedAll = 0;
        unsigned seed = 0;
        // Each line gives the list, the size, the word count, the difficulty, the seed, whether
        // the random placement placed every word, and the 16-digit hex digest.
        fields >> list >> size >> count >> difficulty >> seed >> placedAll >> hex;
        // Puzzles that the random placement could not finish have no stored layout to match.
        if (!placedAll)
            continue;
        SCOPED_TRACE(line);
        std::vector<std::string> words = readList(list);
        // Only the first count words of the list are used.
        words.resize(static_cast<std::size_t>(count));
        Puzzle p(size, difficulty, words, seed);
        ASSERT_TRUE(p.ws->generate());
        char got[17];
        // Writes lower-case, zero-padded hex to match the file; got holds 16 digits plus the
        // terminator.
        std::snprintf(got, sizeof got, "%016llx", static_cast<unsigned long long>(digest(*p.ws)));
        EXPECT_EQ(got, hex);
        ++compared;
    }
    // Requiring more than 200 comparisons keeps a mostly skipped or truncated file from passing
    // quietly.
    EXPECT_GT(compared, 200);
}

TEST(WordSearchSearchLayout, TightGridsHoldEveryWord)
{
    struct Case {
        const char* list;
        int difficulty;
        unsigned seed;
    };
    // 35 words fill 86 % of a 15 x 15 grid; 45 words have more letters than it has cells.
    const Case cases[] = {
        {"common-35.txt", Hard, 1},   {"common-35.txt", Hard, 2},   {"common-35.txt", Medium, 3},
        {"common-45.txt", Hard, 4},   {"common-45.txt", Hard, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " difficulty " << c.difficulty << " seed " << c.seed);
        Puzzle p(15, c.difficulty, readList(c.list), c.seed);
        EXPECT_TRUE(p.ws->generate());
        EXPECT_TRUE(p.ui.messages.empty());
        expectEveryWordInPlace(*p.ws);
    }

    // The same seed lays out the same puzzle.
    Puzzle first(15, Hard, readList("common-45.txt"), 4), again(15, Hard, readList("common-45.txt"), 4);
    first.ws->generate();
    again.ws->generate();
    EXPECT_EQ(digest(*again.ws), digest(*first.ws));
}

TEST(WordSearchSearchLayout, ShapedGridKeepsWordsInsideTheShape)
{
    // A diamond: only cells near the centre belong to the puzzle. Easy allows
    // across and down only.
    std::vector<std::string> words = readList("fruit-and-vegetables.txt");
    words.resize(14);
    Puzzle p(13, Easy, words, 9);
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y)
            p.ws->inPuzzle[x][y] = std::abs(x - 6) + std::abs(y - 6) <= 8;
    EXPECT_TRUE(p.ws->generate());
    EXPECT_TRUE(p.ui.messages.empty());
    expectEveryWordInPlace(*p.ws);
}

TEST(WordSearchSearchLayout, ImpossiblePuzzleNamesTheWordsWithoutAPlace)
{
    // Six words with no letter in common need 30 cells; a 5 x 5 grid has 25.
    Puzzle p(5, Easy, {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY", "01234"}, 5);
    EXPECT_FALSE(p.ws->generate());
    ASSERT_EQ(p.ui.messages.size(), 1u);
    const std::string& text = p.ui.messages[0].text;
    const std::string head = "Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger\n"
                             "No place was found for: ";
    ASSERT_EQ(text.substr(0, head.size()), head);

    // Five words fill the grid; the one named is the one left without a place.
    std::vector<std::string> unplaced;
    // A word left without a place keeps position and direction zero, which is how it is found
    // here.
    for (const PlacedWord& w : p.ws->words)
        if (w == PlacedWord{w.text, 0, 0, 0, 0})
            unplaced.push_back(w.text);
    ASSERT_EQ(unplaced.size(), 1u);
    EXPECT_EQ(text.substr(head.size()), unplaced[0]);
    // Dropping the unplaced word lets the other five be checked as a complete layout.
    std::erase_if(p.ws->words, [](const PlacedWord& w) { return w.xdir == 0 && w.ydir == 0; });
    expectEveryWordInPlace(*p.ws);
}

TEST(WordPacker, FortyFiveWordsFitAFifteenGridForNearlyEverySeed)
{
    PackRequest request;
    request.columns = request.rows = 15;
    // The shape holds one flag per cell, 15 * 15 = 225, all in, and all eight directions are
    // offered.
    request.shape.assign(225, true);
    request.directions.assign(std::begin(kDirections), std::end(kDirections));
    for (const std::string& w : readList("common-45.txt"))
        request.words.push_back(decodeUtf8(asciiUpper(w)));
    int complete = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed)
        complete += packWords(request, seed).complete() ? 1 : 0;
    EXPECT_GE(complete, 38);
}

TEST(WordPacker, ProvesImpossibilityWithoutSpendingTheBudget)
{
    // Two different words for the only row: a complete search ends quickly.
    PackRequest request;
    request.columns = 4;
    request.rows = 2;
    // The eight flags alternate in and out, leaving four cells. ABCD and EFGH share no letter, so
    // at most one of them fits.
    request.shape = {true, false, true, false, true, false, true, false};
    request.directions = {kDirections[0]};
    request.words = {U"ABCD", U"EFGH", U"   "};
    // The budget is far too large to run out, so the failure must come from the search ending by
    // itself.
    const PackResult r = packWords(request, 1, 1'000'000'000'000);
    EXPECT_FALSE(r.complete());
    ASSERT_EQ(r.placements.size(), 3u);
    // Exactly one of the two four-letter words is placed.
    EXPECT_EQ(r.placements[0].has_value() + r.placements[1].has_value(), 1);
    // Spaces fit any cell of the shape, even under another word's letters.
    EXPECT_TRUE(r.placements[2].has_value());
}

TEST(WordPacker, AWordNeverHidesWhollyInsideAnother)
{
    PackRequest request;
    request.columns = 5;
    request.rows = 1;
    request.shape.assign(5, true);
    request.directions = {kDirections[0]};
    // PEA matches the first three cells of PEACH, yet the test expects it to stay unplaced.
    request.words = {U"PEACH", U"PEA"};
    const PackResult r = packWords(request, 3);
    EXPECT_TRUE(r.placements[0].has_value());
    EXPECT_FALSE(r.placements[1].has_value());
}
