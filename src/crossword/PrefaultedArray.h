#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

namespace zentrova {

// A fixed-size array of zeros whose memory the system maps in one go rather
// than a page at a time on first touch. Reading a word list writes some
// megabytes once; on a virtual machine a fault per page can cost more than
// the reading itself.
template <class T>
class PrefaultedArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PrefaultedArray() = default;
    explicit PrefaultedArray(std::size_t size) : size_(size)
    {
        if (size == 0)
            return;
        void* p = ::mmap(nullptr, size * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                         -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        data_ = static_cast<T*>(p);
    }
    PrefaultedArray(PrefaultedArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
    {
    }
    PrefaultedArray& operator=(PrefaultedArray&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    PrefaultedArray(const PrefaultedArray&) = delete;
    PrefaultedArray& operator=(const PrefaultedArray&) = delete;
    ~PrefaultedArray()
    {
        if (data_)
            ::munmap(data_, size_ * sizeof(T));
    }

    T* data() { return data_; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }

private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace zentrova
