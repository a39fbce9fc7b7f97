#pragma once

#include <string>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "foundation/Length.h"

namespace zentrova {

class TreePropertyDialog;

// An item's style into the pages that edit it and back. Widths travel in the
// unit of measure `units`; a unit other than millimetres or inches leaves a
// stored width as it was.
void loadTextStyle(TextStylePage& page, Colour colour, const FontSpec& font);
void storeTextStyle(const TextStylePage& page, Colour& colour, FontSpec& font);
void loadFill(CFillPage& page, Colour colour, bool shown);
void storeFill(const CFillPage& page, Colour& colour, bool& shown);
void loadBorder(BorderPage& page, Colour colour, bool shown, const Length& width, int units);
void storeBorder(const BorderPage& page, Colour& colour, bool& shown, Length& width, int units);
void loadGrid(GridPage& page, Colour colour, bool shown, const Length& width, int units);
void storeGrid(const GridPage& page, Colour& colour, bool& shown, Length& width, int units);

// The Font, Fill and Border pages of one item, under a heading page. The
// justification is neither set nor read.
struct FontFillBorderPages {
    BlankPage heading;
    TextStylePage font;
    CFillPage fill;
    BorderPage border;

    void addTo(TreePropertyDialog& dialog, const std::string& caption);

    // From and back to a style or item with the members textColour, font,
    // fillColour, fillShown, borderColour, borderShown and borderWidth.
    template <class Style>
    void load(const Style& s, int units)
    {
        loadTextStyle(font, s.textColour, s.font);
        loadFill(fill, s.fillColour, s.fillShown);
        loadBorder(border, s.borderColour, s.borderShown, s.borderWidth, units);
    }
    template <class Style>
    void store(Style& s, int units) const
    {
        storeTextStyle(font, s.textColour, s.font);
        storeFill(fill, s.fillColour, s.fillShown);
        storeBorder(border, s.borderColour, s.borderShown, s.borderWidth, units);
    }
};

} // namespace zentrova
