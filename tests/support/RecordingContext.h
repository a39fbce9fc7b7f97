#pragma once

#include <string>
#include <vector>

#include "drawing/ClipTracker.h"
#include "drawing/DrawingContext.h"

namespace zentrova::test {

// One drawing call with the state that was in force when it was made.
struct DrawCall {
    enum Kind { Rectangle, FillRect, MoveTo, LineTo, TextOut, ClipTo } kind;
    DeviceRect rect;     // Rectangle, FillRect, ClipTo
    DevicePoint point;   // MoveTo, LineTo, TextOut
    std::string text;    // TextOut
    Pen pen;
    Brush brush;         // the current brush, or the one given to FillRect
    FontSpec font;
    Colour textColour = kBlack;
    bool transparent = false;
};

// Records every call. Fixed metrics: each character (code point) is
// |font height| / 2 wide (at least 1) and a line is |font height| high
// (10 when the height is 0).
class RecordingContext : public DrawingContext {
public:
    Pen selectPen(const Pen& pen) override;
    Brush selectBrush(const Brush& brush) override;
    FontSpec selectFont(const FontSpec& font) override;
    void rectangle(const DeviceRect& r) override;
    void fillRect(const DeviceRect& r, const Brush& brush) override;
    void moveTo(DevicePoint p) override;
    void lineTo(DevicePoint p) override;
    void textOut(DevicePoint p, std::string_view text) override;
    DeviceSize textExtent(std::string_view text) override;
    TextMetrics textMetrics() override;
    Colour setTextColour(Colour c) override;
    void setTransparentBackground(bool transparent) override;
    void clipTo(const DeviceRect& r) override;
    void save() override;
    void restore() override;
    std::optional<DeviceRect> clipBox() const override { return clip.box(); }

    int lineHeight() const;
    int charWidth() const;

    std::vector<DrawCall> calls;
    Pen pen;
    Brush brush;
    FontSpec font;
    Colour textColour = kBlack;
    bool transparent = false;
    int saveDepth = 0;

    // Convenience filters for assertions.
    std::vector<DrawCall> ofKind(DrawCall::Kind k) const;
    std::vector<std::string> texts() const;

private:
    DrawCall base(DrawCall::Kind k) const;
    struct State { Pen pen; Brush brush; FontSpec font; Colour textColour; bool transparent; };
    std::vector<State> saved;
    ClipTracker clip;
};

} // namespace zentrova::test
