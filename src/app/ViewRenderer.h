#pragma once

#include <QPoint>
#include <QRect>

class QPainter;

namespace zentrova {

class DocumentModel;
class MeasuredTextCache;
class PageItem;

// Paints what the view shows in `area` (window pixels): the desk around the
// pages, the paper, then the model in the screen context at `dpi` pixels per
// inch, scrolled so that document pixel `scroll` is the window's corner.
// Text measurements are kept in `cache`, which must only ever serve this
// kind of painting.
// The desk and the paper alone, under the items.
void paintDesk(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area);

void paintDocumentView(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area,
                       MeasuredTextCache& cache);

// The frame around a selected item, in window pixels, a few pixels clear of
// its edge at any zoom.
QRect selectionFrame(DocumentModel& model, const PageItem& item, double dpi, QPoint scroll);

// On the screen only, over the painted pages: the frames of the selected
// items that reach `area`, and the resize handles of an item selected alone.
void paintSelection(DocumentModel& model, QPainter& painter, double dpi, QPoint scroll, const QRect& area);

} // namespace zentrova
