#pragma once

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QTimer>

#include <memory>
#include <optional>

#include "app/MeasuredTextCache.h"
#include "tracker/ItemTracker.h"

class QMenu;
class QPrinter;

namespace zentrova {

class CZentrovaDoc;
class PageItem;

// The one window onto the document: scrolls over the pages at 0.1 mm per
// logical unit on the screen's logical resolution, zooms, hands the mouse to
// the document's item tracker, and opens the context menu.
class CZentrovaView : public QAbstractScrollArea, public TrackerSurface {
    Q_OBJECT

public:
    explicit CZentrovaView(CZentrovaDoc& doc, QWidget* parent = nullptr);
    ~CZentrovaView() override;

    // Every repaint of the document lands here: new scroll sizes, full repaint.
    void onUpdate();

    // The zoom, print and print preview commands; false for any other id.
    bool executeCommand(int id);
    float zoom() const { return zoomFactor; }
    void setZoom(float zoom);

    // Pixels per inch the document is laid out at (the screen's logical resolution).
    double dpi() const;
    // The document pixel at the window's top-left corner.
    QPoint scrollOffset() const;

    // The printer kept between print jobs, with the user's choices.
    QPrinter& printer();

    // Shown at the right button's release; its actions belong to the frame.
    void setContextMenu(QMenu* menu) { contextMenu = menu; }

    // TrackerSurface
    DevicePoint toLogical(DevicePoint device) const override;
    DevicePoint toDevice(DevicePoint logical) const override;
    void drawDragRect(const DeviceRect& band, const DeviceRect* last) override;
    void setCursor(CursorShape shape) override;
    void captureMouse() override {}
    void releaseMouse() override {}

    // Shows the placement cursor while a placement is armed, the arrow once idle.
    void syncCursor();

    // The rubber band as drawn now, in window pixels.
    std::optional<QRect> dragBand() const { return band; }

    // The page under the pointer (1-based), 0 when the pointer is off the pages.
    int pageUnderPointer() const { return pointerPage; }
    // Where the selection frame and its resize handles are drawn over the page, in window pixels.
    std::optional<QRect> selectionFrame() const;
    // The page (0-based) Select All acts on: the one under the pointer, else the one in the window's middle.
    int currentPage() const;

signals:
    // Something the command states depend on may have changed.
    void stateChanged();
    // The zoom or the page under the pointer changed.
    void positionChanged();
    // An arrow key asks to move the selection by whole grid steps.
    void nudgeRequested(int dx, int dy);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateScrollSizes();
    void invalidate();
    void renderCache();
    void fit(bool widthOnly);
    ViewTransform& screenTransform();
    ItemTracker& tracker();
    void applyCursor(CursorShape shape);
    void trackPointerPage(const QPoint& windowPoint);
    void autoScroll();

    CZentrovaDoc& doc;
    float zoomFactor = 1.0f;
    QMenu* contextMenu = nullptr;
    std::unique_ptr<QPrinter> printerDevice;
    QPixmap cache;
    MeasuredTextCache measurements;
    bool cacheValid = false;
    std::optional<QRect> band;
    bool cursorSet = false; // the tracker chose a cursor during this event
    int pointerPage = 0;
    QTimer autoScrollTimer;
    QPoint lastPointer;
};

} // namespace zentrova
