#include "drawing/qt/QPainterContext.h"

#include <QFontMetricsF>
#include <QString>

#include <cmath>

#include "foundation/qt/FontMapping.h"

namespace zentrova {

namespace {

QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

QBrush toQBrush(const Brush& b)
{
    return b.style == BrushStyle::Null ? QBrush(Qt::NoBrush) : QBrush(toQColor(b.colour));
}

// Normalised, since device rectangles have their top above their bottom.
QRectF toQRect(const DeviceRect& r)
{
    return QRectF(QPointF(r.left, r.bottom), QPointF(r.right, r.top)).normalized();
}

QString toQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Fonts are sized in fractions of a logical unit so that their height keeps
// its precision; very large fonts use fewer to stay within font engine limits.
double fontUnitsFor(double em)
{
    constexpr double kUnits = 16.0;
    constexpr double kMaxPixels = 4096.0;
    return em * kUnits <= kMaxPixels ? kUnits : kMaxPixels / em;
}

} // namespace

QPainterContext::QPainterContext(QPainter& painter, double dpi, QPointF origin)
    : painter_(painter), scale_(dpi / 254.0)
{
    painter_.save();
    base_ = painter_.worldTransform();
    logical_ = QTransform(scale_, 0, 0, -scale_, origin.x(), origin.y());
    painter_.setWorldTransform(logical_ * base_);
    // The classic context starts with an opaque white background.
    painter_.setBackground(QBrush(Qt::white));
    painter_.setBackgroundMode(Qt::OpaqueMode);
    applyPen();
    painter_.setBrush(toQBrush(brush_));
    selectFont(font_);
}

QPainterContext::~QPainterContext()
{
    while (!saved_.empty())
        restore();
    painter_.restore();
}

QPen QPainterContext::toQPen(const Pen& pen) const
{
    if (pen.style == PenStyle::Null)
        return QPen(Qt::NoPen);
    QPen q(toQColor(pen.colour));
    // Width 0, and any width thinner than a pixel, is one device pixel.
    q.setWidthF(pen.width * scale_ < 1.0 ? 0.0 : double(pen.width));
    if (pen.style == PenStyle::Dotted) {
        // Square caps would stretch each dot into a dash.
        q.setCapStyle(Qt::FlatCap);
        q.setDashPattern({1.0, 2.0});
    } else {
        q.setCapStyle(Qt::RoundCap);
        q.setJoinStyle(Qt::RoundJoin);
    }
    return q;
}

void QPainterContext::applyPen() { painter_.setPen(toQPen(pen_)); }

Pen QPainterContext::selectPen(const Pen& pen)
{
    Pen old = pen_;
    pen_ = pen;
    applyPen();
    return old;
}

Brush QPainterContext::selectBrush(const Brush& brush)
{
    Brush old = brush_;
    brush_ = brush;
    painter_.setBrush(toQBrush(brush_));
    return old;
}

FontSpec QPainterContext::selectFont(const FontSpec& font)
{
    FontSpec old = font_;
    font_ = font;
    fontUnits_ = fontUnitsFor(emHeight(font));
    qfont_ = mapFont(font, fontUnits_);
    return old;
}

void QPainterContext::rectangle(const DeviceRect& r) { painter_.drawRect(toQRect(r)); }

void QPainterContext::fillRect(const DeviceRect& r, const Brush& brush)
{
    if (brush.style != BrushStyle::Null)
        painter_.fillRect(toQRect(r), toQColor(brush.colour));
}

void QPainterContext::moveTo(DevicePoint p) { position_ = p; }

void QPainterContext::lineTo(DevicePoint p)
{
    painter_.drawLine(QPointF(position_.x, position_.y), QPointF(p.x, p.y));
    position_ = p;
}

void QPainterContext::textOut(DevicePoint p, std::string_view text)
{
    // Text stands upright: draw it in font units, unflipped, from the point
    // the logical position maps to.
    const QPointF at = logical_.map(QPointF(p.x, p.y));
    const double k = scale_ / fontUnits_;
    painter_.save();
    painter_.setWorldTransform(QTransform(k, 0, 0, k, at.x(), at.y()) * base_);
    painter_.setFont(qfont_);
    const QFontMetricsF m(qfont_);
    const QString s = toQString(text);
    // Filled here rather than through the painter's background mode, which
    // not every paint engine honours for text.
    if (!transparent_)
        painter_.fillRect(QRectF(0, 0, m.horizontalAdvance(s), m.ascent() + m.descent()), painter_.background());
    painter_.setBackgroundMode(Qt::TransparentMode);
    painter_.setPen(toQColor(textColour_));
    painter_.drawText(QPointF(0, m.ascent()), s);
    painter_.restore();
}

DeviceSize QPainterContext::textExtent(std::string_view text)
{
    const QFontMetricsF m(qfont_);
    return {int(std::lround(m.horizontalAdvance(toQString(text)) / fontUnits_)),
            int(std::lround((m.ascent() + m.descent()) / fontUnits_))};
}

TextMetrics QPainterContext::textMetrics()
{
    const QFontMetricsF m(qfont_);
    return {int(std::lround((m.ascent() + m.descent()) / fontUnits_)),
            int(std::lround(averageCharWidth(m) / fontUnits_))};
}

Colour QPainterContext::setTextColour(Colour c)
{
    Colour old = textColour_;
    textColour_ = c;
    return old;
}

void QPainterContext::setTransparentBackground(bool transparent)
{
    transparent_ = transparent;
    painter_.setBackgroundMode(transparent ? Qt::TransparentMode : Qt::OpaqueMode);
}

void QPainterContext::clipTo(const DeviceRect& r)
{
    painter_.setClipRect(toQRect(r), Qt::IntersectClip);
    clip_.intersect(r);
}

void QPainterContext::save()
{
    painter_.save();
    saved_.push_back({pen_, brush_, font_, qfont_, fontUnits_, textColour_, transparent_, position_});
    clip_.save();
}

void QPainterContext::restore()
{
    if (saved_.empty())
        return;
    painter_.restore();
    const State& s = saved_.back();
    pen_ = s.pen;
    brush_ = s.brush;
    font_ = s.font;
    qfont_ = s.qfont;
    fontUnits_ = s.fontUnits;
    textColour_ = s.textColour;
    transparent_ = s.transparent;
    position_ = s.position;
    saved_.pop_back();
    clip_.restore();
}

} // namespace zentrova
