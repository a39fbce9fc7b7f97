#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace zentrova {

// Equal blocks for an object made by the thousand whose size is mostly inline
// storage (a word search carries its 50 x 50 grids). Blocks come from 2 MB
// slabs the kernel may back with one huge page each, so a batch of puzzles
// pays one page fault per slab instead of several per object; freed blocks
// are reused first. Slabs live as long as the process.
class BlockPool {
public:
    explicit BlockPool(std::size_t blockSize);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // A size larger than the block (a derived class) goes to the heap; give
    // release the same size as allocate.
    void* allocate(std::size_t size);
    void release(void* block, std::size_t size) noexcept;

private:
    void addSlab();

    const std::size_t blockSize;
    std::mutex lock;
    std::vector<void*> freeBlocks;
    char* next = nullptr; // unused part of the newest slab
    char* end = nullptr;
};

} // namespace zentrova
