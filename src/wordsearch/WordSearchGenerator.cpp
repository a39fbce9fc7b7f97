// The layout of the hidden words. The order and number of random draws is
// fixed, so a given seed always yields the same puzzle.
#include <cmath>
#include <string>

#include "foundation/Random.h"
#include "model/DocumentModel.h"
#include "dialogs/Ui.h"
#include "foundation/Utf8.h"
#include "wordsearch/SearchLayout.h"
#include "wordsearch/WordSearch.h"

namespace zentrova {

namespace {
constexpr int kLayoutAttempts = 1000;
constexpr int kTriesPerWord = 100;
// Slightly below 1/32767, so a draw of 32767 still lands inside the range.
constexpr float kRandScale = 3.0518509e-05f;

// The word's characters up to any NUL.
std::u32string wordCharacters(const std::string& text)
{
    return decodeUtf8(std::string_view(text.c_str()));
}

// Start positions from which n cells in direction d stay inside size cells.
int lowestStart(int d, int n) { return d < 0 ? n - 1 : 0; }
int highestStart(int d, int n, int size) { return d > 0 ? size - n : size - 1; }
} // namespace

Random& WordSearch::random() { return owner->random(); }

int WordSearch::randomInt(int lo, int hi)
{
    if (lo == hi)
        return hi;
    const int r = random().rand15();
    const double scaled = static_cast<double>(r) * static_cast<double>(kRandScale) * (static_cast<double>(hi) - lo + 1);
    const int v = lo + static_cast<int>(std::floor(scaled));
    if (v > hi)
        return hi;
    if (v < lo)
        return lo;
    return v;
}

Direction WordSearch::chooseDirection()
{
    int d = 0;
    if (difficulty == Medium)
        d = randomInt(0, 3);
    else if (difficulty == Hard)
        d = randomInt(0, 7);
    else
        d = randomInt(0, 1);
    return kDirections[d];
}

bool WordSearch::generate()
{
    bool abort = false;
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        if (abort)
            return false;
        if (tryLayout(abort))
            return true;
    }
    if (abort)
        return false;
    // Random placement gave up; a search finds a place for the words where one exists.
    const std::vector<std::string> unplaced = layOutBySearch(*this);
    if (unplaced.empty())
        return true;
    std::string names;
    for (const std::string& name : unplaced)
        names += (names.empty() ? "" : ", ") + name;
    owner->ui().messageBox("Failed to fit this puzzle into the grid Try Redo again, or make the puzzle larger\n"
                           "No place was found for: " + names,
                           MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

bool WordSearch::tryLayout(bool& abort)
{
    // A space marks a free cell while the words are placed.
    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y)
            letters[x][y] = U' ';

    bool failed = false;
    for (PlacedWord& word : words) {
        if (failed)
            break;
        const std::u32string chars = wordCharacters(word.text);
        const int n = static_cast<int>(chars.size());
        if (n > charwidth || n > charheight) {
            owner->ui().messageBox("The word [" + std::string(word.text.c_str()) + "] is too long to fit. Make the puzzle at least " +
                                       std::to_string(n) + " in size",
                                   MessageIcon::Warning, MessageButtons::Ok);
            failed = true;
            abort = true;
            break;
        }

        bool placed = false;
        for (int t = 0; t < kTriesPerWord && !placed; ++t) {
            const Direction dir = chooseDirection();
            const int x = randomInt(lowestStart(dir.xdir, n), highestStart(dir.xdir, n, charwidth));
            const int y = randomInt(lowestStart(dir.ydir, n), highestStart(dir.ydir, n, charheight));

            bool fits = true;
            for (int k = 0; k < n && fits; ++k) {
                const int cx = x + k * dir.xdir, cy = y + k * dir.ydir;
                const char32_t have = letters[cx][cy];
                fits = inPuzzle[cx][cy] && (have == U' ' || have == asciiUpper(chars[k]));
            }
            if (!fits)
                continue;
            for (int k = 0; k < n; ++k)
                letters[x + k * dir.xdir][y + k * dir.ydir] = asciiUpper(chars[k]);
            word.x = x;
            word.y = y;
            word.xdir = dir.xdir;
            word.ydir = dir.ydir;
            placed = true;
        }
        if (!placed)
            failed = true;
    }

    for (int x = 0; x < charwidth; ++x)
        for (int y = 0; y < charheight; ++y)
            if (letters[x][y] == U' ')
                letters[x][y] = static_cast<char32_t>(randomInt('A', 'Z'));

    if (failed)
        for (PlacedWord& word : words)
            word.x = word.y = word.xdir = word.ydir = 0;
    return !failed;
}

} // namespace zentrova
