#pragma once

#include "foundation/BoxStyle.h"
#include "model/PageItem.h"

namespace zentrova {

class WordSearch;

// The list of words to find, laid out in as many columns as fit. Its
// justification is kept in the file; the list is always drawn left-aligned.
class WordSearchClue : public CompanionItem, public BoxStyle {
public:
    WordSearchClue(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    LengthRect drawnArea() const override;
    void writeTo(XmlOut& out) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    bool supportsCommand(int command) const override { return command >= 0 && command <= 6; }
    std::string typeName() const override { return "WordSearchClue"; }
    std::string puzzleTypeName() const override { return "WordSearch"; }

    // The parent when it is a word search, else null.
    const WordSearch* puzzle() const;
};

} // namespace zentrova
