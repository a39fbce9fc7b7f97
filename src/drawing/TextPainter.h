#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/DrawingContext.h"

namespace zentrova {

// Text layout flags, with the values of the classic DrawText call.
enum TextFlags : int {
    DT_LEFT = 0x00,
    DT_CENTER = 0x01,
    DT_RIGHT = 0x02,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOPREFIX = 0x800,
};

// Cuts a text into lines. Lines break only between characters, never inside a
// multi-byte UTF-8 sequence.
class LineSplitter {
public:
    virtual ~LineSplitter() = default;
    // The next line, or nothing when the text is exhausted.
    virtual std::optional<std::string> nextLine() = 0;
    virtual void setText(DrawingContext& dc, std::string_view text, int length, const DeviceRect& rect);

protected:
    std::string text;
    std::string line;
    DrawingContext* dc = nullptr;
    int length = 0;
    DeviceRect rect;
    int position = 0;
};

class SingleLineSplitter : public LineSplitter {
public:
    std::optional<std::string> nextLine() override;
};

class WrapLineSplitter : public LineSplitter {
public:
    std::optional<std::string> nextLine() override;
    void setText(DrawingContext& dc, std::string_view text, int length, const DeviceRect& rect) override;

private:
    // The index of the last word the previous line took: lines of one text
    // tend to hold alike numbers of words, so the search starts there.
    std::size_t previousLastWord = 0;
};

class BreakLineSplitter : public LineSplitter {
public:
    std::optional<std::string> nextLine() override;
};

// Draws a block of text line under line into a device rectangle, aligned
// left, centred or right; no vertical alignment and no clipping.
class TextPainter {
public:
    int drawTextBlock(DrawingContext& dc, std::string_view text, int length, const DeviceRect& rect, int flags);
    int drawTextBlock(DrawingContext& dc, std::string_view text, const DeviceRect& rect, int flags)
    {
        return drawTextBlock(dc, text, static_cast<int>(text.size()), rect, flags);
    }
};

// At most how many lines drawTextBlock makes of a text when wrapping: words
// are never split, so a line ends only at a space, a tab or a line break.
std::size_t wrappedLinesBound(std::string_view text);

} // namespace zentrova
