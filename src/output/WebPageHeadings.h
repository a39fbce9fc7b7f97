#pragma once

#include <string>

namespace zentrova {

class DocumentModel;
class PageItem;

// What a web page says above a puzzle, taken from the document's text boxes.
struct WebPageHeadings {
    std::string title;
    std::string author;
    std::string instructions; // paragraphs apart by an empty line
};

// The shown text boxes on the puzzle's page between the puzzle above it on
// that page (or the page's top) and the puzzle's own top, read top to bottom
// and left to right: one starting "By " names the author, the first other is
// the title and the rest are the instructions. A box with a line of
// underscores is a field to fill in on paper ("Name: ____") and is left out.
// Line breaks come as "\n".
WebPageHeadings webPageHeadings(const DocumentModel& model, const PageItem& puzzle);

} // namespace zentrova
