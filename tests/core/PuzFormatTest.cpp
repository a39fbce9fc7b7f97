/*
 * Exercises the .puz reader and writer: writePuz turns a CrosswordModel into bytes or fills an
 * error string, and readPuz returns an ImportOutcome holding either a puzzle, possibly with a
 * warning, or an error. The tests round-trip a filled crossword with accented letters and check
 * which models the writer refuses. They also damage a fixture file at the offsets named in puz::
 * to see which faults only warn and which refuse the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Utf8.h"
#include "interchange/PuzFormat.h"
#include "interchange/PuzLayout.h"
#include "support/InterchangeFixtures.h"

using namespace zentrova;

TEST(Puz, CrosswordRoundTripKeepsGridNumbersCluesAndAnswers)
{
    CrosswordModel m = test::filledCrossword();
    m.words[2].clue = "Café crème, s'il vous plaît";
    // These letters lie beyond ASCII but inside Latin-1, the range the writer accepts.
    m.words[0].answer = "ÉÀÇÑ";
    m.recompute();
    std::string error;
    const std::optional<std::string> bytes = writePuz(m, error);
    ASSERT_TRUE(bytes) << error;
    // Bytes 2 to 13 hold the format's magic string, whose terminating NUL is counted, hence the
    // explicit length of 12.
    EXPECT_EQ(bytes->substr(2, 12), std::string("ACROSS&DOWN\0", 12));

    const ImportOutcome back = readPuz(*bytes);
    ASSERT_TRUE(back.puzzle) << back.error;
    EXPECT_TRUE(back.puzzle->warning.empty()) << back.puzzle->warning;
    const CrosswordModel& r = back.puzzle->crossword;
    EXPECT_EQ(r.charwidth, 7);
    EXPECT_EQ(r.charheight, 7);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            EXPECT_EQ(r.inWord[x][y], m.inWord[x][y]);
            EXPECT_EQ(r.solution[x][y], m.solution[x][y]);
        }
    ASSERT_EQ(r.words.size(), m.words.size());
    for (const CrosswordWord& w : m.words) {
        bool found = false;
        for (const CrosswordWord& v : r.words)
            if (v.x == w.x && v.y == w.y && v.down == w.down) {
                found = true;
                EXPECT_EQ(v.length, w.length);
                EXPECT_EQ(v.number, w.number);
                EXPECT_EQ(v.clue, w.clue);
                std::string shown; // the letters the grid shows, first word first
                for (int k = 0; k < w.length; ++k)
                    appendUtf8(shown, m.solution[std::size_t(w.down ? w.x : w.x + k)][std::size_t(w.down ? w.y + k : w.y)]);
                // The answer read back is compared with the original grid's letters rather than
                // the model's answer field.
                EXPECT_EQ(v.answer, shown);
            }
        EXPECT_TRUE(found) << w.x << "," << w.y;
    }
}

TEST(Puz, RefusesWhatTheFormatCannotHold)
{
    // Each case breaks one thing the writer cannot store and names a fragment the error must
    // contain: a square taken out of the puzzle's shape, a two-letter answer for the first word, a
    // letter beyond Latin-1, and an extra word that no run in the grid matches.
    const struct {
        const char* name;
        void (*change)(CrosswordModel&);
        const char* says;
    } cases[] = {
        {"shape", [](CrosswordModel& m) { m.inPuzzle[5][0] = false; }, "outside its shape"},
        {"missing letter", [](CrosswordModel& m) { m.words[0].answer = "AB"; }, "has no letter"},
        {"letter beyond Latin-1", [](CrosswordModel& m) { m.words[0].answer = "ŁABC"; }, "not in Latin-1"},
        {"word the grid does not show",
         [](CrosswordModel& m) { m.words.push_back({"", "AB", 0, 0, 2, false}); }, "differ from those runs"},
    };
    for (const auto& c : cases) {
        CrosswordModel m = test::filledCrossword();
        c.change(m);
        std::string error;
        EXPECT_FALSE(writePuz(m, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Puz, ReadsAHandWrittenFileWithLatin1Letters)
{
    const ImportOutcome in = readPuz(test::testFile("accents.puz"));
    ASSERT_TRUE(in.puzzle) << in.error;
    EXPECT_TRUE(in.puzzle->warning.empty());
    const CrosswordModel& m = in.puzzle->crossword;
    ASSERT_EQ(m.words.size(), 4u);
    EXPECT_EQ(m.words[0].answer, "ÉTÉ");
    EXPECT_EQ(m.words[0].clue, "Saison chaude");
    EXPECT_EQ(m.words[1].answer, "ILÉ");
    EXPECT_EQ(m.words[2].answer, "ÉPI");
    EXPECT_EQ(m.words[2].clue, "Tête de blé");
    EXPECT_EQ(m.words[3].number, 2);
}

TEST(Puz, AWrongChecksumReadsWithAWarningAndDamageIsRefused)
{
    const std::string good = test::testFile("accents.puz");
    ASSERT_GT(good.size(), 0x40u);

    std::string badSum = good;
    // Flipping bits in the first byte makes the checksums disagree; the file still loads, with a
    // warning.
    badSum[0] ^= 0x5A;
    const ImportOutcome warned = readPuz(badSum);
    ASSERT_TRUE(warned.puzzle) << warned.error;
    EXPECT_NE(warned.puzzle->warning.find("checksums do not match"), std::string::npos);

    std::string changedClue = good; // content changed after the sums were taken
    changedClue[changedClue.find("chaude")] = 'C';
    // Editing content after the sums were taken is also only warned about, so the puzzle is still
    // returned.
    EXPECT_FALSE(readPuz(changedClue).puzzle->warning.empty());

    // Every truncated copy, from empty to 20 bytes short, is refused outright.
    for (std::size_t cut : {std::size_t(0), std::size_t(10), std::size_t(0x33), std::size_t(0x34 + 9),
                            good.size() - 20})
        EXPECT_FALSE(readPuz(good.substr(0, cut)).puzzle) << "cut at " << cut;

    std::string locked = good;
    locked[puz::kScrambledOffset] = 4;
    EXPECT_NE(readPuz(locked).error.find("locked"), std::string::npos);

    std::string huge = good;
    // A width of 60 exceeds the 50-square limit.
    huge[puz::kWidthOffset] = char(60);
    EXPECT_NE(readPuz(huge).error.find("at most 50 by 50"), std::string::npos);

    std::string fewerClues = good;
    fewerClues[puz::kClueCountOffset] = 3;
    EXPECT_NE(readPuz(fewerClues).error.find("counts 3 clues, but its grid has 4 words."), std::string::npos);
    std::string swapped = good; // 4 written high byte first
    swapped[puz::kClueCountOffset] = 0;
    swapped[puz::kClueCountOffset + 1] = 4;
    // Read low byte first, the bytes 0 and 4 give 4 × 256 = 1024, so the reader names the byte
    // order as the likely cause.
    EXPECT_NE(readPuz(swapped).error.find("counts 1024 clues, but its grid has 4 words: the count is written in the wrong byte order"), std::string::npos);
}

TEST(Puz, AControlCharacterInTheSolutionIsRefusedNamingItsSquare)
{
    // Kept, it would be dropped on saving and the answer's later letters shift.
    std::string error;
    std::optional<std::string> bytes = writePuz(test::filledCrossword(), error);
    ASSERT_TRUE(bytes) << error;
    for (const char c : {'\x0B', '\x01', '\x7F'}) {
        std::string damaged = *bytes;
        // With the 7-wide grid, index 7 + 2 is the third square of the second row, and the error
        // counts from 1, column first.
        damaged[puz::kHeaderSize + 7 + 2] = c; // row 2, column 3
        const ImportOutcome in = readPuz(damaged);
        EXPECT_FALSE(in.puzzle);
        EXPECT_NE(in.error.find("Square 3, 2 holds the control character U+00"), std::string::npos) << in.error;
    }
}
