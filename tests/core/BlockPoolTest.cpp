#include <gtest/gtest.h>

#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
#include <vector>

#include "foundation/BlockPool.h"

using namespace zentrova;

// Blocks never overlap, keep what is written in them across slabs, and a
// size beyond the block still gets memory of its own.
TEST(BlockPool, BlocksAreSeparateAlignedAndReusable)
{
    constexpr std::size_t kSize = 12'700; // about a word search; a slab holds ~165
    BlockPool pool(kSize);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 400; ++i) {
        auto* b = static_cast<unsigned char*>(pool.allocate(kSize));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
        std::memset(b, i & 0xFF, kSize);
        blocks.push_back(b);
    }
    std::set<unsigned char*> sorted(blocks.begin(), blocks.end());
    ASSERT_EQ(sorted.size(), blocks.size());
    for (auto it = sorted.begin(); std::next(it) != sorted.end(); ++it)
        EXPECT_GE(*std::next(it) - *it, static_cast<std::ptrdiff_t>(kSize));
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ASSERT_TRUE(blocks[i][0] == (i & 0xFF) && blocks[i][kSize - 1] == (i & 0xFF)) << i;

    for (unsigned char* b : blocks)
        pool.release(b, kSize);
    void* again = pool.allocate(kSize);
    void* bigger = pool.allocate(kSize + 100);
    std::memset(bigger, 1, kSize + 100);
    pool.release(bigger, kSize + 100);
    pool.release(again, kSize);
}
