#pragma once

#include "model/PageItem.h"
#include "wordsearch/GridStyle.h"

namespace zentrova {

class WordSearch;

// The printed solution: the parent's grid in this item's own place and
// style, with every hidden word struck through.
class WordSearchAnswer : public CompanionItem {
public:
    WordSearchAnswer(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    void writeTo(XmlOut& out) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    bool supportsCommand(int command) const override { return command >= 0 && command <= 6; }
    std::string typeName() const override { return "WordSearchAnswer"; }
    std::string puzzleTypeName() const override { return "WordSearch"; }

    // The parent when it is a word search, else null.
    const WordSearch* puzzle() const;

    GridStyle style;
};

} // namespace zentrova
