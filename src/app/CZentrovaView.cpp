#include "app/CZentrovaView.h"

#include <QCursor>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "app/Printing.h"
#include "app/ViewRenderer.h"
#include "app/ZoomSteps.h"
#include "document/CZentrovaDoc.h"
#include "model/PageItem.h"
#include "model/PageLayout.h"
#include "model/CommandIds.h"

namespace zentrova {

namespace {

QCursor placementCursor()
{
    static const QCursor cursor = [] {
        const QPixmap pixmap = QIcon(QStringLiteral(":/icons/placement-cursor.svg")).pixmap(QSize(32, 32));
        return QCursor(pixmap, 16, 16);
    }();
    return cursor;
}

QRect toQRect(const DeviceRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized(); }

} // namespace

CZentrovaView::CZentrovaView(CZentrovaDoc& d, QWidget* parent) : QAbstractScrollArea(parent), doc(d)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The right button's release opens our menu; no context menu events.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    zoomFactor = screenTransform().zoom;
    updateScrollSizes();
    autoScrollTimer.setInterval(30);
    connect(&autoScrollTimer, &QTimer::timeout, this, &CZentrovaView::autoScroll);
}

CZentrovaView::~CZentrovaView() = default;

ViewTransform& CZentrovaView::screenTransform() { return doc.model().transform(ScreenContext); }
ItemTracker& CZentrovaView::tracker() { return doc.tracker(); }

double CZentrovaView::dpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96.0; }

QPoint CZentrovaView::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZentrovaView::onUpdate()
{
    band.reset();
    updateScrollSizes();
    invalidate();
    emit stateChanged();
}

void CZentrovaView::invalidate()
{
    cacheValid = false;
    viewport()->update();
}

void CZentrovaView::updateScrollSizes()
{
    const LengthPoint extent = doc.model().extent();
    const DeviceSize logical = screenTransform().toDeviceSize(extent.x, extent.y);
    const double scale = dpi() / 254.0;
    const int width = int(std::min(double(logical.width) * scale, 1e9));
    const int height = int(std::min(double(logical.height) * scale, 1e9));
    const QSize client = viewport()->size();
    // Page step a tenth of the whole, line step a tenth of that.
    horizontalScrollBar()->setRange(0, std::max(0, width - client.width()));
    horizontalScrollBar()->setPageStep(std::max(1, width / 10));
    horizontalScrollBar()->setSingleStep(std::max(1, width / 100));
    verticalScrollBar()->setRange(0, std::max(0, height - client.height()));
    verticalScrollBar()->setPageStep(std::max(1, height / 10));
    verticalScrollBar()->setSingleStep(std::max(1, height / 100));
}

void CZentrovaView::setZoom(float z)
{
    if (!usableZoom(z))
        return;
    zoomFactor = z;
    screenTransform().setZoom(z);
    doc.updateAllViews();
    emit positionChanged();
}

void CZentrovaView::fit(bool widthOnly)
{
    const LengthPoint page = doc.model().pageLayout().getPageSize();
    const QSize client = viewport()->size();
    const float widthFactor = fitFactor(pixelsToMm(client.width(), dpi()), page.x.millimetres);
    const float heightFactor = fitFactor(pixelsToMm(client.height(), dpi()), page.y.millimetres);
    setZoom(widthOnly ? widthFactor : fitPage(widthFactor, heightFactor));
}

bool CZentrovaView::executeCommand(int id)
{
    switch (id) {
    case ID_VIEW_ZOOM11: setZoom(1.0f); return true;
    case ID_VIEW_ZOOMIN: setZoom(zoomedIn(zoomFactor)); return true;
    case ID_VIEW_ZOOMOUT: setZoom(zoomedOut(zoomFactor)); return true;
    case ID_VIEW_FITPAGE: fit(false); return true;
    case ID_VIEW_FITWIDTH: fit(true); return true;
    case ID_FILE_PRINT: printWithDialog(doc.model(), printer(), window()); return true;
    case ID_FILE_PRINT_PREVIEW: printPreview(doc.model(), printer(), window()); return true;
    case ID_EDIT_SELECT_ALL:
        doc.model().selectAllOnPage(currentPage());
        doc.updateAllViews();
        return true;
    default: return false;
    }
}

