/*
 * Gathers what a web page shows above a puzzle from the document's text boxes. It finds the
 * puzzle's page, then raises a ceiling to the lowest bottom edge of any other puzzle that sits
 * above it on that page. Shown, non-empty text boxes whose tops fall between the ceiling and the
 * puzzle's top are kept, sorted by position, and read in that order. The first "by " box becomes
 * the author, the first other box the title, and the rest the instructions.
 */
#include "output/WebPageHeadings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/Utf8.h"
#include "model/DocumentModel.h"
#include "model/PageLayout.h"
#include "model/TextBox.h"

namespace zentrova {

namespace {
struct Box {
    float top, left;
    std::string text;
};

float topOf(const PageItem& item)
{
    // A rect may hold top and bottom either way round, so the smaller millimetre value is taken as
    // the upper edge.
    const LengthRect r = item.getRect();
    return std::min(r.top.millimetres, r.bottom.millimetres);
}

float bottomOf(const PageItem& item)
{
    const LengthRect r = item.getRect();
    return std::max(r.top.millimetres, r.bottom.millimetres);
}

std::string withoutCarriageReturns(std::string_view text)
{
    // Drops every '\r', then trims spaces, tabs and newlines at both ends; text that is only
    // whitespace gives an empty string.
    std::string out;
    for (const char c : text)
        if (c != '\r')
            out.push_back(c);
    const std::size_t first = out.find_first_not_of(" \t\n");
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(" \t\n") - first + 1);
}

// Three underscores anywhere in a row mark the box as a field to fill in on paper.
bool isFieldToFill(std::string_view text) { return text.find("___") != std::string_view::npos; }

// The prefix test ignores case, and something must follow it: a box holding only "By " is not an
// author.
bool namesAuthor(std::string_view text) { return text.size() > 3 && asciiLower(text.substr(0, 3)) == "by "; }
} // namespace

WebPageHeadings webPageHeadings(const DocumentModel& model, const PageItem& puzzle)
{
    const float pageHeight = model.pageLayout().getPageSize().y.millimetres;
    const float top = topOf(puzzle);
    // Pages stack downward at multiples of the page height: a top at 310 mm on 297 mm pages lies
    // on page 1. A page height of zero or less puts everything on page 0.
    const auto pageOf = [pageHeight](float mm) { return pageHeight > 0 ? std::floor(mm / pageHeight) : 0.0f; };
    const float page = pageOf(top);
    // Above the puzzle, below any other puzzle above it on the page.
    float ceiling = page * pageHeight;
    for (int i = 0; i < model.itemCount(); ++i) {
        const PageItem& other = *model.itemAt(i);
        if (&other != &puzzle && other.isPuzzle() && bottomOf(other) <= top && pageOf(topOf(other)) == page)
            ceiling = std::max(ceiling, bottomOf(other));
    }
    std::vector<Box> boxes;
    for (int i = 0; i < model.itemCount(); ++i) {
        const PageItem& item = *model.itemAt(i);
        if (item.typeName() != "TextBox" || !item.isShown())
            continue;
        const float boxTop = topOf(item);
        // A box qualifies when its top is at or below the ceiling and strictly above the puzzle's
        // top, on the same page.
        if (boxTop < ceiling || boxTop >= top || pageOf(boxTop) != page)
            continue;
        std::string text = withoutCarriageReturns(static_cast<const TextBox&>(item).text);
        if (!text.empty() && !isFieldToFill(text))
            boxes.push_back({boxTop, std::min(item.getRect().left.millimetres, item.getRect().right.millimetres),
                             std::move(text)});
    }
    // stable_sort keeps list order for boxes that share both top and left.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const Box& a, const Box& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });

    WebPageHeadings headings;
    for (Box& box : boxes) {
        // Only the first "by " box is the author, with its three-letter prefix cut off; later ones
        // fall through to title or instructions.
        if (headings.author.empty() && namesAuthor(box.text))
            headings.author = box.text.substr(3);
        else if (headings.title.empty())
            headings.title = std::move(box.text);
        else
            headings.instructions += (headings.instructions.empty() ? "" : "\n\n") + box.text;
    }
    return headings;
}

} // namespace zentrova
