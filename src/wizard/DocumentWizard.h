#pragma once

#include "document/NewDocumentWizard.h"

namespace zentrova {

// The wizard every new document offers: asks what to make and hands over to
// the crossword or word search wizard; a blank document needs nothing more.
class DocumentWizard : public NewDocumentWizard {
public:
    void run(CZentrovaDoc& document) override;
};

} // namespace zentrova