QPrinter& CZentrovaView::printer()
{
    if (!printerDevice)
        printerDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printerDevice;
}

DevicePoint CZentrovaView::toLogical(DevicePoint device) const
{
    const QPoint s = scrollOffset();
    const double k = 254.0 / dpi();
    return {int(std::lround((device.x + s.x()) * k)), int(-std::lround((device.y + s.y()) * k))};
}

DevicePoint CZentrovaView::toDevice(DevicePoint logical) const
{
    const QPoint s = scrollOffset();
    const double k = dpi() / 254.0;
    return {int(std::lround(logical.x * k)) - s.x(), int(std::lround(-double(logical.y) * k)) - s.y()};
}

void CZentrovaView::drawDragRect(const DeviceRect& r, const DeviceRect*)
{
    // The band is painted over the cached page, so only its old and new
    // outlines need repainting.
    QRegion dirty;
    if (band)
        dirty += band->adjusted(-2, -2, 2, 2);
    band = toQRect(r);
    dirty += band->adjusted(-2, -2, 2, 2);
    viewport()->update(dirty);
}

void CZentrovaView::applyCursor(CursorShape shape)
{
    switch (shape) {
    case CursorShape::Unchanged: return;
    case CursorShape::Placement: viewport()->setCursor(placementCursor()); break;
    case CursorShape::SizeAll: viewport()->setCursor(Qt::SizeAllCursor); break;
    case CursorShape::SizeWE: viewport()->setCursor(Qt::SizeHorCursor); break;
    case CursorShape::SizeNS: viewport()->setCursor(Qt::SizeVerCursor); break;
    case CursorShape::SizeNWSE: viewport()->setCursor(Qt::SizeFDiagCursor); break;
    case CursorShape::SizeNESW: viewport()->setCursor(Qt::SizeBDiagCursor); break;
    }
}

void CZentrovaView::setCursor(CursorShape shape)
{
    cursorSet = true;
    applyCursor(shape);
}

void CZentrovaView::syncCursor()
{
    if (tracker().isPlacementArmed())
        applyCursor(CursorShape::Placement);
    else if (tracker().currentMode() == ItemTracker::Idle)
        viewport()->unsetCursor();
}

void CZentrovaView::renderCache()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = viewport()->size();
    if (cache.size() != size * ratio || cache.devicePixelRatio() != ratio) {
        cache = QPixmap(size * ratio);
        cache.setDevicePixelRatio(ratio);
    }
    QPainter painter(&cache);
    paintDocumentView(doc.model(), painter, dpi(), scrollOffset(), QRect(QPoint(0, 0), size), measurements);
    cacheValid = true;
}

void CZentrovaView::paintEvent(QPaintEvent* event)
{
    if (!cacheValid || cache.size() != viewport()->size() * devicePixelRatioF())
        renderCache();
    QPainter painter(viewport());
    for (const QRect& r : event->region())
        painter.drawPixmap(r, cache, QRectF(QPointF(r.topLeft()) * cache.devicePixelRatio(),
                                            QSizeF(r.size()) * cache.devicePixelRatio()));
    paintSelection(doc.model(), painter, dpi(), scrollOffset(), viewport()->rect());
    if (band) {
        // A dark dashed frame over a light one reads on paper and on dark fills.
        const QRect r = band->adjusted(0, 0, -1, -1);
        painter.setBrush(QColor(61, 126, 205, 28));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(r);
        QPen dash(QColor(30, 70, 130), 1, Qt::DashLine);
        dash.setDashPattern({3, 3});
        painter.setPen(dash);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

std::optional<QRect> CZentrovaView::selectionFrame() const
{
    const PageItem* item = doc.model().selectedItem();
    if (!item)
        return std::nullopt;
    return zentrova::selectionFrame(doc.model(), *item, dpi(), scrollOffset());
}

int CZentrovaView::currentPage() const
{
    if (pointerPage > 0)
        return pointerPage - 1;
    const DevicePoint logical = toLogical({viewport()->width() / 2, viewport()->height() / 2});
    const double pageMm = doc.model().pageLayout().getPageSize().y.millimetres;
    const double yMm = -logical.y / (10.0 * std::max(1e-6, double(zoomFactor)));
    return pageMm > 0 ? std::clamp(int(yMm / pageMm), 0, std::max(0, doc.model().pageLayout().getPageCount() - 1)) : 0;
}

void CZentrovaView::trackPointerPage(const QPoint& p)
{
    const DevicePoint logical = toLogical({p.x(), p.y()});
    const double zoom = std::max(1e-6, double(zoomFactor));
    const double xMm = logical.x / (10.0 * zoom);
    const double yMm = -logical.y / (10.0 * zoom);
    const PageLayout& layout = doc.model().pageLayout();
    const LengthPoint page = layout.getPageSize();
    int found = 0;
    if (xMm >= 0 && yMm >= 0 && xMm < page.x.millimetres && page.y.millimetres > 0) {
        const double index = std::floor(yMm / page.y.millimetres);
        if (index < layout.getPageCount())
            found = int(index) + 1;
    }
    if (found != pointerPage) {
        pointerPage = found;
        emit positionChanged();
    }
}

void CZentrovaView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollSizes();
    invalidate();
}

void CZentrovaView::scrollContentsBy(int, int) { invalidate(); }

void CZentrovaView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        invalidate();
}

