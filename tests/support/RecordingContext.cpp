#include "support/RecordingContext.h"

#include <cstdlib>

namespace zentrova::test {

namespace {
int codePoints(std::string_view s)
{
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}
} // namespace

Pen RecordingContext::selectPen(const Pen& p)
{
    Pen old = pen;
    pen = p;
    return old;
}

Brush RecordingContext::selectBrush(const Brush& b)
{
    Brush old = brush;
    brush = b;
    return old;
}

FontSpec RecordingContext::selectFont(const FontSpec& f)
{
    FontSpec old = font;
    font = f;
    return old;
}

DrawCall RecordingContext::base(DrawCall::Kind k) const
{
    DrawCall c{k, {}, {}, {}, pen, brush, font, textColour, transparent};
    return c;
}

void RecordingContext::rectangle(const DeviceRect& r)
{
    DrawCall c = base(DrawCall::Rectangle);
    c.rect = r;
    calls.push_back(c);
}

void RecordingContext::fillRect(const DeviceRect& r, const Brush& b)
{
    DrawCall c = base(DrawCall::FillRect);
    c.rect = r;
    c.brush = b;
    calls.push_back(c);
}

void RecordingContext::moveTo(DevicePoint p)
{
    DrawCall c = base(DrawCall::MoveTo);
    c.point = p;
    calls.push_back(c);
}

void RecordingContext::lineTo(DevicePoint p)
{
    DrawCall c = base(DrawCall::LineTo);
    c.point = p;
    calls.push_back(c);
}

void RecordingContext::textOut(DevicePoint p, std::string_view text)
{
    DrawCall c = base(DrawCall::TextOut);
    c.point = p;
    c.text = std::string(text);
    calls.push_back(c);
}

int RecordingContext::lineHeight() const { return font.lfHeight == 0 ? 10 : std::abs(font.lfHeight); }
int RecordingContext::charWidth() const { return std::max(1, lineHeight() / 2); }

DeviceSize RecordingContext::textExtent(std::string_view text)
{
    // Saturated like the real contexts: files may ask for absurd fonts.
    return {clampToInt(static_cast<long long>(codePoints(text)) * charWidth()), lineHeight()};
}

TextMetrics RecordingContext::textMetrics() { return {lineHeight(), charWidth()}; }

Colour RecordingContext::setTextColour(Colour c)
{
    Colour old = textColour;
    textColour = c;
    return old;
}

void RecordingContext::setTransparentBackground(bool t) { transparent = t; }

void RecordingContext::clipTo(const DeviceRect& r)
{
    DrawCall c = base(DrawCall::ClipTo);
    c.rect = r;
    calls.push_back(c);
    clip.intersect(r);
}

void RecordingContext::save()
{
    saved.push_back({pen, brush, font, textColour, transparent});
    ++saveDepth;
    clip.save();
}

void RecordingContext::restore()
{
    if (saved.empty())
        return;
    const State& s = saved.back();
    pen = s.pen;
    brush = s.brush;
    font = s.font;
    textColour = s.textColour;
    transparent = s.transparent;
    saved.pop_back();
    --saveDepth;
    clip.restore();
}

std::vector<DrawCall> RecordingContext::ofKind(DrawCall::Kind k) const
{
    std::vector<DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == k)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingContext::texts() const
{
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.kind == DrawCall::TextOut)
            out.push_back(c.text);
    return out;
}

} // namespace zentrova::test
