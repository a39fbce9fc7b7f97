#pragma once

#include <string>

#include "crossword/CrosswordGridStyle.h"
#include "model/PageItem.h"

namespace zentrova {

// A crossword's solution grid: the crossword's grid in a style of its own,
// every letter filled in.
class XWordAnswer : public CompanionItem, public CrosswordGridStyle {
public:
    XWordAnswer(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    void writeXml(xmlDocPtr doc, xmlNodePtr parent) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    bool supportsCommand(int command) const override { return command >= 0 && command <= 5; }
    std::string typeName() const override { return "XWordAnswer"; }
    std::string puzzleTypeName() const override { return "XWord"; }
};

} // namespace zentrova