void CZentrovaView::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    ViewTransform& t = screenTransform();
    if (event->button() == Qt::LeftButton)
        tracker().onLeftButtonDown(*this, t, p.x(), p.y(), event->modifiers() & Qt::ShiftModifier);
    else if (event->button() == Qt::RightButton)
        tracker().onRightButtonDown(*this, t, p.x(), p.y());
    event->accept();
}

void CZentrovaView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    ViewTransform& t = screenTransform();
    if (event->button() == Qt::LeftButton) {
        autoScrollTimer.stop();
        tracker().onLeftButtonUp(*this, t, p.x(), p.y());
        emit stateChanged();
    } else if (event->button() == Qt::RightButton) {
        tracker().onRightButtonUp(*this, t, p.x(), p.y());
        emit stateChanged();
        if (contextMenu)
            contextMenu->exec(event->globalPosition().toPoint());
    }
    event->accept();
}

void CZentrovaView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool idle = tracker().currentMode() == ItemTracker::Idle;
    trackPointerPage(p);
    cursorSet = false;
    tracker().onMouseMove(*this, screenTransform(), p.x(), p.y());
    lastPointer = p;
    if (tracker().isDragging() && !autoScrollTimer.isActive() &&
        (ItemTracker::autoScrollStep(p.x(), viewport()->width()) || ItemTracker::autoScrollStep(p.y(), viewport()->height())))
        autoScrollTimer.start();
    // Away from the selected item the window's own arrow comes back.
    if (idle && !cursorSet)
        viewport()->unsetCursor();
    event->accept();
}

void CZentrovaView::autoScroll()
{
    const int stepX = ItemTracker::autoScrollStep(lastPointer.x(), viewport()->width());
    const int stepY = ItemTracker::autoScrollStep(lastPointer.y(), viewport()->height());
    if (!tracker().isDragging() || (stepX == 0 && stepY == 0)) {
        autoScrollTimer.stop();
        return;
    }
    const QPoint before = scrollOffset();
    horizontalScrollBar()->setValue(before.x() + stepX);
    verticalScrollBar()->setValue(before.y() + stepY);
    const QPoint moved = scrollOffset() - before;
    if (moved.isNull())
        return;
    tracker().onScrolled(moved.x(), moved.y());
    tracker().onMouseMove(*this, screenTransform(), lastPointer.x(), lastPointer.y());
}

void CZentrovaView::keyPressEvent(QKeyEvent* event)
{
    const int dx = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int dy = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if ((dx || dy) && tracker().currentMode() == ItemTracker::Idle && doc.model().selectedItem()) {
        emit nudgeRequested(dx, dy);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CZentrovaView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        tracker().onLeftButtonDoubleClick(*this, screenTransform(), p.x(), p.y());
        emit stateChanged();
    }
    event->accept();
}

} // namespace zentrova
