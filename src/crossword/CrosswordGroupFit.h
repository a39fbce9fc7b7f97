#pragma once

#include <string>

#include "crossword/CrosswordClueStyle.h"
#include "drawing/DrawingContext.h"
#include "foundation/Length.h"

namespace zentrova {

class PageLayout;
class XWord;

// Where the clue lists go: where they fit best, or where the user asked
// (the other place only when that one does not fit).
enum class ClueListPlace { BestFit, UnderGrid, BesideGrid };

// Where a crossword group may go: a rectangle of its first page (millimetres,
// y down) and the distance to the same rectangle on the next page.
struct CrosswordGroupSpace {
    LengthRect area;
    float pageHeightMm = 297.0f;
    ClueListPlace lists = ClueListPlace::BestFit;
    // A grid over its lists stands in the middle of the area's width, as on
    // a page of its own; otherwise it keeps the area's left edge.
    bool centreGridOverLists = false;
};

// A crossword group placed: the grid, the two clue lists sized to hold their
// text, the hidden solution (over the grid) and the clue font that made it fit.
struct CrosswordGroupLayout {
    LengthRect grid;
    LengthRect across;
    LengthRect down;
    LengthRect solution;
    int cluePoints = 0;  // the clue font's height in points, its sign as the style holds it
    bool downOnNextPage = false;
    bool acrossOnNextPage = false; // then beside the down list
    // False when even the smallest squares and font leave a list past its page;
    // the layout is then the smallest one, the down list on the next page.
    bool fits = true;
    // Set when the lists' columns are wide enough for most clues to take one
    // line at a readable size (kReadableCluePoints or the style's, if smaller).
    bool readable = false;

    // The part of the first page the group covers.
    LengthRect firstPageBounds() const;
};

// The readable limits the fit shrinks to, and the largest square it uses.
inline constexpr float kGroupMaxCellMm = 10.0f;
inline constexpr float kGroupMinCellMm = 5.0f;
inline constexpr int kGroupMinCluePoints = 7;
inline constexpr float kGroupGapMm = 5.0f;
// The smallest clue font a designed page prints, and how much taller a
// list's wrapped text may be than the same text one clue a line (a list of
// twenty clues with a fifth of them on two lines).
inline constexpr int kReadableCluePoints = 9;
inline constexpr float kReadableWrap = 1.2f;

// The height of a clue list box `widthMm` wide holding `text` in the style's
// clue font at `points` (its sign as the style holds it), as the fit measures it.
float clueListHeightMm(DrawingContext& measure, const std::string& text, const CrosswordClueStyle& style, int points,
                       float widthMm);

// Places a grid of columns x rows and its two lists (their text as drawn,
// e.g. XWordClue::listText) in `space`, measuring the text with `measure`
// (its selected font is put back). The lists go beside or under the grid,
// side by side or one over the other. First a readable page is sought: a
// font from the style's down to kReadableCluePoints and columns wide enough
// for most clues to take one line (kReadableWrap), the largest squares
// winning, a point of font counting as a millimetre of square. Failing that,
// the largest clue font wins, then the largest squares: the grid shrinks
// first, then the font; only when no arrangement fits one page does the down
// list move to the top of the next page (with the across list beside it when
// that will not go with the grid).
CrosswordGroupLayout fitCrosswordGroup(DrawingContext& measure, int columns, int rows, const std::string& acrossText,
                                       const std::string& downText, const CrosswordClueStyle& style,
                                       const CrosswordGroupSpace& space);

// The shapes (width over height) of the room a grid has in `space` once two
// lists of this text take their place under it, and beside it: the shapes to
// lay a crossword out in before fitting it (see CrosswordLayoutOptions::aspect).
struct GridRoomShapes {
    double underLists = 1.0;
    double besideLists = 1.0;
};
GridRoomShapes gridRoomShapes(DrawingContext& measure, const std::string& acrossText, const std::string& downText,
                              const CrosswordClueStyle& style, const CrosswordGroupSpace& space);

// Better for a page: one page before two, readable lists, then larger squares
// and font (a point counting as a millimetre of square).
bool betterGroupLayout(const CrosswordGroupLayout& a, int aColumns, const CrosswordGroupLayout& b, int bColumns);

// The same for a crossword in a document: its lists' current text, and the
// result applied to the crossword, its companions and its clue font.
CrosswordGroupLayout fitCrosswordGroup(DrawingContext& measure, XWord& crossword, const CrosswordGroupSpace& space);

// A new group placed by a click: from `at` to the bottom right of `area` when
// it fits there on one page, otherwise anywhere in `area`.
void fitCrosswordGroup(XWord& crossword, const LengthPoint& at, const LengthRect& area, DrawingContext& measure);

// The page under the height `yMm`, less a margin on every side.
LengthRect pageAreaAt(const PageLayout& pages, float yMm, float marginMm = 10.0f);

} // namespace zentrova
