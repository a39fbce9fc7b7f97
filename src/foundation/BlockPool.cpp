#include "foundation/BlockPool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace zentrova {

namespace {

constexpr std::size_t kSlabBytes = std::size_t(2) << 20;
constexpr std::size_t kBlockAlign = 64;

// Address sanitizing needs every object from the heap to see misuse.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

} // namespace

BlockPool::BlockPool(std::size_t size) : blockSize((size + kBlockAlign - 1) / kBlockAlign * kBlockAlign) {}

void* BlockPool::allocate(std::size_t size)
{
    if (!kPooled || size > blockSize)
        return ::operator new(size);
    std::lock_guard<std::mutex> guard(lock);
    if (!freeBlocks.empty()) {
        void* block = freeBlocks.back();
        freeBlocks.pop_back();
        return block;
    }
    if (static_cast<std::size_t>(end - next) < blockSize)
        addSlab();
    void* block = next;
    next += blockSize;
    return block;
}

void BlockPool::release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kPooled || size > blockSize) {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> guard(lock);
    try {
        freeBlocks.push_back(block);
    } catch (const std::bad_alloc&) {
        // The block stays unused rather than the free failing.
    }
}

void BlockPool::addSlab()
{
    // Twice the slab, trimmed to an aligned one: a huge page needs its own
    // aligned 2 MB.
    void* mapped = mmap(nullptr, 2 * kSlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    char* raw = static_cast<char*>(mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(raw);
    char* slab = raw + ((kSlabBytes - at % kSlabBytes) % kSlabBytes);
    if (slab > raw)
        munmap(raw, static_cast<std::size_t>(slab - raw));
    char* slabEnd = slab + kSlabBytes;
    if (slabEnd < raw + 2 * kSlabBytes)
        munmap(slabEnd, static_cast<std::size_t>(raw + 2 * kSlabBytes - slabEnd));
    // Only advice: without huge pages the slab faults in page by page.
    madvise(slab, kSlabBytes, MADV_HUGEPAGE);
    next = slab;
    end = slabEnd;
}

} // namespace zentrova
