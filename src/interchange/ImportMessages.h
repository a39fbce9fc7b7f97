#pragma once

#include <string>
#include <vector>

#include "foundation/TextLines.h"
#include "foundation/Translate.h"

namespace zentrova {

// What both readers tell the user, worded once.

// x and y from 0.
inline std::string multiLetterSquareMessage(int x, int y, const std::string& text)
{
    return withArgs(ztr("PuzzleImport", "Square %1, %2 holds \"%3\"; a Zentrova square holds one letter."),
                    {std::to_string(x + 1), std::to_string(y + 1), text});
}

inline std::string controlCharacterSquareMessage(int x, int y, char32_t c)
{
    return withArgs(ztr("PuzzleImport", "Square %1, %2 holds the control character %3, which is not a letter; a "
                                        "Zentrova square holds one letter."),
                    {std::to_string(x + 1), std::to_string(y + 1), characterCode(c)});
}

inline std::string gridTooLargeMessage(long long width, long long height)
{
    return withArgs(ztr("PuzzleImport", "The puzzle's grid is %1 by %2 squares; Zentrova holds grids of at most 50 by "
                                        "50."),
                    {std::to_string(width), std::to_string(height)});
}

// `what` is one of the texts below, translated here.
inline constexpr const char* kCircledSquares = ZT_NOOP("PuzzleImport", "circled squares");
inline constexpr const char* kShadedSquares = ZT_NOOP("PuzzleImport", "shaded squares");
inline std::string notHeldMessage(const char* what)
{
    return withArgs(ztr("PuzzleImport", "The puzzle has %1, which Zentrova does not keep; the puzzle was read without "
                                        "them."),
                    {ztr("PuzzleImport", what)});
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
