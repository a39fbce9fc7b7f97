#pragma once

#include <string>
#include <vector>

#include "foundation/TextLines.h"

namespace zentrova {

// What both readers tell the user, worded once.

// x and y from 0.
inline std::string multiLetterSquareMessage(int x, int y, const std::string& text)
{
    return "Square " + std::to_string(x + 1) + ", " + std::to_string(y + 1) + " holds \"" + text +
           "\"; a Zentrova square holds one letter.";
}

inline std::string controlCharacterSquareMessage(int x, int y, char32_t c)
{
    return "Square " + std::to_string(x + 1) + ", " + std::to_string(y + 1) + " holds the control character " +
           characterCode(c) + ", which is not a letter; a Zentrova square holds one letter.";
}

inline std::string notHeldMessage(const std::string& what)
{
    return "The puzzle has " + what + ", which Zentrova does not keep; the puzzle was read without them.";
}

// One message for the user, a paragraph each.
inline std::string joinWarnings(const std::vector<std::string>& warnings)
{
    std::string joined;
    for (const std::string& w : warnings)
        joined += (joined.empty() ? "" : "\n\n") + w;
    return joined;
}

} // namespace zentrova
