#include "app/ViewRenderer.h"

#include <QPainter>

#include <cmath>

#include "model/DocumentModel.h"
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
        model.draw(culled, ScreenContext);
    }
    painter.restore();
}

} // namespace zentrova
