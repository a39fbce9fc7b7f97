#pragma once

#include <algorithm>
#include <climits>

// Integer geometry in the logical units of a drawing context (y grows upward).

namespace zentrova {

// Device arithmetic done wide and saturated back, so absurd rectangles from a
// file cannot overflow.
inline int clampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

struct DevicePoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const DevicePoint&, const DevicePoint&) = default;
};

struct DeviceSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DeviceSize&, const DeviceSize&) = default;
};

struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;

    int width() const { return right - left; }
    // Positive when top lies above bottom (y upward).
    int height() const { return top - bottom; }

    // Whether two rectangles overlap, whatever the orientation of either.
    bool intersects(const DeviceRect& o) const
    {
        const int l1 = std::min(left, right), r1 = std::max(left, right);
        const int b1 = std::min(top, bottom), t1 = std::max(top, bottom);
        const int l2 = std::min(o.left, o.right), r2 = std::max(o.left, o.right);
        const int b2 = std::min(o.top, o.bottom), t2 = std::max(o.top, o.bottom);
        return l1 <= r2 && l2 <= r1 && b1 <= t2 && b2 <= t1;
    }
};

} // namespace zentrova
