/*
 * Builds one self-contained HTML page for a set of puzzles. webPageData supplies the puzzles' JSON
 * and pageTitle picks a title. filledTemplate then puts the title, style, JSON and script into the
 * page template's markers. The title is HTML-escaped and the JSON made script-safe before they go
 * in, because each lands in a different context of the page. writeWebPage writes only when the
 * bytes were made, and it writes through writeFileAtomically.
 */
#include "output/WebPage.h"

#include <array>
#include <utility>

#include "WebPageSources.h"
#include "foundation/AtomicFile.h"
#include "foundation/Translate.h"
#include "interchange/PuzzleFiles.h"
#include "model/DocumentModel.h"
#include "model/PageItem.h"
#include "output/WebPageData.h"
#include "output/WebPageHeadings.h"

namespace zentrova {

namespace {
// The page's title: the first puzzle's, else what the page holds.
std::string pageTitle(const DocumentModel& model, std::span<const PageItem* const> puzzles)
{
    // Dereferences the first puzzle, so the span must not be empty. webPageBytes calls this only
    // after webPageData has refused an empty list or a null item.
    const std::string title = webPageHeadings(model, *puzzles.front()).title;
    // Only the heading's first line is kept: a title "Maths\nWeek 3" names the page "Maths".
    if (!title.empty())
        return title.substr(0, title.find('\n'));
    // With no heading, several puzzles share the plural word and a single puzzle is named by its
    // type.
    if (puzzles.size() > 1)
        return model.documentWord(ZT_NOOP("Puzzle", "Puzzles"));
    return puzzles.front()->typeName() == "WordSearch" ? model.documentWord(ZT_NOOP("Puzzle", "Word search"))
                                                       : model.documentWord(ZT_NOOP("Puzzle", "Crossword"));
}

// The template with each marker replaced once, in one pass: a value is never searched for markers.
std::string filledTemplate(std::string_view page, std::span<const std::pair<std::string_view, std::string>> values)
{
    std::string out;
    out.reserve(page.size() + 4096);
    while (!page.empty()) {
        // Each round finds the earliest marker of any kind still in the page. On a tie the entry
        // earlier in values wins, because the test is strictly less.
        std::size_t at = std::string_view::npos;
        const std::pair<std::string_view, std::string>* next = nullptr;
        for (const auto& value : values)
            if (const std::size_t found = page.find(value.first); found < at) {
                at = found;
                next = &value;
            }
        // No marker is left, so the rest of the template is copied as it stands.
        if (!next) {
            out += page;
            break;
        }
        out += page.substr(0, at);
        out += next->second;
        // The scan skips past the marker in the template, never into the inserted value. So JSON
        // text that happens to hold "@SCRIPT@" stays as written. For example, "a@TITLE@b" with
        // title "X" gives "aXb".
        page.remove_prefix(at + next->first.size());
    }
    return out;
}
} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Works byte by byte. The five replaced characters are ASCII, so multibyte UTF-8 passes
    // through untouched.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::vector<const PageItem*> everyPuzzle(const DocumentModel& model)
{
    std::vector<const PageItem*> puzzles;
    // Keeps the document's list order, holding only items whose isPuzzle is true.
    for (int i = 0; i < model.itemCount(); ++i)
        if (model.itemAt(i)->isPuzzle())
            puzzles.push_back(model.itemAt(i));
    return puzzles;
}

std::vector<const PageItem*> puzzlesToExport(const DocumentModel& model)
{
    // A selected puzzle is exported alone. Otherwise every puzzle is exported, which may be none;
    // webPageData then refuses the empty list with a reason.
    if (const PageItem* selected = selectedPuzzle(model))
        return {selected};
    return everyPuzzle(model);
}

std::optional<std::string> webPageBytes(const DocumentModel& model, std::span<const PageItem* const> puzzles,
                                        std::string& error)
{
    // On failure webPageData has already filled error, so it is passed on as it is.
    const std::optional<std::string> data = webPageData(model, puzzles, error);
    if (!data)
        return std::nullopt;
    const std::array<std::pair<std::string_view, std::string>, 4> values{{
        {"@TITLE@", escapeHtml(pageTitle(model, puzzles))},
        {"@STYLE@", std::string(kWebPageStyle)},
        {"@DATA@", scriptSafeJson(*data)},
        {"@SCRIPT@", std::string(kWebPageScript)},
    }};
    return filledTemplate(kWebPageHtml, values);
}

bool writeWebPage(const DocumentModel& model, std::span<const PageItem* const> puzzles, const std::string& path,
                  std::string& error)
{
    const std::optional<std::string> bytes = webPageBytes(model, puzzles, error);
    // Short-circuits, so no file is touched when the page could not be made.
    return bytes && writeFileAtomically(path, *bytes, error);
}

} // namespace zentrova
