#include "dialogs/StylePages.h"

#include "dialogs/TreePropertyDialog.h"
#include "foundation/Translate.h"

namespace zentrova {

namespace {
// The border and grid pages differ only in the names of their members.
void loadLine(Colour& pageColour, int& pageShown, float& pageWidth, int& pageUnits, Colour colour, bool shown,
              const Length& width, int units)
{
    pageColour = colour;
    pageShown = shown ? 1 : 0;
    pageWidth = width.in(units);
    pageUnits = units;
}

void storeLine(Colour pageColour, int pageShown, float pageWidth, Colour& colour, bool& shown, Length& width, int units)
{
    colour = pageColour;
    shown = pageShown != 0;
    width.set(pageWidth, units);
}
} // namespace

void loadTextStyle(TextStylePage& page, Colour colour, const FontSpec& font)
{
    page.textColour = colour;
    page.font = font;
}

void storeTextStyle(const TextStylePage& page, Colour& colour, FontSpec& font)
{
    colour = page.textColour;
    font = page.font;
}

void loadFill(CFillPage& page, Colour colour, bool shown)
{
    page.fillColour = colour;
    page.fillShown = shown ? 1 : 0;
}

void storeFill(const CFillPage& page, Colour& colour, bool& shown)
{
    colour = page.fillColour;
    shown = page.fillShown != 0;
}

void loadBorder(BorderPage& page, Colour colour, bool shown, const Length& width, int units)
{
    loadLine(page.borderColour, page.borderShown, page.borderWidth, page.units, colour, shown, width, units);
}

void storeBorder(const BorderPage& page, Colour& colour, bool& shown, Length& width, int units)
{
    storeLine(page.borderColour, page.borderShown, page.borderWidth, colour, shown, width, units);
}

void loadGrid(GridPage& page, Colour colour, bool shown, const Length& width, int units)
{
    loadLine(page.gridColour, page.gridShown, page.gridWidth, page.units, colour, shown, width, units);
}

void storeGrid(const GridPage& page, Colour& colour, bool& shown, Length& width, int units)
{
    storeLine(page.gridColour, page.gridShown, page.gridWidth, colour, shown, width, units);
}

void FontFillBorderPages::addTo(TreePropertyDialog& dialog, const std::string& caption)
{
    dialog.addPage(heading, caption);
    dialog.addPage(font, ztr("StylePages", "Font"), &heading);
    dialog.addPage(fill, ztr("StylePages", "Fill"), &heading);
    dialog.addPage(border, ztr("StylePages", "Border"), &heading);
}

} // namespace zentrova
