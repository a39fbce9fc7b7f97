#pragma once

#include <optional>
#include <vector>

#include "foundation/DeviceGeometry.h"

namespace zentrova {

// The clip a context has been given through clipTo, kept with save/restore,
// so drawing can skip what lies wholly outside it. Rectangles are kept
// normalised (left <= right, bottom <= top).
class ClipTracker {
public:
    void intersect(const DeviceRect& r)
    {
        DeviceRect n{std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right),
                     std::min(r.top, r.bottom)};
        if (current) {
            n.left = std::max(n.left, current->left);
            n.right = std::min(n.right, current->right);
            n.top = std::min(n.top, current->top);
            n.bottom = std::max(n.bottom, current->bottom);
            // Nothing left: an empty box where the clip was.
            if (n.left > n.right)
                n.right = n.left;
            if (n.bottom > n.top)
                n.top = n.bottom;
        }
        current = n;
    }
    void save() { stack.push_back(current); }
    void restore()
    {
        if (stack.empty())
            return;
        current = stack.back();
        stack.pop_back();
    }
    const std::optional<DeviceRect>& box() const { return current; }

private:
    std::optional<DeviceRect> current;
    std::vector<std::optional<DeviceRect>> stack;
};

} // namespace zentrova
