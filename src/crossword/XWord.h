#pragma once

#include <string>

#include "crossword/CrosswordClueStyle.h"
#include "crossword/CrosswordGridStyle.h"
#include "crossword/CrosswordModel.h"
#include "model/PageItem.h"

namespace zentrova {

// A crossword puzzle on the page. Its companions, found through childIds, are
// the across clue list (0), the down clue list (1) and the solution grid (2);
// the clue lists draw with the crossword's clue style.
class XWord : public PageItem, public CrosswordGridStyle, public CrosswordClueStyle {
public:
    XWord(DocumentModel* owner, int id);
    ~XWord() override;

    void setDefaults() override;
    void update() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    void writeXml(xmlDocPtr doc, xmlNodePtr parent) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    bool supportsCommand(int command) const override;
    // The dialogs: the clue list, the whole property tree, the grid designer.
    bool edit() override;
    bool properties() override;
    bool design() override;
    std::string typeName() const override { return "XWord"; }
    bool isPuzzle() const override { return true; }

    // Recomputes the grid and hands both clue lists their words, by number.
    virtual void updateClueLists();

    CrosswordModel model;
    bool autofont = true;
};

} // namespace zentrova
