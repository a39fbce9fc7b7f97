#include <algorithm>
#include <tuple>

#include "crossword/CrosswordModel.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "interchange/PuzFormat.h"
#include "interchange/PuzLayout.h"
#include "interchange/PuzOrder.h"

namespace zentrova {

namespace {

using Run = std::tuple<int, int, int, bool>;
std::vector<Run> runsOf(const std::vector<CrosswordWord>& words)
{
    std::vector<Run> runs;
    for (const CrosswordWord& w : words)
        runs.emplace_back(w.x, w.y, w.length, w.down);
    std::sort(runs.begin(), runs.end());
    return runs;
}

void put16(std::string& bytes, std::size_t at, std::uint16_t v)
{
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}
} // namespace

std::optional<std::string> writePuz(const CrosswordModel& source, std::string& error)
{
    CrosswordModel m = source;
    m.recompute();
    const int width = m.columns(), height = m.rows();
    if (width > 255 || height > 255) {
        error = ztr("PuzWriter", "The .puz format holds grids of at most 255 by 255 squares.");
        return std::nullopt;
    }
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (!m.inPuzzle[std::size_t(x)][std::size_t(y)]) {
                error = ztr("PuzWriter", "The crossword has squares outside its shape, which the .puz format cannot "
                                         "hold. Export it as ipuz instead.");
                return std::nullopt;
            }
    CrosswordModel derived = m;
    derived.deriveWords();
    if (runsOf(derived.words) != runsOf(m.words)) {
        error = ztr("PuzWriter", "The .puz format knows only the words that the grid shows: every run of two or more "
                                 "white squares, across and down. This crossword's words differ from those runs. "
                                 "Export it as ipuz instead.");
        return std::nullopt;
    }

    std::string solution, grid;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto cx = std::size_t(x), cy = std::size_t(y);
            if (!m.inWord[cx][cy]) {
                solution += puz::kBlock;
                grid += puz::kBlock;
                continue;
            }
            const char32_t c = m.solution[cx][cy];
            if (c == 0) {
                error = withArgs(ztr("PuzWriter", "Square %1, %2 has no letter; the .puz format needs the whole "
                                                  "solution. Fill in every answer first."),
                                 {std::to_string(x + 1), std::to_string(y + 1)});
                return std::nullopt;
            }
            const std::optional<std::string> byte = puz::toCodePage(encodeUtf8(c));
            if (!byte || *byte == "." || *byte == "-") {
                error = withArgs(ztr("PuzWriter", "The letter \"%1\" of square %2, %3 is not in Latin-1, which is all "
                                                  "the .puz format can hold."),
                                 {encodeUtf8(c), std::to_string(x + 1), std::to_string(y + 1)});
                return std::nullopt;
            }
            solution += *byte;
            grid += '-';
        }

    // Clues go in the code page while they can; beyond it the whole text goes
    // in UTF-8, which version 2.0 readers expect.
    puz::PuzStrings strings;
    bool utf8 = false;
    for (const CrosswordWord* w : puzClueOrder(m)) {
        const std::optional<std::string> clue = puz::toCodePage(w->clue);
        utf8 = utf8 || !clue;
        strings.clues.push_back(clue.value_or(""));
    }
    if (utf8) {
        strings.clues.clear();
        for (const CrosswordWord* w : puzClueOrder(m))
            strings.clues.push_back(w->clue);
    }
    if (strings.clues.size() > 0xFFFF) {
        error = ztr("PuzWriter", "The crossword has more clues than the .puz format can count.");
        return std::nullopt;
    }

    std::string header(puz::kHeaderSize, '\0');
    header.replace(puz::kMagicOffset, sizeof puz::kMagic, puz::kMagic, sizeof puz::kMagic);
    header.replace(0x18, 4, utf8 ? "2.0\0" : "1.3\0", 4);
    header[puz::kWidthOffset] = static_cast<char>(width);
    header[puz::kHeightOffset] = static_cast<char>(height);
    put16(header, puz::kClueCountOffset, static_cast<std::uint16_t>(strings.clues.size()));
    put16(header, 0x30, 1); // the usual puzzle-type bits; 0 at 0x32: not scrambled

    const puz::PuzChecksums sums = puz::computeChecksums(header, solution, grid, strings);
    put16(header, 0x00, sums.file);
    put16(header, 0x0E, sums.header);
    for (int i = 0; i < 8; ++i)
        header[std::size_t(0x10 + i)] = static_cast<char>(sums.masked[i]);

    std::string out = header + solution + grid;
    for (const std::string* s : {&strings.title, &strings.author, &strings.copyright}) {
        out += *s;
        out += '\0';
    }
    for (const std::string& clue : strings.clues) {
        out += clue;
        out += '\0';
    }
    out += strings.notes;
    out += '\0';
    return out;
}

} // namespace zentrova
