#include "drawing/TextPainter.h"

#include <vector>

namespace zentrova {

namespace {

constexpr char CR = 13;
constexpr char LF = 10;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool isWordEnd(char c) { return c == ' ' || c == '\0' || c == CR || c == LF; }

std::unique_ptr<LineSplitter> makeSplitter(int flags)
{
    if (flags & DT_SINGLELINE)
        return std::make_unique<SingleLineSplitter>();
    if (flags & DT_WORDBREAK)
        return std::make_unique<WrapLineSplitter>();
    return std::make_unique<BreakLineSplitter>();
}

} // namespace

void LineSplitter::setText(DrawingContext& dc_, std::string_view source, int length_, const DeviceRect& rect_)
{
    // A negative length means the whole text, as with the classic call.
    std::size_t n = length_ < 0 ? source.size() : std::min<std::size_t>(source.size(), std::size_t(length_));
    // The text ends at a NUL: bytes after it would otherwise be split into
    // endless empty lines by the wrapping splitter.
    n = std::min(n, source.substr(0, n).find('\0'));
    // A length that cuts a character in two drops the incomplete character.
    if (n < source.size())
        while (n > 0 && isContinuationByte(source[n]))
            --n;
    text.assign(source.substr(0, n));
    length = static_cast<int>(n);
    dc = &dc_;
    rect = rect_;
    line.clear();
    position = 0;
}

std::optional<std::string> SingleLineSplitter::nextLine()
{
    if (position >= length)
        return std::nullopt;
    line = text.substr(0, std::size_t(length));
    position = length;
    return line;
}

std::optional<std::string> BreakLineSplitter::nextLine()
{
    if (position >= length)
        return std::nullopt;
    int p = position;
    while (p < length && text[p] != CR && text[p] != LF)
        ++p;
    line = text.substr(std::size_t(position), std::size_t(p - position));
    if (p < length) {
        const char brk = text[p++];
        // CR LF and LF CR are one break; CR CR and LF LF are two.
        if (p < length && (text[p] == CR || text[p] == LF) && text[p] != brk)
            ++p;
    }
    position = p;
    return line;
}

std::optional<std::string> WrapLineSplitter::nextLine()
{
    if (position >= length)
        return std::nullopt;

    auto at = [this](int i) { return i < length ? text[std::size_t(i)] : '\0'; };
    auto endOfWord = [&](int p) {
        while (at(p) == ' ')
            ++p;
        while (!isWordEnd(at(p)))
            ++p;
        return p;
    };
    auto skipBreak = [&](int p) {
        switch (at(p)) {
        case ' ':
            while (at(p) == ' ')
                ++p;
            break;
        case CR:
            ++p;
            if (at(p) == LF)
                ++p;
            break;
        case LF:
            ++p;
            if (at(p) == CR)
                ++p;
            break;
        default:
            break;
        }
        return p;
    };

    if (at(position) == CR || at(position) == LF) {
        line.clear();
        position = skipBreak(position);
        return line;
    }

    // Candidate ends of the line, one per word; the first word is taken
    // whole, however wide. Widths grow with every word added, so the last
    // candidate that fits is found by galloping and halving from where the
    // previous line ended: a line of n words costs a few measurements, at
    // most O(log n), instead of n (a pasted list of thousands of words in one
    // wide box would otherwise take minutes).
    std::vector<int> ends{endOfWord(position)};
    bool allEnds = false;
    auto reach = [&](std::size_t k) {
        while (!allEnds && ends.size() <= k) {
            if (at(ends.back()) != ' ')
                allEnds = true;
            else
                ends.push_back(endOfWord(ends.back()));
        }
        return k < ends.size();
    };
    const int width = clampToInt(static_cast<long long>(rect.right) - rect.left);
    auto fits = [&](std::size_t k) {
        const std::string_view candidate(text.data() + position, std::size_t(ends[k] - position));
        return dc->textExtent(candidate).width <= width;
    };
    std::size_t good = 0;
    std::size_t bad = 0; // the first candidate known not to fit; 0 while none is
    if (const std::size_t guess = previousLastWord; guess > 0 && reach(guess))
        (fits(guess) ? good : bad) = guess;
    if (bad == 0) {
        for (std::size_t step = 1;; step *= 2) {
            std::size_t k = good + step;
            if (!reach(k)) {
                k = ends.size() - 1;
                if (k == good)
                    break;
            }
            if (!fits(k)) {
                bad = k;
                break;
            }
            good = k;
        }
    } else {
        // Downwards from the guess; the first word needs no measuring.
        for (std::size_t step = 1; step < bad; step *= 2) {
            const std::size_t k = bad - step;
            if (fits(k)) {
                good = k;
                break;
            }
            bad = k;
        }
    }
    while (bad > good + 1) {
        const std::size_t mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    previousLastWord = good;
    const int end = ends[good];
    line = text.substr(std::size_t(position), std::size_t(end - position));
    position = skipBreak(end);
    return line;
}

void WrapLineSplitter::setText(DrawingContext& dc_, std::string_view source, int length_, const DeviceRect& rect_)
{
    LineSplitter::setText(dc_, source, length_, rect_);
    previousLastWord = 0;
}

int TextPainter::drawTextBlock(DrawingContext& dc, std::string_view text, int length, const DeviceRect& rect, int flags)
{
    std::unique_ptr<LineSplitter> splitter = makeSplitter(flags);
    splitter->setText(dc, text, length, rect);
    const long long width = static_cast<long long>(rect.right) - rect.left;
    int y = rect.top;
    while (std::optional<std::string> line = splitter->nextLine()) {
        // An empty line still takes a line's height.
        const DeviceSize extent = dc.textExtent(line->empty() ? std::string_view(" ") : std::string_view(*line));
        long long x = rect.left;
        if (flags & DT_RIGHT)
            x = rect.left + (width - extent.width);
        else if (flags & DT_CENTER)
            x = rect.left + (width - extent.width) / 2;
        dc.textOut({clampToInt(x), y}, *line);
        y = clampToInt(static_cast<long long>(y) - extent.height);
    }
    return 1;
}

std::size_t wrappedLinesBound(std::string_view text)
{
    std::size_t lines = 1;
    for (char c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            ++lines;
    return lines;
}

} // namespace zentrova
