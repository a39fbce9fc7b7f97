/*
 * Keeps the crossword's working grid. place writes a word's letters, sets its direction bit and
 * word number on each square, and records newly filled squares in used_ and cellsOf_, so clear
 * resets only those squares. fits and blockers both read the same arrays to judge a candidate
 * place: fits returns yes or no with the crossing count, and blockers lists the words in the way.
 * Both first check grown's bounding box against the frame.
 */
#include "crossword/LayoutCanvas.h"

#include <algorithm>

namespace zentrova {

// The arrays always span kSide by kSide, whatever maxSide is. maxSide is clamped to 1..kMaxSide,
// and the frame starts at that side both ways.
LayoutCanvas::LayoutCanvas(int maxSide, int letterKinds)
    : letter_(std::size_t(kSide) * kSide, 0), directions_(std::size_t(kSide) * kSide, 0),
      acrossWord_(std::size_t(kSide) * kSide, -1), downWord_(std::size_t(kSide) * kSide, -1),
      cellsOf_(std::size_t(letterKinds)), maxSide_(std::clamp(maxSide, 1, kMaxSide)),
      frameWidth_(maxSide_), frameHeight_(maxSide_)
{
}

void LayoutCanvas::setFrame(int width, int height)
{
    frameWidth_ = std::clamp(width, 1, maxSide_);
    frameHeight_ = std::clamp(height, 1, maxSide_);
}

void LayoutCanvas::clear()
{
    // Each square enters used_ once, because place pushes only empty squares. Word numbers are not
    // reset, since they are read only where directions_ has the bit.
    for (const int p : used_) {
        cellsOf_[letter_[std::size_t(p)]].clear();
        letter_[std::size_t(p)] = 0;
        directions_[std::size_t(p)] = 0;
    }
    used_.clear();
    minX_ = minY_ = kSide;
    maxX_ = maxY_ = -1;
    crossings_ = 0;
}

void LayoutCanvas::place(const LetterCodes& word, int id, int x, int y, bool down)
{
    const int len = static_cast<int>(word.size());
    const int step = down ? kSide : 1;
    const std::uint8_t mine = down ? kDown : kAcross;
    int p = y * kSide + x;
    for (int i = 0; i < len; ++i, p += step) {
        const auto cell = std::size_t(p);
        // An occupied square is a crossing: it is counted, and its letter and used_ entry stay as
        // they are.
        if (letter_[cell] == 0) {
            letter_[cell] = word[std::size_t(i)];
            cellsOf_[word[std::size_t(i)]].push_back(p);
            used_.push_back(p);
        } else {
            ++crossings_;
        }
        directions_[cell] |= mine;
        (down ? downWord_ : acrossWord_)[cell] = id;
    }
    // For example, an across word of length 5 at x = 10 makes maxX_ at least 14.
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, down ? x : x + len - 1);
    maxY_ = std::max(maxY_, down ? y + len - 1 : y);
}

void LayoutCanvas::wordsAt(int cell, std::vector<int>& out) const
{
    const auto c = std::size_t(cell);
    if (directions_[c] & kAcross)
        out.push_back(acrossWord_[c]);
    if (directions_[c] & kDown)
        out.push_back(downWord_[c]);
}

bool LayoutCanvas::blockers(const LetterCodes& word, int x, int y, bool down, std::vector<int>& out) const
{
    const Fit box = grown(word, x, y, down);
    if (box.width > frameWidth_ || box.height > frameHeight_)
        return false;
    const int len = static_cast<int>(word.size());
    const int step = down ? kSide : 1;
    const int side = down ? 1 : kSide;
    const std::uint8_t mine = down ? kDown : kAcross;
    const std::size_t before = out.size();
    int p = y * kSide + x;
    // Any word on the square just before or just after this word blocks it.
    for (const int end : {p - step, p + len * step})
        if (letter_[std::size_t(end)] != 0)
            wordsAt(end, out);
    std::vector<int> crossed;
    for (int i = 0; i < len; ++i, p += step) {
        const auto cell = std::size_t(p);
        if (letter_[cell] == 0) {
            for (const int n : {p - side, p + side})
                if (letter_[std::size_t(n)] != 0)
                    wordsAt(n, out);
        } else if (letter_[cell] != word[std::size_t(i)] || (directions_[cell] & mine) != 0) {
            wordsAt(p, out);
        } else {
            // A matching crossing: the crossed word may stay.
            crossed.push_back((down ? acrossWord_ : downWord_)[cell]);
        }
    }
    // The place is worth reporting only if some crossed word is not among this call's blockers.
    for (const int w : crossed)
        if (std::find(out.begin() + std::ptrdiff_t(before), out.end(), w) == out.end())
            return true;
    return false;
}

bool LayoutCanvas::fits(const LetterCodes& word, int x, int y, bool down, int from, long maxArea, Fit& fit) const
{
    const int len = static_cast<int>(word.size());
    fit = grown(word, x, y, down);
    if (fit.width > frameWidth_ || fit.height > frameHeight_ || fit.area() > maxArea)
        return false;
    const int step = down ? kSide : 1;
    const int side = down ? 1 : kSide;
    int p = y * kSide + x;
    // The squares before the first letter and after the last stay empty.
    if (letter_[std::size_t(p - step)] != 0 || letter_[std::size_t(p + len * step)] != 0)
        return false;
    const std::uint8_t mine = down ? kDown : kAcross;
    int crossings = 0;
    for (int i = 0; i < len; ++i, p += step) {
        const LetterCode have = letter_[std::size_t(p)];
        if (have != 0) {
            if (have != word[std::size_t(i)] || (directions_[std::size_t(p)] & mine) != 0)
                return false;
            // A word crossing at letters 1 and 4 is accepted only when from is 1; the call with
            // from = 4 stops here at i = 1.
            if (crossings == 0 && i != from)
                return false;
            ++crossings;
        } else if (letter_[std::size_t(p - side)] != 0 || letter_[std::size_t(p + side)] != 0) {
            return false;
        }
    }
    fit.crossings = crossings;
    return true;
}

} // namespace zentrova
