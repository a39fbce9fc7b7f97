/*
 * Checks the 15-bit generator Random: seed 1 must give a fixed known sequence, reseeding restarts
 * it, and values stay within 0 to 32767.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Random.h"

using namespace zentrova;

TEST(Random, SeedOneGivesTheClassicSequence)
{
    Random r(1);
    const std::vector<int> expected = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    std::vector<int> got;
    for (std::size_t i = 0; i < expected.size(); ++i)
        got.push_back(r.rand15());
    EXPECT_EQ(got, expected);

    r.seed(1);
    EXPECT_EQ(r.rand15(), 41) << "reseeding restarts the sequence";
}

TEST(Random, StaysWithinFifteenBitsAndCoversTheRange)
{
    Random r(12345);
    int lo = 32767, hi = 0;
    // 200000 draws must reach both ends of the 15-bit range.
    for (int i = 0; i < 200000; ++i) {
        const int v = r.rand15();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 32767);
}
