#include "app/ViewRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/DocumentModel.h"
#include "model/PageIndex.h"
#include "app/MeasuredTextCache.h"
#include "drawing/VisibleAreaContext.h"
#include "drawing/qt/QPainterContext.h"

namespace zentrova {

namespace {
const QColor kDesk(0xd5, 0xd9, 0xde);
const QColor kShadow(0, 0, 0, 38);

// The column of pages in document pixels.
QRectF paperRect(DocumentModel& model, double dpi)
{
    const ViewTransform& t = model.transform(ScreenContext);
    const LengthPoint size = model.pageLayout().getPageSize();
    const double scale = dpi / 254.0;
    const double w = t.toDeviceX(size.x) * scale;
    const double h = -double(t.toDeviceY(size.y)) * model.pageLayout().getPageCount() * scale;
    return QRectF(0, 0, w, h);
}

// The shown items whose drawing may reach the area (logical units): a repaint
// lays out what it shows, not the whole document.
std::vector<PageItem*> itemsReaching(DocumentModel& model, const DeviceRect& area)
{
    const ViewTransform& t = model.transform(ScreenContext);
    const long long slack = t.toDeviceLength(PageIndex::kSlackMm);
    std::vector<PageItem*> reaching;
    for (int i = 0; i < model.itemCount(); ++i) {
        PageItem* item = model.itemAt(i);
        if (!item->isShown())
            continue;
        const DeviceRect r = t.toDeviceRect(item->drawnArea());
        // y grows upward in logical units: top is the larger.
        if (std::min<long long>(r.left, r.right) - slack <= area.right &&
            std::max<long long>(r.left, r.right) + slack >= area.left &&
            std::min<long long>(r.top, r.bottom) - slack <= area.top &&
            std::max<long long>(r.top, r.bottom) + slack >= area.bottom)
            reaching.push_back(item);
    }
    return reaching;
}
} // namespace

void paintDesk(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area)
{
    painter.fillRect(area, kDesk);
    const QRectF paper = paperRect(model, dpi).translated(-scroll);
    // A soft edge right and below the paper sets it off from the desk.
    painter.fillRect(paper.translated(3, 3), kShadow);
    painter.fillRect(paper.translated(1, 1), kShadow);
    painter.fillRect(paper, Qt::white);
}

void paintDocumentView(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area,
                       MeasuredTextCache& cache)
{
    painter.save();
    painter.setClipRect(area);
    paintDesk(model, painter, dpi, scroll, area);
    {
        QPainterContext dc(painter, dpi, QPointF(-scroll.x(), -scroll.y()));
        // The area in logical units, two pixels wider on every side so that
        // nothing rounded onto its edge pixels is left out.
        const double k = 254.0 / dpi;
        const QRect wider = area.adjusted(-2, -2, 2, 2).translated(scroll);
        const DeviceRect visible{int(std::floor(wider.left() * k)), int(-std::floor(wider.top() * k)),
                                 int(std::ceil((wider.right() + 1) * k)), int(-std::ceil((wider.bottom() + 1) * k))};
        CachedMeasureContext measured(dc, cache);
        VisibleAreaContext culled(measured, visible);
        model.drawItems(culled, ScreenContext, itemsReaching(model, visible));
    }
    painter.restore();
}

} // namespace zentrova
