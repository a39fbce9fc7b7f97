#pragma once

namespace zentrova {

class CZentrovaDoc;

// Asks size, style and arrangement, then puts a ready-made, numbered crossword
// group on the first page. Cancel at any question creates nothing.
class CrosswordWizard {
public:
    void run(CZentrovaDoc& document);
};

} // namespace zentrova
