/*
 * Decides, for each answer a finished layout left out, whether the side limit was the cause.
 * PlacedSquares rebuilds the layout as a grid of letter codes and direction bits, and indexes the
 * squares that hold each letter. onlyPastTheLimit tries every square holding one of the word's
 * letters as a crossing and checks it against the layout's rules. For each place that passes, it
 * measures the box the word would make. markLeftOutBySizeLimit sets pastSizeLimit from the length
 * check or from that test.
 */
#include "crossword/CrosswordLayoutLeftOut.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace zentrova {

namespace {

// Bit flags; a square crossed by an across and a down answer holds both (3).
constexpr std::uint8_t kAcross = 1, kDown = 2;

// The squares of a finished layout, read anywhere: outside the bounding box
// every square is empty.
class PlacedSquares {
public:
    PlacedSquares(const std::vector<LetterCodes>& words, const CrosswordLayout& layout)
        : width_(std::max(layout.width, 0)), height_(std::max(layout.height, 0)),
          letters_(std::size_t(width_) * std::size_t(height_), 0), directions_(letters_.size(), 0)
    {
        // Both bounds are checked, so a layout and word list of different lengths only read their
        // common part.
        for (std::size_t w = 0; w < layout.placements.size() && w < words.size(); ++w) {
            const CrosswordPlacement& p = layout.placements[w];
            if (!p.placed)
                continue;
            for (std::size_t k = 0; k < words[w].size(); ++k) {
                const int x = p.down ? p.x : p.x + int(k), y = p.down ? p.y + int(k) : p.y;
                // Letters outside the bounding box are skipped, keeping every stored index inside
                // the arrays.
                if (!inside(x, y))
                    continue;
                const std::size_t cell = index(x, y);
                // A square is listed for its letter only the first time it fills, so a crossing
                // square appears once.
                if (letters_[cell] == 0)
                    squaresOf_[words[w][k]].push_back({x, y});
                letters_[cell] = words[w][k];
                // OR keeps both bits on a square shared by an across and a down answer.
                directions_[cell] |= p.down ? kDown : kAcross;
            }
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    LetterCode letter(int x, int y) const { return inside(x, y) ? letters_[index(x, y)] : 0; }
    std::uint8_t directions(int x, int y) const { return inside(x, y) ? directions_[index(x, y)] : 0; }

    struct Square {
        int x, y;
    };
    const std::vector<Square>& squaresOf(LetterCode c) const
    {
        // A static empty list lets the returned reference stay valid for a letter the layout does
        // not hold.
        static const std::vector<Square> none;
        const auto found = squaresOf_.find(c);
        return found == squaresOf_.end() ? none : found->second;
    }

    // Whether the word may run from (x, y) by the layout's rules: its letters
    // agree where it crosses, it crosses no word running its own way, and no
    // square before, after or beside its new squares is taken.
    bool admits(const LetterCodes& word, int x, int y, bool down) const
    {
        const int len = static_cast<int>(word.size());
        const int dx = down ? 0 : 1, dy = down ? 1 : 0;
        // The squares just before the first letter and just past the last must be empty, or the
        // word would run into another; past the box letter() reads 0, so those count as empty.
        if (letter(x - dx, y - dy) != 0 || letter(x + len * dx, y + len * dy) != 0)
            return false;
        const std::uint8_t mine = down ? kDown : kAcross;
        for (int i = 0; i < len; ++i) {
            const int sx = x + i * dx, sy = y + i * dy;
            if (const LetterCode have = letter(sx, sy); have != 0) {
                // A taken square must hold the same letter and must not already carry a word
                // running this word's way.
                if (have != word[std::size_t(i)] || (directions(sx, sy) & mine) != 0)
                    return false;
            } else if (letter(sx - dy, sy - dx) != 0 || letter(sx + dy, sy + dx) != 0) {
                return false;
            }
        }
        return true;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int width_, height_;
    std::vector<LetterCode> letters_; // 0: empty
    std::vector<std::uint8_t> directions_;
    std::unordered_map<LetterCode, std::vector<Square>> squaresOf_;
};

// Whether the word's only places crossing the layout lie past the limit.
bool onlyPastTheLimit(const PlacedSquares& squares, const LetterCodes& word, int maxSide)
{
    const int len = static_cast<int>(word.size());
    bool pastLimit = false;
    for (int k = 0; k < len; ++k) {
        for (const PlacedSquares::Square& s : squares.squaresOf(word[std::size_t(k)])) {
            const std::uint8_t d = squares.directions(s.x, s.y);
            // A square already shared by two answers cannot take a third.
            if (d == (kAcross | kDown))
                continue;
            // A square used by an across answer can only be crossed by a down one, and the other
            // way round.
            const bool down = d == kAcross;
            // The start puts letter k on the square: a down word with k = 2 crossing at (5, 3)
            // starts at (5, 1).
            const int x = down ? s.x : s.x - k, y = down ? s.y - k : s.y;
            if (!squares.admits(word, x, y, down))
                continue;
            // The new width spans the old box [0, width - 1] and the word's columns. Example: box
            // width 10, an across word of 4 starting at x = -2 gives max(9, 1) - (-2) + 1 = 12.
            const int width = std::max(squares.width() - 1, down ? x : x + len - 1) - std::min(0, x) + 1;
            const int height = std::max(squares.height() - 1, down ? y + len - 1 : y) - std::min(0, y) + 1;
            // One admissible place within the limit means the limit did not keep the word out.
            if (width <= maxSide && height <= maxSide)
                return false;
            pastLimit = true;
        }
    }
    // False also when no place passes the rules at all, so such answers stay unmarked.
    return pastLimit;
}

} // namespace

void markLeftOutBySizeLimit(const std::vector<LetterCodes>& words, CrosswordLayout& layout)
{
    const PlacedSquares squares(words, layout);
    for (std::size_t w = 0; w < layout.placements.size() && w < words.size(); ++w) {
        CrosswordPlacement& p = layout.placements[w];
        // Placed and empty answers keep their flag as it is.
        if (p.placed || words[w].empty())
            continue;
        // The length test comes first; only a word that fits in length is tried against the
        // layout.
        p.pastSizeLimit = words[w].size() > std::size_t(layout.maxSide) || onlyPastTheLimit(squares, words[w], layout.maxSide);
    }
}

} // namespace zentrova
