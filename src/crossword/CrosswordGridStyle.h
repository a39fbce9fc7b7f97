#pragma once

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"

namespace zentrova {

// The look of a crossword grid: the puzzle and its solution grid each have one.
struct CrosswordGridStyle {
    Length borderWidth = Length::mm(0.1f);
    Colour borderColour = kBlack;
    bool borderShown = true;
    Length gridWidth = Length::mm(0.1f);
    Colour gridColour = kBlack;
    bool gridShown = true;
    Colour fillColour = kBlack; // block squares
    bool fillShown = true;
    Colour foreColour = kWhite; // letter squares
    bool foreShown = true;
    Colour textColour = kBlack; // letters and numbers
    FontSpec font = defaultArialFont(-10);
};

} // namespace zentrova
