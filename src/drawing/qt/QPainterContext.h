#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <vector>

#include "drawing/ClipTracker.h"
#include "drawing/DrawingContext.h"

namespace zentrova {

// A drawing context over a QPainter on any device (widget, image, printer,
// SVG). Logical units map to device pixels as x * dpi / 254 + origin.x and
// -y * dpi / 254 + origin.y, on top of whatever transform the painter has.
// The painter's state is put back when the context goes away.
class QPainterContext : public DrawingContext {
public:
    QPainterContext(QPainter& painter, double dpi, QPointF origin = {});
    ~QPainterContext() override;
    QPainterContext(const QPainterContext&) = delete;
    QPainterContext& operator=(const QPainterContext&) = delete;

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
        QFont qfont;
        double fontUnits;
        Colour textColour;
        bool transparent;
        DevicePoint position;
    };

    QPen toQPen(const Pen& pen) const;
    void applyPen();

    QPainter& painter_;
    double scale_;        // device pixels per logical unit
    QTransform logical_;  // logical units to the painter's own coordinates
    QTransform base_;     // the painter's transform when we took it over

    Pen pen_;
    Brush brush_;
    FontSpec font_;
    QFont qfont_;         // sized in 1 / fontUnits_ logical units
    double fontUnits_ = 16;
    Colour textColour_ = kBlack;
    bool transparent_ = false;
    DevicePoint position_;
    std::vector<State> saved_;
    ClipTracker clip_;
};

} // namespace zentrova
