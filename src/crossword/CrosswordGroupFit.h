#pragma once

#include "foundation/Length.h"

namespace zentrova {

class DrawingContext;
class PageLayout;
class XWord;
class XWordClue;

// The height, in millimetres, a clue list needs at this width to show every
// line of its text in its crossword's clue font, as measured by `measure`.
float clueListHeightMm(const XWordClue& list, float widthMm, DrawingContext& measure);

// Sizes and places a crossword group for its words: the grid's squares at
// most 8 mm, the across and down lists side by side below it, each as tall as
// its text needs, the hidden solution beside the grid. The group's top-left
// corner goes as near `at` as keeps it inside `area`; the squares shrink
// when the group would not fit otherwise.
void fitCrosswordGroup(XWord& crossword, const LengthPoint& at, const LengthRect& area, DrawingContext& measure);

// The page under the height `yMm`, less a margin on every side.
LengthRect pageAreaAt(const PageLayout& pages, float yMm, float marginMm = 10.0f);

} // namespace zentrova
