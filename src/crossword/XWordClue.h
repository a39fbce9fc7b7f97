#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "crossword/CrosswordWord.h"
#include "model/PageItem.h"

namespace zentrova {

// A crossword's across or down clue list. It stores no content of its own:
// the crossword hands it its words and heading (updateClueLists), and it
// draws with the crossword's clue style.
class XWordClue : public CompanionItem {
public:
    XWordClue(DocumentModel* owner, int id);

    void setDefaults() override;
    void draw(DrawingContext& dc, const ViewTransform& transform) override;
    LengthRect drawnArea() const override;
    void writeXml(xmlDocPtr doc, xmlNodePtr parent) override;
    void readXml(xmlDocPtr doc, xmlNodePtr element) override;
    bool supportsCommand(int command) const override { return command >= 0 && command <= 5; }
    std::string typeName() const override { return "XWordClue"; }
    std::string puzzleTypeName() const override { return "XWord"; }

    // The text drawn: the heading, then one line per clue, "N. clue (length)".
    std::string listText() const;

    std::vector<CrosswordWord> words; // one direction, by number
    std::string heading;              // "Across" or "Down", in the document's language
};

// A clue list's heading, "Across" or "Down", in `language`: a word the
// document prints, so in its own language whatever the interface speaks.
std::string clueListHeading(std::string_view language, bool down);

// A clue list's text: the heading, then one line per word, "N. clue (length)".
std::string clueListText(const std::string& heading, const std::vector<CrosswordWord>& words);

} // namespace zentrova
