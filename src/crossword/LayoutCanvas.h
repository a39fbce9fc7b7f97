#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "crossword/CrosswordModel.h"

namespace zentrova {

// A letter as the layout compares it: equal codes for equal upper-case letters.
using LetterCode = std::uint32_t;
using LetterCodes = std::vector<LetterCode>;

// The working grid of the crossword layout: room for any layout of up to
// kMaxSide squares a side around a first word in the middle, with a free
// border so that neighbours can be read without bounds checks. Cells are
// indexed y * kSide + x.
class LayoutCanvas {
public:
    static constexpr int kMaxSide = kMaxCrosswordCells;
    static constexpr int kSide = 2 * kMaxSide + 4;
    static constexpr int centre() { return kSide / 2; }

    LayoutCanvas(int maxSide, int letterKinds);

    // Empties the squares that were used, in time proportional to them.
    void clear();
    // The largest bounding box forEachFit lets a layout grow to, within the
    // side limit; the side limit both ways until set.
    void setFrame(int width, int height);
    // Puts word number `id` in place. The caller has checked the place with
    // forEachFit (or replays one that was).
    void place(const LetterCodes& word, int id, int x, int y, bool down);
    // The number of the word that crosses, at this square, a word running
    // across (down false) or down (down true); -1 where none does.
    int crossingWord(int x, int y, bool down) const
    {
        const auto cell = std::size_t(y * kSide + x);
        return directions_[cell] == (kAcross | kDown) ? (down ? acrossWord_ : downWord_)[cell] : -1;
    }

    struct Fit {
        int crossings = 0;
        int width = 0, height = 0; // of the bounding box with the word in place
        long area() const { return long(width) * height; }
    };
    // Calls f(fit, x, y, down) once for every place where the word crosses at
    // least one placed word and breaks no rule, keeping the bounding box
    // within the frame and `maxArea`.
    template <class F>
    void forEachFit(const LetterCodes& word, long maxArea, F f) const;

    // Calls f(x, y, down, k) for every place where letter k of the word would
    // cross a placed word on a square holding it, whatever else is in the way.
    template <class F>
    void forEachCrossingPlace(const LetterCodes& word, F f) const;
    // The words that keep the word from x, y (some named more than once), or
    // false where it would leave the frame or crosses no word that stays.
    bool blockers(const LetterCodes& word, int x, int y, bool down, std::vector<int>& out) const;

    int width() const { return maxX_ < minX_ ? 0 : maxX_ - minX_ + 1; }
    int height() const { return maxY_ < minY_ ? 0 : maxY_ - minY_ + 1; }
    long area() const { return long(width()) * height(); }
    int crossings() const { return crossings_; }
    // How many places forEachFit has looked at since the canvas was made: the
    // measure of work that bounds a search.
    long evaluations() const { return evaluations_; }

private:
    static constexpr std::uint8_t kAcross = 1, kDown = 2;

    // Whether the word fits with its first square at x, y. A place that
    // crosses several words is reported once, from its first crossing, so the
    // place must cross first at letter `from`.
    bool fits(const LetterCodes& word, int x, int y, bool down, int from, long maxArea, Fit& fit) const;
    // The bounding box with the word at x, y added.
    Fit grown(const LetterCodes& word, int x, int y, bool down) const
    {
        const int len = static_cast<int>(word.size());
        const int right = std::max(maxX_, down ? x : x + len - 1);
        const int bottom = std::max(maxY_, down ? y + len - 1 : y);
        return {0, right - std::min(minX_, x) + 1, bottom - std::min(minY_, y) + 1};
    }
    // Adds the words holding the square to `out`.
    void wordsAt(int cell, std::vector<int>& out) const;

    std::vector<LetterCode> letter_; // 0: empty
    std::vector<std::uint8_t> directions_;
    std::vector<int> acrossWord_, downWord_; // read only where directions_ has the direction
    std::vector<std::vector<int>> cellsOf_; // by letter code: the cells holding it
    std::vector<int> used_;
    int maxSide_;
    int frameWidth_, frameHeight_;
    int minX_ = kSide, maxX_ = -1, minY_ = kSide, maxY_ = -1;
    int crossings_ = 0;
    mutable long evaluations_ = 0;
};

template <class F>
void LayoutCanvas::forEachCrossingPlace(const LetterCodes& word, F f) const
{
    const int len = static_cast<int>(word.size());
    for (int k = 0; k < len; ++k) {
        for (const int cell : cellsOf_[word[std::size_t(k)]]) {
            const std::uint8_t d = directions_[std::size_t(cell)];
            if (d == (kAcross | kDown))
                continue;
            const bool down = d == kAcross;
            const int cx = cell % kSide, cy = cell / kSide;
            f(down ? cx : cx - k, down ? cy - k : cy, down, k);
        }
    }
}

template <class F>
void LayoutCanvas::forEachFit(const LetterCodes& word, long maxArea, F f) const
{
    forEachCrossingPlace(word, [&](int x, int y, bool down, int k) {
        Fit fit;
        ++evaluations_;
        if (fits(word, x, y, down, k, maxArea, fit))
            f(fit, x, y, down);
    });
}

} // namespace zentrova
