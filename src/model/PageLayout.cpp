#include "model/PageLayout.h"

#include <algorithm>

#include "foundation/XmlAttributes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zentrova {

namespace {
Length clampedPageLength(Length l)
{
    if (l.millimetres < kMinPageLengthMm)
        return Length::mm(kMinPageLengthMm);
    if (l.millimetres > kMaxPageLengthMm)
        return Length::mm(kMaxPageLengthMm);
    return l;
}
} // namespace

void PageLayout::reset()
{
    width = Length::mm(210.0f);
    height = Length::mm(297.0f);
    sizeName = "A4";
    pages = 1;
}

void PageLayout::setLayout(const std::string& name, const LengthPoint& size, int pageCount)
{
    sizeName = name;
    width = size.x;
    height = size.y;
    pages = pageCount;
}

LengthPoint PageLayout::getExtent() const
{
    return LengthPoint(width, Length::mm(height.millimetres * static_cast<float>(pages)));
}

void PageLayout::draw(DrawingContext& dc, const ViewTransform& transform, bool paper, bool outline) const
{
    const int w = transform.toDeviceX(width);
    const int h = transform.toDeviceY(height);
    const int bottom = saturatingTrunc(static_cast<double>(pages) * h);
    if (paper) {
        ScopedBrush brush(dc, Brush::solid(kWhite));
        ScopedPen pen(dc, Pen::none());
        dc.rectangle({0, 0, w, bottom});
    }
    if (outline) {
        {
            ScopedPen pen(dc, Pen::solid(1, kBlack));
            dc.moveTo({0, 0});
            dc.lineTo({w, 0});
            dc.lineTo({w, bottom});
            dc.lineTo({0, bottom});
            dc.lineTo({0, 0});
        }
        ScopedPen pen(dc, Pen::dotted(1, rgb(192, 192, 192)));
        // Only the breaks inside the area being drawn: a file may claim
        // billions of pages, and a repaint shows a few of them.
        long long first = 1;
        long long last = static_cast<long long>(pages) - 1;
        if (const std::optional<DeviceRect> clip = dc.clipBox(); clip && h != 0) {
            const double slack = 2.0; // a line's width either side of the edge
            const double a = (static_cast<double>(clip->bottom) - slack) / h;
            const double b = (static_cast<double>(clip->top) + slack) / h;
            first = std::max(first, static_cast<long long>(std::ceil(std::max(std::min(a, b), -1e18))));
            last = std::min(last, static_cast<long long>(std::floor(std::min(std::max(a, b), 1e18))));
        }
        for (long long i = first; i <= last; ++i) {
            const int y = saturatingTrunc(static_cast<double>(i) * h);
            if (y == bottom && i < pages - 1)
                break; // saturated: an absurd page count from a file draws no further breaks
            dc.moveTo({0, y});
            dc.lineTo({w, y});
        }
    }
}

void PageLayout::writeXml(xmlDocPtr, xmlNodePtr parent) const
{
    XmlTreeOut out(parent);
    writeTo(out);
}

void PageLayout::writeTo(XmlOut& out) const
{
    out.open("pagelayout");
    setLengthAttr(out, "xsize", width);
    setLengthAttr(out, "ysize", height);
    setIntAttr(out, "pages", pages);
    setStringAttr(out, "pagesizename", sizeName);
    out.close();
}

void PageLayout::readXml(xmlDocPtr, xmlNodePtr e)
{
    width = getLengthAttr(e, "xsize", width);
    height = getLengthAttr(e, "ysize", height);
    pages = getIntAttr(e, "pages", pages);
    // Only what Page Setup can produce, in either unit: an absurd page count
    // would make printing and export run for ever.
    width = clampedPageLength(width);
    height = clampedPageLength(height);
    pages = std::clamp(pages, kMinPageCount, kMaxPageCount);
    sizeName = getStringAttr(e, "pagesizename", sizeName);
}

} // namespace zentrova
