#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "crossword/CrosswordModel.h"
#include "foundation/Utf8.h"

using namespace zentrova;

namespace {
// The grid as rows of "." (letter square) and "#" (block).
std::vector<std::string> pictureOf(const CrosswordModel& m)
{
    std::vector<std::string> rows;
    for (int y = 0; y < m.charheight; ++y) {
        std::string row;
        for (int x = 0; x < m.charwidth; ++x)
            row += m.inWord[x][y] ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

std::vector<int> numbers(const CrosswordModel& m, bool down)
{
    std::vector<int> out;
    for (const auto& w : m.words)
        if (w.down == down)
            out.push_back(w.number);
    return out;
}

CrosswordWord word(int x, int y, int length, bool down, std::string answer = "")
{
    return {"", std::move(answer), x, y, length, down, 0};
}
} // namespace

TEST(CrosswordModel, DefaultPatternIsTheSevenBySevenGridNumberedInReadingOrder)
{
    CrosswordModel m;
    EXPECT_EQ(pictureOf(m), (std::vector<std::string>{"....##.", "##.#.#.", "#......", ".#.#.#.", "......#",
                                                      ".#.#.##", ".##...."}));
    EXPECT_EQ(numbers(m, false), (std::vector<int>{1, 5, 7, 8}));
    EXPECT_EQ(numbers(m, true), (std::vector<int>{3, 6, 2, 4})); // list order: (6,0), (0,3), (2,0), (4,1)
    ASSERT_EQ(m.words.size(), 8u);
    EXPECT_FALSE(m.hasText());
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y)
            EXPECT_TRUE(m.inPuzzle[x][y]);
}

TEST(CrosswordModel, FirstWordInListOrderDecidesACellAndADifferentLetterIsAClash)
{
    CrosswordModel m;
    m.words[0].answer = "ABCD";   // across 1 at (0,0)
    m.words[6].answer = "XYZXYZ"; // down 2 at (2,0)
    m.recompute();
    const char32_t row0[] = {U'A', U'B', U'C', U'D'};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(m.solution[x][0], row0[x]) << x;
    EXPECT_TRUE(m.clash[2][0]);
    EXPECT_EQ(m.solution[2][1], U'Y');
    EXPECT_FALSE(m.clash[2][1]);
    EXPECT_FALSE(m.clash[0][0]);
}

TEST(CrosswordModel, LettersCrossIgnoringCaseAndKeepWhatWasTyped)
{
    CrosswordModel m;
    m.words[0].answer = "ABcD";   // across 1 at (0,0)
    m.words[1].answer = "mZxxxx"; // across 5 at (1,2)
    m.words[2].answer = "xxéxxx"; // across 7 at (0,4)
    m.words[6].answer = "CyzxÉz"; // down 2 at (2,0) crosses all three
    m.recompute();
    for (int y : {0, 2, 4})
        EXPECT_FALSE(m.clash[2][y]) << y;
    // Each square keeps the letter of the first word in list order, as typed.
    EXPECT_EQ(m.solution[2][0], U'c');
    EXPECT_EQ(m.solution[2][2], U'Z');
    EXPECT_EQ(m.solution[2][4], U'é');
    EXPECT_EQ(m.solution[2][1], U'y');
}

TEST(CrosswordModel, MissingLettersNeverClash)
{
    CrosswordModel m;
    m.words[0].answer = "AB";   // across 1 covers (0..3,0); only two letters
    m.words[6].answer = "QRST"; // down 2 from (2,0): its first letter falls where across 1 has none
    m.recompute();
    EXPECT_EQ(m.solution[2][0], U'Q');
    EXPECT_FALSE(m.clash[2][0]);
    EXPECT_EQ(m.solution[3][0], 0u); // a letter square without a letter
    EXPECT_TRUE(m.inWord[3][0]);
    EXPECT_TRUE(m.hasText());
}

TEST(CrosswordModel, LettersAreCharactersNotBytes)
{
    CrosswordModel m;
    m.words[0].answer = "ÉTÉS";    // four letters, six bytes
    m.words[6].answer = "ÉÀBCDE";  // crosses across 1 at its third letter
    m.recompute();
    EXPECT_EQ(characterCount(m.words[0].answer), 4);
    EXPECT_EQ(m.solution[0][0], U'É');
    EXPECT_EQ(m.solution[3][0], U'S');
    EXPECT_EQ(m.solution[2][0], U'É');
    EXPECT_FALSE(m.clash[2][0]);
    EXPECT_EQ(m.solution[2][1], U'À');
    EXPECT_EQ(encodeUtf8(m.solution[2][1]), "À");
    // A stray byte is one letter of its own and never joins its neighbours.
    EXPECT_EQ(decodeUtf8("A\xC3" "B"), (std::u32string{U'A', 0xFFFD, U'B'}));
}

TEST(CrosswordModel, FindWordAtPrefersAcrossAndReportsBlocks)
{
    CrosswordModel m;
    struct Case { int x, y, expected; };
    const Case cases[] = {
        {2, 0, 0},  // across 1 crosses down 2
        {2, 1, 6},  // down 2 alone
        {4, 0, -1}, // a block
        {6, 3, 4},  // last cell of down 3
        {6, 4, -1}, // just past it
        {-1, 0, -1},
        {100, 100, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.findWordAt(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(CrosswordModel, WordsStartingInOneCellShareANumberAndLaterWordsRenumber)
{
    CrosswordModel m;
    m.words.push_back(word(0, 4, 3, true)); // down from the start of across 7
    m.recompute();
    EXPECT_EQ(m.words[2].number, 7);
    EXPECT_EQ(m.words.back().number, 7);
    EXPECT_EQ(m.words[3].number, 8);

    m.words.push_back(word(1, 0, 3, true)); // starts in the top row, right of 1
    m.recompute();
    EXPECT_EQ(m.words.back().number, 2);
    EXPECT_EQ(m.words[6].number, 3); // down at (2,0), formerly 2
    EXPECT_EQ(m.words[3].number, 9); // across at (3,6), formerly 8
}

TEST(CrosswordModel, WordsReachingOutsideTheGridOnlyTouchCellsInside)
{
    CrosswordModel m;
    m.clear();
    m.words = {word(5, 1, 10, false, "ABCDEFGHIJ"), word(-3, 3, 5, false, "KLMNO"), word(100, 100, 3, true, "XYZ"),
               word(3, 5, INT_MAX, true), word(INT_MAX, 2, INT_MAX, false), word(1, 1, -5, false),
               word(6, INT_MIN + 10, INT_MAX, true)};
    m.recompute();
    EXPECT_EQ(m.solution[5][1], U'A');
    EXPECT_EQ(m.solution[6][1], U'B');
    EXPECT_EQ(m.solution[0][3], U'N'); // k = 3 of a word starting at column -3
    EXPECT_EQ(m.solution[1][3], U'O');
    EXPECT_TRUE(m.inWord[3][6]);
    EXPECT_FALSE(m.inWord[1][1]);
    EXPECT_TRUE(m.inWord[6][6]);
    EXPECT_EQ(m.words[0].number, 1);
    EXPECT_EQ(m.words[1].number, 0); // starts outside: no number
    EXPECT_EQ(m.words[2].number, 0);

    int acrossEnd = 0, downEnd = 0;
    m.extent(acrossEnd, downEnd);
    EXPECT_EQ(acrossEnd, INT_MAX);
    EXPECT_EQ(downEnd, INT_MAX);
}

TEST(CrosswordModel, ExtentLooksOnlyAlongEachWord)
{
    CrosswordModel m;
    int acrossEnd = -1, downEnd = -1;
    m.extent(acrossEnd, downEnd);
    EXPECT_EQ(acrossEnd, 7);
    EXPECT_EQ(downEnd, 7);
    m.clear();
    m.extent(acrossEnd, downEnd);
    EXPECT_EQ(acrossEnd, 0);
    EXPECT_EQ(downEnd, 0);
}

TEST(CrosswordModel, RunsStartOnlyWhereTwoOrMoreWordCellsBegin)
{
    CrosswordModel m;
    struct Case { int x, y, across, down; };
    const Case cases[] = {
        {0, 0, 4, 0},  // across 1; (0,1) below is a block
        {1, 0, 0, 0},  // inside a run
        {2, 0, 0, 6},  // down 2; across is not its start
        {6, 0, 0, 4},
        {6, 6, 0, 0},  // last cell of across 8
        {4, 0, 0, 0},  // block
        {0, 6, 0, 0},  // a single cell ending down 6 with a block on its right
        {-1, 0, 0, 0},
        {7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.acrossRunAt(c.x, c.y), c.across) << c.x << "," << c.y;
        EXPECT_EQ(m.downRunAt(c.x, c.y), c.down) << c.x << "," << c.y;
    }
}

TEST(CrosswordModel, DeriveWordsRecoversTheDefaultWordsColumnByColumn)
{
    CrosswordModel m;
    m.deriveWords();
    std::vector<std::string> got;
    for (const auto& w : m.words)
        got.push_back(std::to_string(w.x) + "," + std::to_string(w.y) + (w.down ? "d" : "a") + std::to_string(w.length));
    EXPECT_EQ(got, (std::vector<std::string>{"0,0a4", "0,3d4", "0,4a6", "1,2a6", "2,0d6", "3,6a4", "4,1d6", "6,0d4"}));
}

TEST(CrosswordModel, ClearAndResizeKeepTheShapeOfTheGrid)
{
    CrosswordModel m;
    m.inPuzzle[6][6] = false;
    m.resize(3, 3);
    m.inPuzzle[2][2] = false;
    m.resize(9, 60); // grows; the height is clamped
    EXPECT_EQ(m.charwidth, 9);
    EXPECT_EQ(m.charheight, 50);
    EXPECT_FALSE(m.inPuzzle[2][2]);
    EXPECT_TRUE(m.inPuzzle[6][6]); // joined the grid again: in the shape
    EXPECT_TRUE(m.inPuzzle[8][49]);
    m.resize(0, -4);
    EXPECT_EQ(m.charwidth, 1);
    EXPECT_EQ(m.charheight, 1);

    m.resize(7, 7);
    m.inPuzzle[2][2] = false;
    m.clear();
    EXPECT_TRUE(m.inPuzzle[2][2]);
    EXPECT_TRUE(m.words.empty());
    EXPECT_FALSE(m.inWord[0][0]);
}
