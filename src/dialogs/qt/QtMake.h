#pragma once

#include <utility>

namespace zentrova {

// Creates a Qt object whose lifetime its Qt parent manages: pass the parent,
// or add the result to a layout or widget that takes it over at once.
template <class T, class... Args>
T* makeChild(Args&&... args)
{
    return new T(std::forward<Args>(args)...);
}

} // namespace zentrova
