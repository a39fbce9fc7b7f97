#include "drawing/VisibleAreaContext.h"

#include "drawing/ClipTracker.h"

#include <algorithm>
#include <cstdlib>

namespace zentrova {

VisibleAreaContext::VisibleAreaContext(DrawingContext& in, const DeviceRect& visible)
    : inner(in), area{std::min(visible.left, visible.right), std::max(visible.top, visible.bottom),
                      std::max(visible.left, visible.right), std::min(visible.top, visible.bottom)}
{
}

bool VisibleAreaContext::reaches(long long left, long long top, long long right, long long bottom,
                                 long long slack) const
{
    const long long l = std::min(left, right) - slack, r = std::max(left, right) + slack;
    const long long b = std::min(top, bottom) - slack, t = std::max(top, bottom) + slack;
    return l <= area.right && r >= area.left && b <= area.top && t >= area.bottom;
}

int VisibleAreaContext::emHeight()
{
    if (!em)
        em = std::abs(inner.textMetrics().height);
    return *em;
}

Pen VisibleAreaContext::selectPen(const Pen& pen)
{
    penWidth = std::abs(pen.width);
    return inner.selectPen(pen);
}

Brush VisibleAreaContext::selectBrush(const Brush& brush) { return inner.selectBrush(brush); }

FontSpec VisibleAreaContext::selectFont(const FontSpec& font)
{
    em.reset();
    return inner.selectFont(font);
}

void VisibleAreaContext::rectangle(const DeviceRect& r)
{
    if (reaches(r.left, r.top, r.right, r.bottom, penWidth + 2))
        inner.rectangle(r);
}

void VisibleAreaContext::fillRect(const DeviceRect& r, const Brush& brush)
{
    if (reaches(r.left, r.top, r.right, r.bottom, 2))
        inner.fillRect(r, brush);
}

void VisibleAreaContext::moveTo(DevicePoint p)
{
    position = p;
    positionPassed = false;
}

void VisibleAreaContext::lineTo(DevicePoint p)
{
    if (reaches(position.x, position.y, p.x, p.y, penWidth + 2)) {
        if (!positionPassed)
            inner.moveTo(position);
        inner.lineTo(p);
        positionPassed = true;
    } else {
        positionPassed = false;
    }
    position = p;
}

void VisibleAreaContext::textOut(DevicePoint p, std::string_view text)
{
    const long long h = emHeight();
    const long long width = 2 * h * static_cast<long long>(text.size());
    if (reaches(p.x, p.y, p.x + width, p.y - h, h + 2))
        inner.textOut(p, text);
}

void VisibleAreaContext::save()
{
    saved.push_back({penWidth, em});
    inner.save();
}

void VisibleAreaContext::restore()
{
    if (!saved.empty()) {
        penWidth = saved.back().penWidth;
        em = saved.back().em;
        saved.pop_back();
    }
    inner.restore();
    // The inner context may have put its pen position back.
    positionPassed = false;
}

} // namespace zentrova

namespace zentrova {

std::optional<DeviceRect> VisibleAreaContext::clipBox() const
{
    ClipTracker box;
    box.intersect(area);
    if (const std::optional<DeviceRect> inside = inner.clipBox())
        box.intersect(*inside);
    return box.box();
}

} // namespace zentrova
