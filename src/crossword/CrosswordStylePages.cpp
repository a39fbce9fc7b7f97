/*
 * Moves a crossword's grid style and clue style between their style records and the pages of a
 * tree property dialog. load copies each group of style fields onto its page, addTo hangs a grid's
 * pages under one heading, and store copies the edited pages back into the record. Widths are
 * passed with `units` in both directions.
 */
#include "crossword/CrosswordStylePages.h"

#include "dialogs/TreePropertyDialog.h"
#include "foundation/Translate.h"

namespace zentrova {

void GridStylePages::load(const CrosswordGridStyle& s, int units)
{
    loadTextStyle(font, s.textColour, s.font);
    loadFill(fill, s.fillColour, s.fillShown);
    loadFill(fore, s.foreColour, s.foreShown);
    loadBorder(border, s.borderColour, s.borderShown, s.borderWidth, units);
    loadGrid(grid, s.gridColour, s.gridShown, s.gridWidth, units);
}

void GridStylePages::addTo(TreePropertyDialog& dialog, const std::string& caption)
{
    // The heading is added first, and each of the five pages below passes its address as the
    // parent, in the order Font, Fill, Foreground, Border, Grid.
    dialog.addPage(heading, caption);
    dialog.addPage(font, ztr("CrosswordStylePages", "Font"), &heading);
    dialog.addPage(fill, ztr("CrosswordStylePages", "Fill"), &heading);
    dialog.addPage(fore, ztr("CrosswordStylePages", "Foreground"), &heading);
    dialog.addPage(border, ztr("CrosswordStylePages", "Border"), &heading);
    dialog.addPage(grid, ztr("CrosswordStylePages", "Grid"), &heading);
}

void GridStylePages::store(CrosswordGridStyle& s, int units) const
{
    // Pairs pages and fields exactly as load does, so each page writes back to the fields it was
    // loaded from.
    storeTextStyle(font, s.textColour, s.font);
    storeFill(fill, s.fillColour, s.fillShown);
    storeFill(fore, s.foreColour, s.foreShown);
    storeBorder(border, s.borderColour, s.borderShown, s.borderWidth, units);
    storeGrid(grid, s.gridColour, s.gridShown, s.gridWidth, units);
}

void ClueStylePages::load(const CrosswordClueStyle& s, int units)
{
    // Clue styles have no foreground or grid pages, so only the inherited font, fill and border
    // pages are used.
    loadTextStyle(font, s.clueTextColour, s.clueFont);
    loadFill(fill, s.clueFillColour, s.clueFillShown);
    loadBorder(border, s.clueBorderColour, s.clueBorderShown, s.clueBorderWidth, units);
}

void ClueStylePages::store(CrosswordClueStyle& s, int units) const
{
    storeTextStyle(font, s.clueTextColour, s.clueFont);
    storeFill(fill, s.clueFillColour, s.clueFillShown);
    storeBorder(border, s.clueBorderColour, s.clueBorderShown, s.clueBorderWidth, units);
}

} // namespace zentrova
