#pragma once

#include <string>

#include "crossword/CrosswordClueStyle.h"
#include "crossword/CrosswordGridStyle.h"
#include "dialogs/StylePages.h"

namespace zentrova {

class TreePropertyDialog;

// The pages under one grid's heading: Font, Fill, Foreground, Border, Grid.
// Widths travel in the unit of measure `units`.
struct GridStylePages {
    BlankPage heading;
    TextStylePage font;
    CFillPage fill;
    CFillPage fore;
    BorderPage border;
    GridPage grid;

    void load(const CrosswordGridStyle& style, int units);
    void addTo(TreePropertyDialog& dialog, const std::string& caption);
    void store(CrosswordGridStyle& style, int units) const;
};

// The pages under the clue lists' heading: Font, Fill, Border.
struct ClueStylePages : FontFillBorderPages {
    void load(const CrosswordClueStyle& style, int units);
    void store(CrosswordClueStyle& style, int units) const;
};

} // namespace zentrova
