#pragma once

#include <libxml/tree.h>

#include <string>

namespace zentrova {

// The element at or after `n`, skipping text and comments; null when there is none.
inline xmlNodePtr firstElement(xmlNodePtr n)
{
    while (n && n->type != XML_ELEMENT_NODE)
        n = n->next;
    return n;
}

inline std::string elementNameOf(xmlNodePtr e) { return reinterpret_cast<const char*>(e->name); }

} // namespace zentrova
