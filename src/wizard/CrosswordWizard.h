#pragma once

namespace zentrova {

class CZentrovaDoc;
class DrawingContext;
class XWord;

// Asks size, style and arrangement, then puts a ready-made, numbered crossword
// group on the first page. Cancel at any question creates nothing.
class CrosswordWizard {
public:
    void run(CZentrovaDoc& document);
};

// Sizes and places the wizard's crossword group on the first page inside the
// wizard's margin (see fitCrosswordGroup), the lists under the grid or beside
// it as asked, where they fit so.
void fitWizardCrossword(XWord& puzzle, bool listsUnderGrid, DrawingContext& measure);

} // namespace zentrova
