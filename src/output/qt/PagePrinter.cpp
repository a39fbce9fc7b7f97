#include "output/qt/PagePrinter.h"

#include "drawing/VisibleAreaContext.h"
#include "drawing/qt/QPainterContext.h"
#include "output/PageExport.h"

namespace zentrova {

void printPage(DocumentModel& model, QPainter& painter, double dpi, int page, int context)
{
    printPage(model, painter, dpi, page, PageIndex(model), context);
}

void printPage(DocumentModel& model, QPainter& painter, double dpi, int page, const PageIndex& index, int context)
{
    // Shift the page's top edge, in the context's own units, to the device's top.
    const DeviceRect band = pageBand(model, context, page);
    QPainterContext dc(painter, dpi, QPointF(0.0, band.top * dpi / 254.0));
    // Only what reaches the page goes to the device: a PDF would otherwise
    // carry every page's drawing, clipped away, on every page.
    VisibleAreaContext onPage(dc, band);
    drawPage(model, onPage, context, page, index);
}

} // namespace zentrova
