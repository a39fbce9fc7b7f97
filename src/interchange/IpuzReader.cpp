#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "interchange/ImportMessages.h"
#include "interchange/IpuzEntities.h"
#include "interchange/IpuzFormat.h"

namespace zentrova {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kMaxCells = kMaxCrosswordCells;

struct Refusal {
    std::string message;
};

[[noreturn]] void refuse(std::string message) { throw Refusal{std::move(message)}; }

// An integer given as a JSON number or as a string of digits.
std::optional<long long> integerOf(const Json& v)
{
    if (v.is_number_integer())
        return v.get<long long>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d >= -1e9 && d <= 1e9 && d == static_cast<double>(static_cast<long long>(d)))
            return static_cast<long long>(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        long long n = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return n;
    }
    return std::nullopt;
}

// A square's column or row, from 1 in the file, as its index from 0; nothing
// for a value no grid reaches (before its subtraction, which could overflow).
std::optional<int> cellIndex(const Json& v)
{
    const std::optional<long long> n = integerOf(v);
    if (!n || *n < 1 || *n > kMaxCells)
        return std::nullopt;
    return static_cast<int>(*n - 1);
}

// The cell [column, row] of a clue's or word's "cells" list, from 0.
std::optional<std::pair<int, int>> cellOf(const Json& cell)
{
    if (!cell.is_array() || cell.size() != 2)
        return std::nullopt;
    const std::optional<int> x = cellIndex(cell[0]), y = cellIndex(cell[1]);
    if (!x || !y)
        return std::nullopt;
    return std::pair(*x, *y);
}

// A scalar as the text ipuz compares with "block" and "empty".
std::string scalarText(const Json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number_integer())
        return std::to_string(v.get<long long>());
    return {};
}

// The whole text, or the text inside the "ipuz( ... )" wrapper some files carry.
std::string_view unwrap(std::string_view text)
{
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n' ||
                              s.back() == ';'))
            s.remove_suffix(1);
        return s;
    };
    text = trim(text);
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text = trim(text.substr(3));
    if (text.starts_with("ipuz(") && text.ends_with(")"))
        text = text.substr(5, text.size() - 6);
    return text;
}

struct Kinds {
    bool crossword = false;
    bool wordsearch = false;
    std::string first;
};

Kinds readKinds(const Json& root)
{
    Kinds k;
    const auto it = root.find("kind");
    if (it == root.end())
        refuse(ztr("IpuzReader", "The file is not an ipuz puzzle: it names no puzzle kind."));
    std::vector<std::string> names;
    if (it->is_string())
        names.push_back(it->get<std::string>());
    else if (it->is_array())
        for (const Json& n : *it)
            if (n.is_string())
                names.push_back(n.get<std::string>());
    for (const std::string& n : names) {
        if (k.first.empty())
            k.first = n.substr(0, 100);
        k.crossword = k.crossword || n.starts_with("http://ipuz.org/crossword");
        k.wordsearch = k.wordsearch || n.starts_with("http://ipuz.org/wordsearch");
    }
    if (names.empty())
        refuse(ztr("IpuzReader", "The file is not an ipuz puzzle: it names no puzzle kind."));
    return k;
}

