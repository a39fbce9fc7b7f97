#pragma once

#include "crossword/CrosswordGridStyle.h"
#include "crossword/CrosswordModel.h"
#include "drawing/DrawingContext.h"
#include "foundation/Length.h"
#include "foundation/ViewTransform.h"

namespace zentrova {

// Squares with a letter from clashing words.
inline constexpr Colour kClashColour = rgb(255, 64, 64);

// Paints a crossword grid into rect: letter squares, blocks, clue numbers and,
// when drawLetters is set, the solution letters. Shared by the puzzle and its
// solution grid, which differ only in the style and in drawLetters.
void drawCrosswordGrid(DrawingContext& dc, const ViewTransform& transform, const LengthRect& rect,
                       const CrosswordGridStyle& style, const CrosswordModel& grid, bool autofont,
                       bool drawLetters);

} // namespace zentrova
