#pragma once

namespace zentrova {

class DrawingContext;
class XWord;

// After the words of a crossword change (Design, Fill, List..., an edited
// clue): each clue list keeps its place and width and takes the height its
// text needs, measured as the fit of a new group measures it. When a list
// that grew then runs into the grid, into the other list or past its page's
// margin, the group is fitted again on the grid's page from the grid's corner
// (see fitCrosswordGroup). Updates the clue lists first.
void refitClueLists(XWord& crossword, DrawingContext& measure);
// The same with the document's measure, an estimate where there is none.
void refitClueLists(XWord& crossword);

} // namespace zentrova