void readDimensions(const Json& root, int& width, int& height)
{
    const auto it = root.find("dimensions");
    if (it == root.end() || !it->is_object())
        refuse(ztr("IpuzReader", "The ipuz puzzle gives no dimensions."));
    // 0 stands for a missing or non-integer size, refused with the others below 1.
    const long long w = it->contains("width") ? integerOf((*it)["width"]).value_or(0) : 0;
    const long long h = it->contains("height") ? integerOf((*it)["height"]).value_or(0) : 0;
    if (w < 1 || h < 1)
        refuse(ztr("IpuzReader", "The ipuz puzzle's dimensions are not two positive whole numbers."));
    if (w > kMaxCells || h > kMaxCells)
        refuse(gridTooLargeMessage(w, h));
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

// The grid of a field: height rows of width cells each.
const Json& gridField(const Json& root, const char* name, int width, int height)
{
    const auto it = root.find(name);
    if (it == root.end() || !it->is_array() || it->size() < std::size_t(height))
        refuse(withArgs(ztr("IpuzReader", "The ipuz puzzle's \"%1\" grid does not match its dimensions."), {name}));
    for (int y = 0; y < height; ++y) {
        const Json& row = (*it)[std::size_t(y)];
        if (!row.is_array() || row.size() < std::size_t(width))
            refuse(withArgs(ztr("IpuzReader", "The ipuz puzzle's \"%1\" grid does not match its dimensions."), {name}));
    }
    return *it;
}

// One character, or none for anything else; a longer text, and a control
// character, which a saved document could not keep, are refused.
std::optional<char32_t> singleLetter(const std::string& text, int x, int y)
{
    const std::u32string chars = decodeUtf8(text);
    if (chars.empty())
        return std::nullopt;
    if (const std::optional<char32_t> control = firstControlCharacter(text))
        refuse(controlCharacterSquareMessage(x, y, *control));
    if (chars.size() > 1)
        refuse(multiLetterSquareMessage(x, y, text));
    return chars[0];
}

// ---- crossword ----

enum class CellKind { Omitted, Block, Square };

CellKind crosswordCell(const Json& cell, const std::string& block)
{
    // A styled cell holds its plain value under "cell" (iterated: files may nest deeply).
    const Json* v = &cell;
    while (v->is_object()) {
        const auto c = v->find("cell");
        if (c == v->end())
            return CellKind::Square;
        v = &*c;
    }
    if (v->is_null())
        return CellKind::Omitted;
    if (scalarText(*v) == block)
        return CellKind::Block;
    return CellKind::Square;
}

// The letter a solution cell gives, if any.
std::optional<char32_t> solutionLetter(const Json& v, const std::string& block, const std::string& empty, int x,
                                       int y)
{
    const Json* value = &v;
    if (v.is_object()) {
        const auto it = v.find("value");
        if (it == v.end())
            return std::nullopt;
        value = &*it;
    }
    if (!value->is_string())
        return std::nullopt;
    const std::string& s = value->get_ref<const std::string&>();
    if (s == block || s == empty)
        return std::nullopt;
    return singleLetter(s, x, y);
}

struct ClueEntry {
    std::optional<long long> number;
    std::string numberText; // as the file gives it, for messages
    std::string text;
    std::vector<std::pair<int, int>> cells; // from 0
    bool hasCells = false;
    std::optional<bool> down; // by its list's name, else by its cells
};

// The number of a clue: a whole number, or the first of "2-3", "2, 3" or "2/3".
std::optional<long long> clueNumber(const Json& v)
{
    if (std::optional<long long> n = integerOf(v))
        return n;
    if (!v.is_string())
        return std::nullopt;
    const std::string& s = v.get_ref<const std::string&>();
    const std::size_t end = s.find_first_not_of("0123456789");
    if (end == 0 || end == std::string::npos || s.find_first_of("-,/&", end) != end)
        return std::nullopt;
    return integerOf(Json(s.substr(0, end)));
}

ClueEntry readClue(const Json& c)
{
    ClueEntry e;
    if (c.is_array()) {
        if (!c.empty()) {
            e.number = clueNumber(c[0]);
            e.numberText = scalarText(c[0]);
        }
        if (c.size() > 1 && c[1].is_string())
            e.text = c[1].get<std::string>();
    } else if (c.is_object()) {
        if (c.contains("number")) {
            e.number = clueNumber(c["number"]);
            e.numberText = scalarText(c["number"]);
        } else if (const auto n = c.find("numbers"); n != c.end() && n->is_array() && !n->empty()) {
            // A clue for several entries goes with the first.
            e.number = clueNumber((*n)[0]);
            e.numberText = scalarText((*n)[0]);
        }
        if (c.contains("clue") && c["clue"].is_string())
            e.text = c["clue"].get<std::string>();
        if (const auto it = c.find("cells"); it != c.end() && it->is_array() && !it->empty()) {
            e.hasCells = true;
            for (const Json& cell : *it) {
                const std::optional<std::pair<int, int>> at = cellOf(cell);
                if (!at) {
                    e.hasCells = false;
                    break;
                }
                e.cells.push_back(*at);
            }
        }
    } else if (c.is_string()) {
        e.text = c.get<std::string>();
    }
    e.text = unescapeIpuzText(e.text);
    if (e.hasCells && e.cells.size() > 1) {
        const bool row = e.cells[1].second == e.cells[0].second, column = e.cells[1].first == e.cells[0].first;
        if (row != column)
            e.down = column;
    }
    return e;
}

// A clue's cells as a word, when they run straight in its direction inside the grid.
std::optional<CrosswordWord> wordFromCells(const ClueEntry& e, bool down, const CrosswordModel& m)
{
    if (!e.hasCells || e.cells.empty())
        return std::nullopt;
    CrosswordWord w;
    w.x = e.cells[0].first;
    w.y = e.cells[0].second;
    w.down = down;
    w.length = static_cast<int>(e.cells.size());
    for (int k = 0; k < w.length; ++k) {
        const auto [x, y] = e.cells[std::size_t(k)];
        if (x != (down ? w.x : w.x + k) || y != (down ? w.y + k : w.y) || !m.insideGrid(x, y))
            return std::nullopt;
    }
    w.clue = e.text;
    return w;
}

// Across or down by a list's name ("Across", "Down:Vertical", "Horizontal"), or neither.
std::optional<bool> listDirection(const std::string& key)
{
    std::string name = key.substr(0, key.find(':'));
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (name == "across" || name == "horizontal")
        return false;
    if (name == "down" || name == "vertical")
        return true;
    return std::nullopt;
}

// Every clue of every list; a clue's own cells settle its direction where its list's name does not.
std::vector<ClueEntry> readClueLists(const Json& root)
{
    std::vector<ClueEntry> clues;
    const auto it = root.find("clues");
    if (it == root.end() || !it->is_object())
        return clues;
    for (const auto& [key, list] : it->items()) {
        if (!list.is_array())
            continue;
        const std::optional<bool> direction = listDirection(key);
        for (const Json& c : list) {
            ClueEntry e = readClue(c);
            if (direction)
                e.down = direction;
            clues.push_back(std::move(e));
        }
    }
    return clues;
}

std::string clueName(const ClueEntry& e)
{
    const std::string number = e.numberText.empty() ? ztr("IpuzReader", "(no number)") : e.numberText;
    const char* pattern = !e.down  ? ZT_NOOP("IpuzReader", "%1: \"%2\"")
                          : *e.down ? ZT_NOOP("IpuzReader", "%1 down: \"%2\"")
                                    : ZT_NOOP("IpuzReader", "%1 across: \"%2\"");
    return withArgs(ztr("IpuzReader", pattern), {number, e.text});
}

// The style object of a cell, given in the cell or by name in the puzzle's "styles".
const Json* cellStyle(const Json& cell, const Json& root)
{
    if (!cell.is_object())
        return nullptr;
    const auto it = cell.find("style");
    if (it == cell.end())
        return nullptr;
    if (it->is_object())
        return &*it;
    if (it->is_string())
        if (const auto styles = root.find("styles"); styles != root.end() && styles->is_object())
            if (const auto named = styles->find(it->get<std::string>()); named != styles->end() && named->is_object())
                return &*named;
    return nullptr;
}

bool nonEmpty(const Json& style, const char* field)
{
    const auto it = style.find(field);
    return it != style.end() && !it->is_null() && !(it->is_string() && it->get_ref<const std::string&>().empty()) &&
           !(it->is_boolean() && !it->get<bool>());
}

// The title, author, copyright and notes, as plain text.
void readDescription(const Json& root, ImportedPuzzle& p)
{
    auto text = [&root](const char* field) {
        const auto it = root.find(field);
        return it != root.end() && it->is_string() ? unescapeIpuzText(it->get<std::string>()) : std::string();
    };
    p.title = text("title");
    p.author = text("author");
    p.copyright = text("copyright");
    p.notes = text("notes");
    if (const std::string intro = text("intro"); !intro.empty())
        p.notes = intro + (p.notes.empty() ? "" : "\n" + p.notes);
}

ImportedPuzzle readCrossword(const Json& root)
{
    ImportedPuzzle p;
    p.kind = ImportedPuzzle::Crossword;
    int width = 0, height = 0;
    readDimensions(root, width, height);
    const std::string block = root.contains("block") ? scalarText(root["block"]) : "#";
    const std::string empty = root.contains("empty") ? scalarText(root["empty"]) : "0";
    const Json& puzzle = gridField(root, "puzzle", width, height);
    const Json* solution = nullptr;
    if (const auto s = root.find("solution"); s != root.end() && !s->is_null())
        solution = &gridField(root, "solution", width, height);

    CrosswordModel& m = p.crossword;
    m.charwidth = width;
    m.charheight = height;
    m.clear();
    CrosswordCells<bool> square{};
    CrosswordCells<char32_t> letters{};
    bool circles = false, shading = false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto cx = std::size_t(x), cy = std::size_t(y);
            CellKind kind = crosswordCell(puzzle[cy][cx], block);
            // A diagramless puzzle shows no blocks; its solution has them.
            if (solution && kind == CellKind::Square && crosswordCell((*solution)[cy][cx], block) == CellKind::Block)
                kind = CellKind::Block;
            m.inPuzzle[cx][cy] = kind != CellKind::Omitted;
            square[cx][cy] = kind == CellKind::Square;
            if (solution && kind == CellKind::Square)
                if (const auto letter = solutionLetter((*solution)[cy][cx], block, empty, x, y))
                    letters[cx][cy] = *letter;
            if (const Json* style = cellStyle(puzzle[cy][cx], root)) {
                if (nonEmpty(*style, "barred"))
                    refuse(withArgs(ztr("IpuzReader", "Square %1, %2 has bars on its sides: the puzzle separates its "
                                                      "words with bars, which Zentrova's grids do not have (they "
                                                      "separate words with blocks)."),
                                    {std::to_string(x + 1), std::to_string(y + 1)}));
                circles = circles || nonEmpty(*style, "shapebg");
                shading = shading || nonEmpty(*style, "color") || nonEmpty(*style, "highlight");
            }
        }
    std::vector<std::string> warnings;
    if (circles)
        warnings.push_back(notHeldMessage(kCircledSquares));
    if (shading)
        warnings.push_back(notHeldMessage(kShadedSquares));

    std::vector<ClueEntry> clues = readClueLists(root);
    std::vector<ClueEntry> across, down;
    for (ClueEntry& e : clues)
        if (e.down)
            (*e.down ? down : across).push_back(e);

    // The words: from the clues' own cells when every clue gives them, else
    // the runs of squares of the grid, numbered as usual.
    std::vector<CrosswordWord> words;
    bool fromCells = !across.empty() || !down.empty();
    for (const bool isDown : {false, true})
        for (const ClueEntry& e : isDown ? down : across) {
            std::optional<CrosswordWord> w = wordFromCells(e, isDown, m);
            if (!w) {
                fromCells = false;
                break;
            }
            words.push_back(std::move(*w));
        }
    std::vector<const ClueEntry*> unplaced;
    if (!fromCells) {
        words.clear();
        CrosswordModel grid = m;
        grid.inWord = square;
        grid.deriveWords();
        grid.recompute();
        for (const bool isDown : {false, true}) {
            std::vector<CrosswordWord> direction;
            for (const CrosswordWord& w : grid.words)
                if (w.down == isDown)
                    direction.push_back(w);
            std::stable_sort(direction.begin(), direction.end(),
                             [](const CrosswordWord& a, const CrosswordWord& b) { return a.number < b.number; });
            std::vector<bool> clued(direction.size(), false);
            // By number first; a clue whose number places it nowhere goes by its first cell.
            std::vector<const ClueEntry*> byCell;
            for (const ClueEntry& e : isDown ? down : across) {
                auto w = std::find_if(direction.begin(), direction.end(),
                                      [&](const CrosswordWord& d) { return e.number && *e.number == d.number; });
                if (w != direction.end() && !clued[std::size_t(w - direction.begin())]) {
                    clued[std::size_t(w - direction.begin())] = true;
                    w->clue = e.text;
                } else
                    byCell.push_back(&e);
            }
            for (const ClueEntry* e : byCell) {
                auto w = std::find_if(direction.begin(), direction.end(), [&](const CrosswordWord& d) {
                    return e->hasCells && d.x == e->cells[0].first && d.y == e->cells[0].second;
                });
                if (w != direction.end() && !clued[std::size_t(w - direction.begin())]) {
                    clued[std::size_t(w - direction.begin())] = true;
                    w->clue = e->text;
                } else
                    unplaced.push_back(e);
            }
            for (CrosswordWord& w : direction)
                words.push_back(std::move(w));
        }
    }
    for (const ClueEntry& e : clues)
        if (!e.down)
            unplaced.push_back(&e);
    if (!unplaced.empty()) {
        std::string names;
        for (const ClueEntry* e : unplaced)
            names += "\n" + clueName(*e);
        const char* pattern = unplaced.size() == 1
                                  ? ZT_NOOP("IpuzReader", "%1 clue could not be placed on the grid, by number or by "
                                                          "squares, and is not in the clue lists:%2")
                                  : ZT_NOOP("IpuzReader", "%1 clues could not be placed on the grid, by number or by "
                                                          "squares, and are not in the clue lists:%2");
        warnings.push_back(withArgs(ztr("IpuzReader", pattern), {std::to_string(unplaced.size()), names}));
    }
    // Answers: the solution's letters along each word, up to the first square without one.
    for (CrosswordWord& w : words) {
        w.number = 0;
        for (int k = 0; k < w.length; ++k) {
            const char32_t c = letters[std::size_t(w.down ? w.x : w.x + k)][std::size_t(w.down ? w.y + k : w.y)];
            if (c == 0)
                break;
            appendUtf8(w.answer, c);
        }
    }
    m.words = std::move(words);
    m.recompute();
    p.warning = joinWarnings(warnings);
    readDescription(root, p);
    return p;
}

