#pragma once

namespace zentrova {

class CZentrovaDoc;

// Offered when a new document starts; may build a ready-made layout in it.
class NewDocumentWizard {
public:
    virtual ~NewDocumentWizard() = default;
    virtual void run(CZentrovaDoc& document) = 0;
};

// Leaves the new document blank.
class BlankDocumentWizard : public NewDocumentWizard {
public:
    void run(CZentrovaDoc&) override {}
};

} // namespace zentrova
