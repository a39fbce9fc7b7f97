#pragma once

namespace zentrova {

class CZentrovaDoc;

// Asks size, style and arrangement, then puts an empty word search group on
// the first page, ready for its words. Cancel at any question creates nothing.
class WordSearchWizard {
public:
    void run(CZentrovaDoc& document);
};

} // namespace zentrova
