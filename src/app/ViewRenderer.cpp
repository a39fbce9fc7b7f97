#include "app/ViewRenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/DocumentModel.h"
#include "model/PageIndex.h"
#include "model/PageItem.h"
#include "app/MeasuredTextCache.h"
#include "drawing/VisibleAreaContext.h"
#include "drawing/qt/QPainterContext.h"

namespace zentrova {

namespace {
const QColor kDesk(0xd5, 0xd9, 0xde);
const QColor kShadow(0, 0, 0, 38);
const QColor kFrameColour(30, 70, 130);

// Pixels between an item's edge and its selection frame, and a handle's size.
constexpr int kFrameGap = 4;
constexpr int kHandle = 7;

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

QRect selectionFrame(DocumentModel& model, const PageItem& item, double dpi, QPoint scroll)
{
    const DeviceRect logical = model.transform(ScreenContext).toDeviceRect(item.getRect());
    const double k = dpi / 254.0;
    const QPoint a(int(std::lround(logical.left * k)), int(std::lround(-double(logical.top) * k)));
    const QPoint b(int(std::lround(logical.right * k)), int(std::lround(-double(logical.bottom) * k)));
    return QRect(a - scroll, b - scroll).normalized().adjusted(-kFrameGap, -kFrameGap, kFrameGap, kFrameGap);
}

void paintSelection(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area)
{
    // Several selected items get frames without handles: only one alone resizes.
    const std::vector<PageItem*> selected = model.selectedItems();
    if (selected.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen dash(kFrameColour, 1, Qt::DashLine);
    dash.setDashPattern({3, 3});
    for (const PageItem* item : selected) {
        const QRect frame = selectionFrame(model, *item, dpi, scroll);
        if (!frame.intersects(area))
            continue;
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(dash);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    if (selected.size() == 1) {
        const QRect inner = selectionFrame(model, *selected.front(), dpi, scroll)
                                .adjusted(kFrameGap, kFrameGap, -kFrameGap, -kFrameGap);
        const int xs[] = {inner.left(), inner.center().x(), inner.right()};
        const int ys[] = {inner.top(), inner.center().y(), inner.bottom()};
        painter.setPen(QPen(kFrameColour, 1));
        painter.setBrush(Qt::white);
        const QRect handle(0, 0, kHandle - 1, kHandle - 1);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                if (row != 1 || col != 1)
                    painter.drawRect(handle.translated(xs[col] - kHandle / 2, ys[row] - kHandle / 2));
    }
    painter.restore();
}

} // namespace zentrova
