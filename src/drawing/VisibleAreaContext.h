#pragma once

#include <optional>
#include <vector>

#include "drawing/DrawingContext.h"

namespace zentrova {

// Passes drawing on to another context, leaving out what cannot reach the
// visible area: shapes whose box misses it and text whose conservative box
// (two em per byte across, an em of slack on every side) misses it. What is
// left out would have been clipped away, so the picture is the same.
class VisibleAreaContext : public DrawingContext {
public:
    // `visible` in logical units of `inner` (top above bottom).
    VisibleAreaContext(DrawingContext& inner, const DeviceRect& visible);

    Pen selectPen(const Pen& pen) override;
    Brush selectBrush(const Brush& brush) override;
    FontSpec selectFont(const FontSpec& font) override;
    void rectangle(const DeviceRect& r) override;
    void fillRect(const DeviceRect& r, const Brush& brush) override;
    void moveTo(DevicePoint p) override;
    void lineTo(DevicePoint p) override;
    void textOut(DevicePoint p, std::string_view text) override;
    DeviceSize textExtent(std::string_view text) override { return inner.textExtent(text); }
    TextMetrics textMetrics() override { return inner.textMetrics(); }
    Colour setTextColour(Colour c) override { return inner.setTextColour(c); }
    void setTransparentBackground(bool transparent) override { inner.setTransparentBackground(transparent); }
    void clipTo(const DeviceRect& r) override { inner.clipTo(r); }
    void save() override;
    void restore() override;
    std::optional<DeviceRect> clipBox() const override;

private:
    bool reaches(long long left, long long top, long long right, long long bottom, long long slack) const;
    int emHeight();

    DrawingContext& inner;
    DeviceRect area; // normalised: left <= right, bottom <= top
    int penWidth = 0;
    std::optional<int> em; // of the selected font, measured when first needed
    DevicePoint position;
    bool positionPassed = true; // the inner context's pen stands at `position`
    struct Saved {
        int penWidth;
        std::optional<int> em;
    };
    std::vector<Saved> saved;
};

} // namespace zentrova
