#pragma once

#include <cstdint>

namespace zentrova {

// The classic C runtime's linear congruential generator, so a given seed gives
// the same layouts on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : state_(seed) {}
    void seed(std::uint32_t s) { state_ = s; }
    // 0..32767
    int rand15()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    void seedFromClock();

private:
    std::uint32_t state_;
};

} // namespace zentrova
