// The layout of the hidden words. The order and number of random draws is
// fixed, so a given seed always yields the same puzzle.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/Random.h"
#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "dialogs/Ui.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "wordsearch/Directions.h"
#include "wordsearch/FreeLetters.h"
#include "wordsearch/SearchLayout.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {
constexpr int kLayoutAttempts = 1000;
constexpr int kTriesPerWord = 100;
// Slightly below 1/32767, so a draw of 32767 still lands inside the range.
constexpr float kRandScale = 3.0518509e-05f;

// kRandScale as an integer over a power of two: for a range of up to 2^14
// the double product below is exact (15 + 24 + 14 bits), so the same floor
// comes from integers, without the float latency every try of a layout waits on.
constexpr std::uint32_t kScaleBits = std::bit_cast<std::uint32_t>(kRandScale);
constexpr std::uint64_t kScaleMantissa = (kScaleBits & 0x7FFFFFu) | 0x800000u;
constexpr int kScaleShift = 150 - static_cast<int>((kScaleBits >> 23) & 0xFFu);
static_assert((kScaleBits >> 31) == 0 && ((kScaleBits >> 23) & 0xFFu) != 0, "a positive normal scale");
constexpr int kExactRange = 1 << 14;

// lo..hi inclusive from the generator; draws nothing when lo == hi. Given
// the generator itself, so a layout can hold it in a register.
int drawBetween(Random& rng, int lo, int hi)
{
    if (lo == hi)
        return hi;
    const int r = rng.rand15();
    if (lo < hi && hi - lo < kExactRange) {
        const auto n = static_cast<std::uint64_t>(hi - lo + 1);
        return lo + static_cast<int>((static_cast<std::uint64_t>(r) * n * kScaleMantissa) >> kScaleShift);
    }
    const double scaled = static_cast<double>(r) * static_cast<double>(kRandScale) * (static_cast<double>(hi) - lo + 1);
    const int v = lo + static_cast<int>(std::floor(scaled));
    if (v > hi)
        return hi;
    if (v < lo)
        return lo;
    return v;
}

// The word's characters up to any NUL.
std::u32string wordCharacters(const std::string& text)
{
    return decodeUtf8(std::string_view(text.c_str()));
}

// Start positions from which n cells in direction d stay inside size cells.
int lowestStart(int d, int n) { return d < 0 ? n - 1 : 0; }
int highestStart(int d, int n, int size) { return d > 0 ? size - n : size - 1; }

std::vector<std::u32string> upperWords(const std::vector<PlacedWord>& words)
{
    std::vector<std::u32string> out;
    out.reserve(words.size());
    for (const PlacedWord& word : words) {
        out.push_back(upperCase(wordCharacters(word.text)));
    }
    return out;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}
} // namespace

Random& WordSearch::random() { return owner->random(); }

std::u32string WordSearch::messageLetters() const
{
    std::u32string out;
    for (char32_t c : decodeUtf8(message))
        if (isWordCharacter(c))
            out.push_back(upperCase(c));
    return out;
}

void WordSearch::placeMessage()
{
    if (message.empty())
        return;
    // Row by row, as it is read.
    const std::u32string text = messageLetters();
    std::size_t k = 0;
    for (int y = 0; y < charheight && k < text.size(); ++y)
        for (int x = 0; x < charwidth && k < text.size(); ++x)
            if (inPuzzle[x][y] && letters[x][y] == U' ')
                letters[x][y] = text[k++];
}

std::vector<std::pair<int, int>> WordSearch::freeSquares() const
{
    std::vector<bool> written(static_cast<std::size_t>(charwidth * charheight));
    for (const PlacedWord& word : words) {
        if (word.xdir == 0 && word.ydir == 0)
            continue; // not placed
        const std::u32string chars = wordCharacters(word.text);
        for (int k = 0; k < static_cast<int>(chars.size()); ++k) {
            const int x = word.x + k * word.xdir, y = word.y + k * word.ydir;
            if (inGrid(x, y) && chars[static_cast<std::size_t>(k)] != U' ')
                written[static_cast<std::size_t>(y * charwidth + x)] = true;
        }
    }
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < charheight; ++y)
        for (int x = 0; x < charwidth; ++x)
            if (inPuzzle[x][y] && !written[static_cast<std::size_t>(y * charwidth + x)])
                out.emplace_back(x, y);
    return out;
}

int WordSearch::randomInt(int lo, int hi) { return drawBetween(random(), lo, hi); }

bool WordSearch::tooLongForGrid(const PlacedWord& word) const
{
    const int n = characterCount(word.text.c_str());
    return n > charwidth || n > charheight;
}

bool WordSearch::anyWordOffTheShape() const
{
    for (const PlacedWord& word : words) {
        if (word.xdir == 0 && word.ydir == 0)
            continue; // not placed
        const int n = characterCount(word.text.c_str());
        for (int k = 0; k < n; ++k) {
            const int x = word.x + k * word.xdir, y = word.y + k * word.ydir;
            if (!inGrid(x, y) || !inPuzzle[x][y])
                return true;
        }
    }
    return false;
}

