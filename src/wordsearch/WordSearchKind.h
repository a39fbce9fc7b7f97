#pragma once

namespace zentrova {

inline constexpr int ID_INSERT_WORDSEARCH = 32783;

// Word searches with their word list and hidden solution, as one registered kind.
void registerWordSearchKind();

} // namespace zentrova
