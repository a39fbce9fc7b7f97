#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zentrova {

class DocumentModel;
class PageItem;

// The puzzles as the web page reads them, a JSON object:
//   {"puzzles": [{"id", "kind": "crossword" | "wordsearch", "title", "author",
//                 "instructions", "ipuz", "words", "key", "answers"}, ...]}
// "ipuz" is our ipuz file of the puzzle less its "solution"; that travels in
// "answers", veiled with "key" (see AnswerVeil.h). A word search also lists
// its words in "words", which the pupil sees anyway. "id" names the puzzle's
// saved progress in the browser. Nothing, with the reason, for an item
// that is not a crossword or word search.
std::optional<std::string> webPageData(const DocumentModel& model, std::span<const PageItem* const> puzzles,
                                       std::string& error);

// JSON text made safe inside a <script> element: '<', '>' and '&' as \u escapes,
// so no text from the document ends the element or opens a comment.
std::string scriptSafeJson(std::string_view json);

} // namespace zentrova
