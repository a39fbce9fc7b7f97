#pragma once

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"

namespace zentrova {

// The look of a crossword's two clue lists, held by the crossword itself.
struct CrosswordClueStyle {
    Length clueBorderWidth = Length::mm(0.1f);
    Colour clueBorderColour = kBlack;
    bool clueBorderShown = true;
    Colour clueFillColour = kWhite;
    bool clueFillShown = true;
    Colour clueTextColour = kBlack;
    FontSpec clueFont = defaultArialFont(-10);
};

} // namespace zentrova
