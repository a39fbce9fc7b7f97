#pragma once

#include <optional>
#include <string_view>

#include "foundation/Colour.h"
#include "foundation/DeviceGeometry.h"
#include "foundation/FontRecord.h"

namespace zentrova {

enum class PenStyle { Solid, Dotted, Null };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0; // logical units; 0 is one device pixel
    Colour colour = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;

    static Pen solid(int width, Colour c) { return {PenStyle::Solid, width, c}; }
    static Pen dotted(int width, Colour c) { return {PenStyle::Dotted, width, c}; }
    static Pen none() { return {PenStyle::Null, 0, kBlack}; }
};

enum class BrushStyle { Solid, Null };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;

    static Brush solid(Colour c) { return {BrushStyle::Solid, c}; }
    static Brush none() { return {BrushStyle::Null, kWhite}; }
};

struct TextMetrics {
    int height = 0;            // ascent + descent
    int averageCharWidth = 0;
};

// A device context in logical units of 0.1 mm x zoom with y growing upward.
// Selecting a pen, brush or font returns the one it replaces, so callers can
// put it back.
class DrawingContext {
public:
    virtual ~DrawingContext() = default;

    virtual Pen selectPen(const Pen& pen) = 0;
    virtual Brush selectBrush(const Brush& brush) = 0;
    virtual FontSpec selectFont(const FontSpec& font) = 0;

    // Outline with the current pen, interior with the current brush.
    virtual void rectangle(const DeviceRect& r) = 0;
    // Interior only, with the given brush; no outline.
    virtual void fillRect(const DeviceRect& r, const Brush& brush) = 0;
    virtual void moveTo(DevicePoint p) = 0;
    virtual void lineTo(DevicePoint p) = 0;

    // UTF-8 text with its top-left corner at p, in the current font and text colour.
    virtual void textOut(DevicePoint p, std::string_view text) = 0;
    virtual DeviceSize textExtent(std::string_view text) = 0;
    virtual TextMetrics textMetrics() = 0;
    virtual Colour setTextColour(Colour c) = 0;
    virtual void setTransparentBackground(bool transparent) = 0;

    virtual void clipTo(const DeviceRect& r) = 0;
    virtual void save() = 0;
    virtual void restore() = 0;
    // The part of the plane drawing can still reach, normalised (bottom <=
    // top), as far as the context knows; nothing when it is unbounded.
    virtual std::optional<DeviceRect> clipBox() const { return std::nullopt; }
};

// Selects a pen, brush or font for a scope and puts the previous one back.
template <class Value, Value (DrawingContext::*Select)(const Value&)>
class ScopedSelection {
public:
    ScopedSelection(DrawingContext& dc, const Value& v) : dc_(dc), old_((dc.*Select)(v)) {}
    ~ScopedSelection() { (dc_.*Select)(old_); }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

private:
    DrawingContext& dc_;
    Value old_;
};

using ScopedPen = ScopedSelection<Pen, &DrawingContext::selectPen>;
using ScopedBrush = ScopedSelection<Brush, &DrawingContext::selectBrush>;
using ScopedFont = ScopedSelection<FontSpec, &DrawingContext::selectFont>;

} // namespace zentrova
