#pragma once

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"

namespace zentrova {

// How a letter grid is drawn: the puzzle grid and its solution each carry one.
struct GridStyle {
    Length borderWidth = Length::mm(0.5f); // frame around the whole grid
    Colour borderColour = kBlack;
    bool borderShown = true;
    Length gridWidth = Length::mm(0.5f); // lines around each cell
    Colour gridColour = kWhite;
    bool gridShown = false;
    Colour fillColour = kWhite; // each cell's background
    bool fillShown = true;
    Colour textColour = kBlack;
    FontSpec font = defaultArialFont(-10); // height in points
};

} // namespace zentrova
