#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/ClipTracker.h"
#include "drawing/DrawingContext.h"
#include "drawing/qt/FontMeasure.h"

namespace zentrova {

// A drawing context that records an enhanced metafile in the metric mapping
// mode: logical units of 0.1 mm, y upward, exactly the units the drawing code
// works in. Text goes out as UTF-16 with the glyph advances the screen uses,
// so every reader spaces the letters as we do.
class EmfContext : public DrawingContext {
public:
    // frame: the picture frame's size in hundredths of a millimetre.
    // referencePixels and dpi: the reference device (normally the screen).
    EmfContext(DeviceSize frame, DeviceSize referencePixels, double dpi);
    ~EmfContext() override;
    EmfContext(const EmfContext&) = delete;
    EmfContext& operator=(const EmfContext&) = delete;

    // Closes the metafile: its bytes, or nothing when a record could not be
    // made. No drawing may follow.
    std::optional<std::string> finish();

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
    std::optional<DeviceRect> clipBox() const override { return clip_.box(); }

private:
    struct State {
        Pen pen;
        Brush brush;
        FontSpec font;
        Colour textColour;
        bool transparent;
    };

    bool recording() const;
    void append(char* record);
    void select(std::uint32_t handle);
    std::uint32_t penHandle(const Pen& pen);
    std::uint32_t brushHandle(const Brush& brush);
    std::uint32_t fontHandle(const FontSpec& font);
    void useFont(const FontSpec& font);

    struct Records; // the metafile being built and its object table
    std::unique_ptr<Records> records_;
    bool failed_ = false;
    bool finished_ = false;

    Pen pen_;
    Brush brush_;
    FontSpec font_;
    FontMeasure measure_;
    Colour textColour_ = kBlack;
    bool transparent_ = false;
    std::vector<State> saved_;
    ClipTracker clip_;

    // Objects are made once and kept to the end, so restoring a saved state
    // never finds one of its objects deleted.
    std::vector<std::pair<Pen, std::uint32_t>> pens_;
    std::vector<std::pair<Brush, std::uint32_t>> brushes_;
    std::vector<std::pair<FontSpec, std::uint32_t>> fonts_;
};

} // namespace zentrova
