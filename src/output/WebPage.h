#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zentrova {

class DocumentModel;
class PageItem;

// A web page on which pupils solve the puzzles, one after another: one file
// holding the page's HTML, style, script and the puzzles' data, fetching
// nothing. Nothing, with the reason, when an item is not a puzzle or there
// are none.
std::optional<std::string> webPageBytes(const DocumentModel& model, std::span<const PageItem* const> puzzles,
                                        std::string& error);
// The same written atomically to `path`; a failure leaves the file as it was.
bool writeWebPage(const DocumentModel& model, std::span<const PageItem* const> puzzles, const std::string& path,
                  std::string& error);

// Every crossword and word search of the document, in list order.
std::vector<const PageItem*> everyPuzzle(const DocumentModel& model);
// What File > Export puts on the page: the selected puzzle, else every puzzle.
std::vector<const PageItem*> puzzlesToExport(const DocumentModel& model);

// Text made safe in HTML's text and attribute values.
std::string escapeHtml(std::string_view text);

} // namespace zentrova
