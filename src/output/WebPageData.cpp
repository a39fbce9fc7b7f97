/*
 * Turns each puzzle into the JSON object the web page reads. The object holds its ipuz export
 * without the solution and the headings from the page's text boxes. It also holds the solution,
 * veiled with a key made from the ipuz text and the item's id. webPageData gathers these objects
 * into one list and stops at the first item that yields nothing. scriptSafeJson then lets the
 * finished text sit inside a script element.
 */
#include "output/WebPageData.h"

#include <nlohmann/json.hpp>

#include "foundation/Translate.h"
#include "foundation/UnicodeLetters.h"
#include "interchange/PuzzleFiles.h"
#include "model/PageItem.h"
#include "output/AnswerVeil.h"
#include "output/WebPageHeadings.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

using Json = nlohmann::ordered_json;

namespace {
std::optional<Json> puzzleData(const DocumentModel& model, const PageItem& puzzle, std::string& error)
{
    // The ipuz export is the source of both the visible grid and the answers; if it fails, its
    // message stays in error.
    const std::optional<std::string> ipuzText = puzzleFileBytes(&puzzle, PuzzleFormat::Ipuz, error);
    if (!ipuzText)
        return std::nullopt;
    Json ipuz = Json::parse(*ipuzText);
    // The solution is serialised before it is erased below, so it can still be veiled as text.
    const std::string solution = ipuz["solution"].dump();
    const bool wordSearch = puzzle.typeName() == "WordSearch";
    Json words = Json::array();
    // The list shows the words in the grid's case, as the printed list does.
    Json shownWords = Json::array();
    if (wordSearch) {
        const auto* search = dynamic_cast<const WordSearch*>(&puzzle);
        // If the cast fails, the words are shown in upper case.
        const bool lower = search && search->forcelowercase;
        // For a word search, the solution's keys are taken as the words. Each word is kept as
        // written and also in the grid's case for display.
        for (const auto& [word, where] : ipuz["solution"].items()) {
            words.push_back(word);
            shownWords.push_back(lower ? lowerCase(word) : upperCase(word));
        }
    }
    ipuz.erase("solution");

    // Two equal puzzles of a document are still two: the item's id goes into the key.
    const std::string key = veilKeyFor(*ipuzText + "#" + std::to_string(puzzle.getId()));
    const WebPageHeadings headings = webPageHeadings(model, puzzle);
    Json data;
    // The key is the puzzle's fingerprint too: another puzzle, other saved progress.
    data["id"] = toBase64(key);
    data["kind"] = wordSearch ? "wordsearch" : "crossword";
    data["title"] = headings.title;
    data["author"] = headings.author;
    data["instructions"] = headings.instructions;
    data["ipuz"] = std::move(ipuz);
    if (wordSearch) {
        data["words"] = std::move(words);
        data["shownWords"] = std::move(shownWords);
    }
    // id and key hold the same value.
    data["key"] = toBase64(key);
    data["answers"] = veilText(solution, key);
    return data;
}
} // namespace

std::optional<std::string> webPageData(const DocumentModel& model, std::span<const PageItem* const> puzzles,
                                       std::string& error)
{
    if (puzzles.empty()) {
        error = ztr("PuzzleFiles", kNoPuzzleMessage);
        return std::nullopt;
    }
    Json list = Json::array();
    for (const PageItem* puzzle : puzzles) {
        // A null item, or a puzzle that failed without setting error, gets the generic no-puzzle
        // message.
        std::optional<Json> data = puzzle ? puzzleData(model, *puzzle, error) : std::nullopt;
        if (!data) {
            if (error.empty())
                error = ztr("PuzzleFiles", kNoPuzzleMessage);
            return std::nullopt;
        }
        list.push_back(std::move(*data));
    }
    // Compact text: indent -1 means no whitespace, and ensure_ascii false keeps UTF-8 as is. The
    // replace handler substitutes invalid UTF-8 instead of throwing.
    return Json{{"puzzles", std::move(list)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string scriptSafeJson(std::string_view json)
{
    std::string out;
    out.reserve(json.size());
    for (const char c : json) {
        // These bytes stand only inside strings in JSON, where the escapes mean the same.
        if (c == '<')
            out += "\\u003c";
        else if (c == '>')
            out += "\\u003e";
        else if (c == '&')
            out += "\\u0026";
        else
            out.push_back(c);
    }
    return out;
}

} // namespace zentrova