// ---- word search ----

ImportedPuzzle readWordSearch(const Json& root)
{
    ImportedPuzzle p;
    p.kind = ImportedPuzzle::WordSearch;
    ImportedWordSearch& ws = p.wordsearch;
    readDimensions(root, ws.width, ws.height);
    const std::string block = root.contains("block") ? scalarText(root["block"]) : "#";
    const Json& puzzle = gridField(root, "puzzle", ws.width, ws.height);
    for (auto& column : ws.letters)
        column.fill(U'A');
    for (int y = 0; y < ws.height; ++y)
        for (int x = 0; x < ws.width; ++x) {
            const auto cx = std::size_t(x), cy = std::size_t(y);
            const Json* v = &puzzle[cy][cx];
            if (v->is_object() && v->contains("value"))
                v = &(*v)["value"];
            std::optional<char32_t> letter;
            if (v->is_string() && v->get_ref<const std::string&>() != block)
                letter = singleLetter(v->get<std::string>(), x, y);
            ws.inPuzzle[cx][cy] = letter.has_value();
            if (letter)
                ws.letters[cx][cy] = *letter;
        }

    auto addWord = [&ws](const std::string& text, const Json* cells) {
        if (const std::optional<char32_t> control = firstControlCharacter(text))
            refuse(withArgs(ztr("IpuzReader", "The word \"%1\" holds the control character %2, which Zentrova cannot "
                                              "keep."),
                            {text, characterCode(*control)}));
        PlacedWord w;
        w.text = text;
        std::vector<std::pair<long long, long long>> at;
        if (cells && cells->is_array())
            for (const Json& c : *cells) {
                const std::optional<std::pair<int, int>> cell = cellOf(c);
                if (!cell || cell->first >= ws.width || cell->second >= ws.height)
                    refuse(withArgs(ztr("IpuzReader", "The word \"%1\" is given a square outside the grid."), {text}));
                at.push_back(*cell);
            }
        if (!at.empty()) {
            w.x = static_cast<int>(at[0].first);
            w.y = static_cast<int>(at[0].second);
            w.xdir = 1;
            if (at.size() > 1) {
                const long long dx = at[1].first - at[0].first, dy = at[1].second - at[0].second;
                w.xdir = dx > 0 ? 1 : dx < 0 ? -1 : 0;
                w.ydir = dy > 0 ? 1 : dy < 0 ? -1 : 0;
                for (std::size_t k = 0; k < at.size(); ++k)
                    if (at[k].first != w.x + static_cast<long long>(k) * w.xdir || at[k].second != w.y + static_cast<long long>(k) * w.ydir ||
                        (w.xdir == 0 && w.ydir == 0))
                        refuse(withArgs(ztr("IpuzReader", "The squares of the word \"%1\" do not run in a straight line."),
                                        {text}));
            }
        }
        ws.words.push_back(std::move(w));
    };

    if (const auto s = root.find("solution"); s != root.end()) {
        if (s->is_string())
            addWord(s->get<std::string>(), nullptr);
        else if (s->is_array()) {
            for (const Json& word : *s)
                if (word.is_string())
                    addWord(word.get<std::string>(), nullptr);
        } else if (s->is_object()) {
            for (const auto& [text, group] : s->items()) {
                const Json* cells = nullptr;
                if (group.is_object() && group.contains("cells"))
                    cells = &group["cells"];
                addWord(text, cells);
            }
        }
    }
    readDescription(root, p);
    return p;
}

} // namespace

