#include <nlohmann/json.hpp>

#include <algorithm>

#include "crossword/CrosswordModel.h"
#include "foundation/Utf8.h"
#include "interchange/IpuzEntities.h"
#include "interchange/IpuzFormat.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kVersion = "http://ipuz.org/v2";

// [column, row] from 1.
Json cellRef(int x, int y) { return Json::array({x + 1, y + 1}); }

std::string dump(const Json& j)
{
    // Invalid UTF-8 in a stored text becomes U+FFFD instead of failing the export.
    return j.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

// Across words, then down words, each by number; equal numbers keep list order.
std::vector<const CrosswordWord*> cluesInOrder(const CrosswordModel& m, bool down)
{
    std::vector<const CrosswordWord*> list;
    for (const CrosswordWord& w : m.words)
        if (w.down == down)
            list.push_back(&w);
    std::stable_sort(list.begin(), list.end(),
                     [](const CrosswordWord* a, const CrosswordWord* b) { return a->number < b->number; });
    return list;
}
} // namespace

std::string writeIpuzCrossword(const CrosswordModel& source)
{
    CrosswordModel m = source;
    m.recompute();
    const int width = m.columns(), height = m.rows();

    CrosswordCells<int> numbers{};
    for (const CrosswordWord& w : m.words)
        if (m.insideGrid(w.x, w.y) && w.length > 0)
            numbers[std::size_t(w.x)][std::size_t(w.y)] = w.number;

    Json puzzle = Json::array(), solution = Json::array();
    for (int y = 0; y < height; ++y) {
        Json row = Json::array(), solutionRow = Json::array();
        for (int x = 0; x < width; ++x) {
            const auto cx = std::size_t(x), cy = std::size_t(y);
            if (!m.inPuzzle[cx][cy]) {
                row.push_back(nullptr);
                solutionRow.push_back(nullptr);
            } else if (!m.inWord[cx][cy]) {
                row.push_back("#");
                solutionRow.push_back("#");
            } else {
                row.push_back(numbers[cx][cy]);
                if (m.solution[cx][cy] != 0)
                    solutionRow.push_back(encodeUtf8(m.solution[cx][cy]));
                else
                    solutionRow.push_back(0);
            }
        }
        puzzle.push_back(std::move(row));
        solution.push_back(std::move(solutionRow));
    }

    Json clues = Json::object();
    for (const bool down : {false, true}) {
        Json list = Json::array();
        for (const CrosswordWord* w : cluesInOrder(m, down)) {
            Json cells = Json::array();
            for (int k = 0; k < w->length; ++k) {
                const int x = down ? w->x : w->x + k, y = down ? w->y + k : w->y;
                if (!m.insideGrid(x, y))
                    break;
                cells.push_back(cellRef(x, y));
            }
            list.push_back(Json{{"number", w->number}, {"clue", escapeIpuzText(w->clue)}, {"cells", std::move(cells)}});
        }
        clues[down ? "Down" : "Across"] = std::move(list);
    }

    Json j;
    j["version"] = kVersion;
    j["kind"] = Json::array({"http://ipuz.org/crossword#1"});
    j["dimensions"] = Json{{"width", width}, {"height", height}};
    j["block"] = "#";
    j["empty"] = 0;
    j["puzzle"] = std::move(puzzle);
    j["solution"] = std::move(solution);
    j["clues"] = std::move(clues);
    return dump(j);
}

std::string writeIpuzWordSearch(const WordSearch& ws)
{
    const int width = ws.charWidth(), height = ws.charHeight();
    Json puzzle = Json::array();
    for (int y = 0; y < height; ++y) {
        Json row = Json::array();
        for (int x = 0; x < width; ++x) {
            const auto cx = std::size_t(x), cy = std::size_t(y);
            if (ws.inPuzzle[cx][cy])
                row.push_back(encodeUtf8(ws.letters[cx][cy]));
            else
                row.push_back(nullptr);
        }
        puzzle.push_back(std::move(row));
    }

    // Each word with the cells of its letters; a word the last layout could
    // not place has none. A word listed twice keeps its first place.
    Json solution = Json::object();
    for (const PlacedWord& w : ws.words) {
        if (solution.contains(w.text))
            continue;
        Json cells = Json::array();
        if (w.xdir != 0 || w.ydir != 0) {
            const int n = static_cast<int>(decodeUtf8(std::string_view(w.text.c_str())).size());
            for (int k = 0; k < n; ++k)
                cells.push_back(cellRef(w.x + k * w.xdir, w.y + k * w.ydir));
        }
        solution[w.text] = Json{{"cells", std::move(cells)}};
    }

    Json j;
    j["version"] = kVersion;
    j["kind"] = Json::array({"http://ipuz.org/wordsearch#1"});
    j["dimensions"] = Json{{"width", width}, {"height", height}};
    j["puzzle"] = std::move(puzzle);
    j["solution"] = std::move(solution);
    j["dictionary"] = false;
    return dump(j);
}

} // namespace zentrova
