#pragma once

#include "drawing/DrawingContext.h"
#include "foundation/Length.h"
#include "foundation/ViewTransform.h"
#include "wordsearch/GridStyle.h"

namespace zentrova {

class WordSearch;

// Draws a word search's letters into rect in the given style, the hidden
// words struck through when strike is set. Without a puzzle only the frame
// and the background are drawn.
void drawLetterGrid(DrawingContext& dc, const ViewTransform& transform, const LengthRect& rect,
                    const GridStyle& style, const WordSearch* puzzle, bool strike);

// Frame with a solid pen of the given width and interior with a solid brush,
// each only when shown; draws nothing when neither is.
void drawFrameAndFill(DrawingContext& dc, const DeviceRect& r, int penWidth, Colour borderColour, bool borderShown,
                      Colour fillColour, bool fillShown);

} // namespace zentrova