ImportOutcome readIpuz(std::string_view bytes)
{
    Json root;
    try {
        root = Json::parse(unwrap(bytes));
    } catch (const Json::exception& e) {
        std::string detail = e.what();
        if (const std::size_t close = detail.find("] "); detail.starts_with("[json.") && close != std::string::npos)
            detail = detail.substr(close + 2);
        return ImportOutcome::failure(
            withArgs(ztr("IpuzReader", "The file is not a valid ipuz puzzle: its JSON is malformed.\n%1"), {detail}));
    }
    if (!root.is_object())
        return ImportOutcome::failure(ztr("IpuzReader", "The file is not an ipuz puzzle: it holds no puzzle object."));
    try {
        const Kinds kinds = readKinds(root);
        ImportOutcome out;
        if (kinds.crossword)
            out.puzzle = readCrossword(root);
        else if (kinds.wordsearch)
            out.puzzle = readWordSearch(root);
        else
            return ImportOutcome::failure(withArgs(ztr("IpuzReader", "The ipuz puzzle is of a kind Zentrova does not "
                                                                     "have (%1). Zentrova reads crosswords and word "
                                                                     "searches."),
                                                   {kinds.first}));
        return out;
    } catch (const Refusal& r) {
        return ImportOutcome::failure(r.message);
    } catch (const Json::exception& e) {
        return ImportOutcome::failure(withArgs(ztr("IpuzReader", "The ipuz puzzle could not be read.\n%1"), {e.what()}));
    }
}

} // namespace zentrova
