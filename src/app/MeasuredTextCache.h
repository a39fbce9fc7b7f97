#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/DrawingContext.h"

namespace zentrova {

// Text measurements of one kind of drawing context, which depend on nothing
// but the font and the text, kept from one repaint to the next: puzzles
// measure every letter of their grids each time they draw.
class MeasuredTextCache {
public:
    static constexpr std::size_t kMaxEntries = 50000;

    void clear()
    {
        extents.clear();
        metrics.clear();
    }

private:
    friend class CachedMeasureContext;
    std::unordered_map<std::string, DeviceSize> extents;
    std::unordered_map<std::string, TextMetrics> metrics;
};

// Passes everything on to another context, answering text measurements from
// the cache where it can.
class CachedMeasureContext : public DrawingContext {
public:
    CachedMeasureContext(DrawingContext& inner, MeasuredTextCache& cache);

    Pen selectPen(const Pen& pen) override { return inner.selectPen(pen); }
    Brush selectBrush(const Brush& brush) override { return inner.selectBrush(brush); }
    FontSpec selectFont(const FontSpec& font) override;
    void rectangle(const DeviceRect& r) override { inner.rectangle(r); }
    void fillRect(const DeviceRect& r, const Brush& brush) override { inner.fillRect(r, brush); }
    void moveTo(DevicePoint p) override { inner.moveTo(p); }
    void lineTo(DevicePoint p) override { inner.lineTo(p); }
    void textOut(DevicePoint p, std::string_view text) override { inner.textOut(p, text); }
    DeviceSize textExtent(std::string_view text) override;
    TextMetrics textMetrics() override;
    Colour setTextColour(Colour c) override { return inner.setTextColour(c); }
    void setTransparentBackground(bool transparent) override { inner.setTransparentBackground(transparent); }
    void clipTo(const DeviceRect& r) override { inner.clipTo(r); }
    std::optional<DeviceRect> clipBox() const override { return inner.clipBox(); }
    void save() override;
    void restore() override;

private:
    DrawingContext& inner;
    MeasuredTextCache& cache;
    // Until the first font is chosen the inner context's own is unknown.
    bool fontKnown = false;
    FontSpec font;
    std::string fontKey;
    struct Saved {
        FontSpec font;
        bool known;
    };
    std::vector<Saved> saved;
};

} // namespace zentrova
