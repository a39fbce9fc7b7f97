#include <algorithm>
#include <cstring>

#include "crossword/CrosswordModel.h"
#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "interchange/ImportMessages.h"
#include "interchange/PuzFormat.h"
#include "interchange/PuzExtras.h"
#include "interchange/PuzLayout.h"
#include "interchange/PuzOrder.h"

namespace zentrova {

namespace {
constexpr const char* kTruncated = ZT_NOOP("PuzReader", "The .puz file is truncated: it ends before its puzzle does.");

std::uint16_t get16(std::string_view b, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

// The NUL-terminated string at `at`, moving past it; nothing when the file ends first.
std::optional<std::string> nextString(std::string_view b, std::size_t& at)
{
    const std::size_t nul = b.find('\0', at);
    if (nul == std::string_view::npos)
        return std::nullopt;
    std::string s(b.substr(at, nul - at));
    at = nul + 1;
    return s;
}
} // namespace

ImportOutcome readPuz(std::string_view file)
{
    // Some files carry bytes before the header; the magic string finds it.
    const std::size_t magic = file.find(std::string_view(puz::kMagic, sizeof puz::kMagic));
    if (magic == std::string_view::npos || magic < puz::kMagicOffset)
        return ImportOutcome::failure(ztr("PuzReader", "The file is not a .puz crossword: its header is missing."));
    const std::string_view b = file.substr(magic - puz::kMagicOffset);
    if (b.size() < puz::kHeaderSize)
        return ImportOutcome::failure(ztr("PuzReader", kTruncated));

    const int width = static_cast<unsigned char>(b[puz::kWidthOffset]);
    const int height = static_cast<unsigned char>(b[puz::kHeightOffset]);
    const std::size_t clueCount = get16(b, puz::kClueCountOffset);
    if (width < 1 || height < 1)
        return ImportOutcome::failure(ztr("PuzReader", "The .puz file's grid has no squares."));
    if (width > kMaxCrosswordCells || height > kMaxCrosswordCells)
        return ImportOutcome::failure(gridTooLargeMessage(width, height));
    if (get16(b, puz::kScrambledOffset) != 0)
        return ImportOutcome::failure(ztr("PuzReader", "The .puz file's solution is locked (scrambled); Zentrova needs "
                                                       "the plain solution. Unlock it in the program that locked it "
                                                       "first."));
    const std::size_t cells = std::size_t(width) * std::size_t(height);
    if (b.size() < puz::kHeaderSize + 2 * cells)
        return ImportOutcome::failure(ztr("PuzReader", kTruncated));
    const std::string_view header = b.substr(0, puz::kHeaderSize);
    const std::string_view solution = b.substr(puz::kHeaderSize, cells);
    const std::string_view grid = b.substr(puz::kHeaderSize + cells, cells);

    // Version 2 files keep their text in UTF-8; older ones in the code page.
    const bool utf8 = b[0x18] >= '2' && b[0x18] <= '9';
    auto text = [utf8](const std::string& bytes) { return utf8 && isUtf8(bytes) ? bytes : puz::fromCodePage(bytes); };

    ImportOutcome out;
    out.puzzle.emplace();
    ImportedPuzzle& p = *out.puzzle;
    p.kind = ImportedPuzzle::Crossword;

    CrosswordModel& m = p.crossword;
    m.charwidth = width;
    m.charheight = height;
    m.clear();
    CrosswordCells<char32_t> letters{};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const char c = solution[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            const bool block = c == puz::kBlock || c == ':';
            m.inWord[std::size_t(x)][std::size_t(y)] = !block;
            if (block)
                continue;
            const char32_t letter = decodeUtf8(puz::fromCodePage(std::string_view(&c, 1)))[0];
            // A saved document could not keep it, and the answer's later letters would shift.
            if (isControlCharacter(letter))
                return ImportOutcome::failure(controlCharacterSquareMessage(x, y, letter));
            letters[std::size_t(x)][std::size_t(y)] = letter;
        }
    m.deriveWords();
    m.recompute();
    // The count comes before the clues: a wrong one would otherwise read as a file cut short.
    const std::vector<const CrosswordWord*> order = puzClueOrder(m);
    if (order.size() != clueCount) {
        const std::size_t swapped = ((clueCount & 0xFF) << 8) | (clueCount >> 8);
        return ImportOutcome::failure(withArgs(
            swapped == order.size() ? ztr("PuzReader", "The .puz file's header counts %1 clues, but its grid has %2 "
                                                       "words: the count is written in the wrong byte order.")
                                    : ztr("PuzReader", "The .puz file's header counts %1 clues, but its grid has %2 "
                                                       "words."),
            {std::to_string(clueCount), std::to_string(order.size())}));
    }

    std::size_t at = puz::kHeaderSize + 2 * cells;
    puz::PuzStrings strings;
    for (std::string* s : {&strings.title, &strings.author, &strings.copyright}) {
        std::optional<std::string> next = nextString(b, at);
        if (!next)
            return ImportOutcome::failure(ztr("PuzReader", kTruncated));
        *s = std::move(*next);
    }
    for (std::size_t i = 0; i < clueCount; ++i) {
        std::optional<std::string> next = nextString(b, at);
        if (!next)
            return ImportOutcome::failure(ztr("PuzReader", kTruncated));
        strings.clues.push_back(std::move(*next));
    }
    // Files of the oldest version end without notes.
    strings.notes = nextString(b, at).value_or(std::string(b.substr(std::min(at, b.size()))));

    const puz::PuzChecksums sums = puz::computeChecksums(header, solution, grid, strings);
    const bool sumsMatch = get16(b, 0x00) == sums.file && get16(b, 0x0E) == sums.header &&
                           std::memcmp(b.data() + 0x10, sums.masked, 8) == 0;
    std::vector<std::string> warnings;
    if (!sumsMatch)
        warnings.push_back(ztr("PuzReader", "The .puz file's checksums do not match its content, so it may be damaged. "
                                            "The puzzle was read as it stands: check its grid and clues."));

    const puz::PuzExtras extras = puz::readExtras(b.substr(std::min(at, b.size())), width, height);
    if (extras.rebus)
        return ImportOutcome::failure(multiLetterSquareMessage(extras.rebus->x, extras.rebus->y, extras.rebus->text));
    if (extras.circles)
        warnings.push_back(notHeldMessage(kCircledSquares));
    p.warning = joinWarnings(warnings);
    p.title = text(strings.title);
    p.author = text(strings.author);
    p.copyright = text(strings.copyright);
    p.notes = text(strings.notes);

    std::vector<CrosswordWord> words;
    for (std::size_t i = 0; i < order.size(); ++i) {
        CrosswordWord w = *order[i];
        w.clue = text(strings.clues[i]);
        for (int k = 0; k < w.length; ++k)
            appendUtf8(w.answer, letters[std::size_t(w.down ? w.x : w.x + k)][std::size_t(w.down ? w.y + k : w.y)]);
        words.push_back(std::move(w));
    }
    // Across words first, then down, each by number: as the clue lists show them.
    std::stable_sort(words.begin(), words.end(), [](const CrosswordWord& a, const CrosswordWord& b) {
        return a.down != b.down ? !a.down : a.number < b.number;
    });
    for (CrosswordWord& w : words)
        w.number = 0;
    m.words = std::move(words);
    m.recompute();
    return out;
}

} // namespace zentrova