bool WordSearch::generate()
{
    // A word longer than the grid is left out, and the others keep their
    // places, so the answer key still matches the printed grid.
    std::vector<std::string> tooLong;
    int longest = 0;
    for (const PlacedWord& word : words) {
        if (!tooLongForGrid(word))
            continue;
        tooLong.push_back(word.text.c_str());
        longest = std::max(longest, characterCount(word.text.c_str()));
    }
    const std::vector<std::u32string> upper = upperWords(words);
    const FreeLetters free(upper);
    bool laidOut = false;
    for (int attempt = 0; attempt < kLayoutAttempts && !laidOut; ++attempt)
        laidOut = tryLayout(upper, free);
    if (!laidOut) {
        // Random placement gave up; a search finds a place for the words where one exists.
        std::vector<std::string> unplaced = layOutBySearch(*this);
        std::erase_if(unplaced, [&](const std::string& name) {
            return std::find(tooLong.begin(), tooLong.end(), name) != tooLong.end();
        });
        laidOut = unplaced.empty();
        if (!laidOut)
            owner->ui().messageBox(withArgs(ztr("WordSearch", "Failed to fit this puzzle into the grid Try Redo again, "
                                                              "or make the puzzle larger\nNo place was found for: %1"),
                                            {joined(unplaced)}),
                                   MessageIcon::Warning, MessageButtons::Ok);
    }
    if (!tooLong.empty())
        owner->ui().messageBox(
            withArgs(ztr("WordSearch", "The word [%1] is too long to fit. Make the puzzle at least %2 in size"),
                     {joined(tooLong), std::to_string(longest)}),
            MessageIcon::Warning, MessageButtons::Ok);
    if (laidOut && !message.empty()) {
        const std::size_t wanted = messageLetters().size(), room = freeSquares().size();
        if (wanted > room) {
            const char* text =
                wanted - room == 1
                    ? ZT_NOOP("WordSearch", "The hidden message has %1 letters, but only %2 squares are free, so its "
                                            "last letter is left out. Shorten the message, or make the puzzle larger")
                    : ZT_NOOP("WordSearch", "The hidden message has %1 letters, but only %2 squares are free, so its "
                                            "last %3 letters are left out. Shorten the message, or make the puzzle "
                                            "larger");
            owner->ui().messageBox(withArgs(ztr("WordSearch", text), {std::to_string(wanted), std::to_string(room),
                                                                      std::to_string(wanted - room)}),
                                   MessageIcon::Warning, MessageButtons::Ok);
        }
    }
    return laidOut && tooLong.empty();
}

bool WordSearch::tryLayout()
{
    const std::vector<std::u32string> upper = upperWords(words);
    return tryLayout(upper, FreeLetters(upper));
}

bool WordSearch::tryLayout(const std::vector<std::u32string>& upper, const FreeLetters& free)
{
    // A space marks a free cell while the words are placed.
    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y)
            letters[x][y] = U' ';

    // Most of a layout is drawing numbers: a copy of the generator stays in a
    // register and goes back when done, the same draws in the same order.
    Random rng = random();
    const int lastDirection = directionCount(difficulty) - 1;
    bool failed = false;
    for (std::size_t w = 0; w < words.size() && !failed; ++w) {
        PlacedWord& word = words[w];
        const std::u32string& chars = upper[w];
        const int n = static_cast<int>(chars.size());
        if (n > charwidth || n > charheight) {
            word.x = word.y = word.xdir = word.ydir = 0;
            continue;
        }

        // The start ranges of each direction, looked up rather than branched
        // on: the direction is random, so such branches go wrong half the time.
        std::array<int, 8> xFrom{}, xTo{}, yFrom{}, yTo{};
        for (int d = 0; d <= lastDirection; ++d) {
            xFrom[d] = lowestStart(kDirections[d].xdir, n);
            xTo[d] = highestStart(kDirections[d].xdir, n, charwidth);
            yFrom[d] = lowestStart(kDirections[d].ydir, n);
            yTo[d] = highestStart(kDirections[d].ydir, n, charheight);
        }
        bool placed = false;
        for (int t = 0; t < kTriesPerWord && !placed; ++t) {
            const int d = drawBetween(rng, 0, lastDirection);
            const Direction dir = kDirections[d];
            const int x = drawBetween(rng, xFrom[d], xTo[d]);
            const int y = drawBetween(rng, yFrom[d], yTo[d]);

            // Every letter checked, without stopping at the first clash: a
            // branch on each would be mispredicted about as often as taken.
            unsigned fits = 1;
            for (int k = 0; k < n; ++k) {
                const int cx = x + k * dir.xdir, cy = y + k * dir.ydir;
                const char32_t have = letters[cx][cy];
                fits &= unsigned(inPuzzle[cx][cy]) & (unsigned(have == U' ') | unsigned(have == chars[k]));
            }
            if (!fits)
                continue;
            for (int k = 0; k < n; ++k)
                letters[x + k * dir.xdir][y + k * dir.ydir] = chars[k];
            word.x = x;
            word.y = y;
            word.xdir = dir.xdir;
            word.ydir = dir.ydir;
            placed = true;
        }
        if (!placed)
            failed = true;
    }

    if (!failed)
        placeMessage();

    // A letter is drawn for each free cell only; selected, not branched on.
    const int lastLetter = free.size() - 1;
    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y) {
            const bool isFree = letters[x][y] == U' ';
            Random next = rng;
            const char32_t drawn = free.letter(drawBetween(next, 0, lastLetter));
            rng = isFree ? next : rng;
            letters[x][y] = isFree ? drawn : letters[x][y];
        }
    random() = rng;

    if (failed)
        for (PlacedWord& word : words)
            word.x = word.y = word.xdir = word.ydir = 0;
    return !failed;
}

} // namespace zentrova
