#pragma once

#include <string>

#include "model/ItemKinds.h"

namespace zentrova {

class CrosswordModel;

inline constexpr int ID_INSERT_CROSSWORD = 32802;
inline constexpr int ID_INSERT_CROSSWORD_LIST = 32901;

// Crosswords with their across and down clue lists and hidden solution, as one
// registered kind, with Crossword from Word List as a second way to insert one.
void registerCrosswordKind();

// Places a group holding this crossword, sized for its words and clues, under
// the title (bold, the page's width from the click) when there is one.
GroupPlacer crosswordGroupPlacer(CrosswordModel crossword, std::string title = {});

} // namespace zentrova
