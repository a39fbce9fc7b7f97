#include "crossword/CrosswordStylePages.h"

#include "dialogs/TreePropertyDialog.h"

namespace zentrova {

namespace {
void loadFont(TextStylePage& page, Colour colour, const FontSpec& font)
{
    page.textColour = colour;
    page.font = font;
}

void loadFill(CFillPage& page, Colour colour, bool shown)
{
    page.fillColour = colour;
    page.fillShown = shown ? 1 : 0;
}

void loadBorder(BorderPage& page, Colour colour, bool shown, const Length& width, int units)
{
    page.borderColour = colour;
    page.borderShown = shown ? 1 : 0;
    page.borderWidth = width.in(units);
    page.units = units;
}

// A unit other than millimetres or inches leaves the width as it was.
void storeWidth(Length& width, float value, int units) { width.set(value, units); }
} // namespace

void GridStylePages::load(const CrosswordGridStyle& s, int units)
{
    loadFont(font, s.textColour, s.font);
    loadFill(fill, s.fillColour, s.fillShown);
    loadFill(fore, s.foreColour, s.foreShown);
    loadBorder(border, s.borderColour, s.borderShown, s.borderWidth, units);
    grid.gridColour = s.gridColour;
    grid.gridShown = s.gridShown ? 1 : 0;
    grid.gridWidth = s.gridWidth.in(units);
    grid.units = units;
}

void GridStylePages::addTo(TreePropertyDialog& dialog, const std::string& caption)
{
    dialog.addPage(heading, caption);
    dialog.addPage(font, "Font", &heading);
    dialog.addPage(fill, "Fill", &heading);
    dialog.addPage(fore, "Foreground", &heading);
    dialog.addPage(border, "Border", &heading);
    dialog.addPage(grid, "Grid", &heading);
}

void GridStylePages::store(CrosswordGridStyle& s, int units) const
{
    s.textColour = font.textColour;
    s.font = font.font;
    s.fillColour = fill.fillColour;
    s.fillShown = fill.fillShown != 0;
    s.foreColour = fore.fillColour;
    s.foreShown = fore.fillShown != 0;
    s.borderColour = border.borderColour;
    s.borderShown = border.borderShown != 0;
    storeWidth(s.borderWidth, border.borderWidth, units);
    s.gridColour = grid.gridColour;
    s.gridShown = grid.gridShown != 0;
    storeWidth(s.gridWidth, grid.gridWidth, units);
}

void ClueStylePages::load(const CrosswordClueStyle& s, int units)
{
    loadFont(font, s.clueTextColour, s.clueFont);
    loadFill(fill, s.clueFillColour, s.clueFillShown);
    loadBorder(border, s.clueBorderColour, s.clueBorderShown, s.clueBorderWidth, units);
}

void ClueStylePages::addTo(TreePropertyDialog& dialog, const std::string& caption)
{
    dialog.addPage(heading, caption);
    dialog.addPage(font, "Font", &heading);
    dialog.addPage(fill, "Fill", &heading);
    dialog.addPage(border, "Border", &heading);
}

void ClueStylePages::store(CrosswordClueStyle& s, int units) const
{
    s.clueTextColour = font.textColour;
    s.clueFont = font.font;
    s.clueFillColour = fill.fillColour;
    s.clueFillShown = fill.fillShown != 0;
    s.clueBorderColour = border.borderColour;
    s.clueBorderShown = border.borderShown != 0;
    storeWidth(s.clueBorderWidth, border.borderWidth, units);
}

} // namespace zentrova
