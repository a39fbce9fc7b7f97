#pragma once

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"

namespace zentrova {

// The look of a text in a box, which a text box and a word search's word
// list share: a border, a fill, the text's justification, colour and font.
struct BoxStyle {
    Length borderWidth = Length::mm(0.5f);
    Colour borderColour = kBlack;
    bool borderShown = true;
    Colour fillColour = kWhite;
    bool fillShown = true;
    int justify = 0; // 0 left, 1 centre, 2 right
    Colour textColour = kBlack;
    FontSpec font = defaultArialFont(-10);
};

} // namespace zentrova
