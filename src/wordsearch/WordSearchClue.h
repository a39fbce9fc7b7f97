#pragma once

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"
#include "foundation/Length.h"
#include "model/PageItem.h"

namespace zentrova {

class WordSearch;

// The list of words to find, laid out in as many columns as fit.
class WordSearchClue : public CompanionItem {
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

    Length borderWidth = Length::mm(0.5f);
    Colour borderColour = kBlack;
    bool borderShown = true;
    Colour fillColour = kWhite;
    bool fillShown = true;
    int justify = 0; // kept in the file; the list is always drawn left-aligned
    Colour textColour = kBlack;
    FontSpec font = defaultArialFont(-10);
};

} // namespace zentrova
