#pragma once

#include <string>

#include "foundation/DeviceGeometry.h"
#include "foundation/Length.h"
#include "foundation/ViewTransform.h"

namespace zentrova {

class DocumentModel;
class PageItem;

enum class CursorShape { Unchanged, Placement, SizeAll, SizeWE, SizeNS, SizeNWSE, SizeNESW };

// What the tracker needs of the window it tracks in. Device units are window
// pixels with y downward; logical units are those of the drawing context.
class TrackerSurface {
public:
    virtual ~TrackerSurface() = default;
    virtual DevicePoint toLogical(DevicePoint device) const = 0;
    virtual DevicePoint toDevice(DevicePoint logical) const = 0;
    // Erases the band drawn last (when given) and draws the new one.
    virtual void drawDragRect(const DeviceRect& band, const DeviceRect* last) = 0;
    virtual void setCursor(CursorShape shape) = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
};

// What the tracker needs of the document.
class TrackerDocument {
public:
    virtual ~TrackerDocument() = default;
    virtual DocumentModel& trackedModel() = 0;
    // Marks the document modified, repaints and records the named undo step.
    virtual void commit(const std::string& action) = 0;
    virtual void updateAllViews() = 0;
    virtual void placeItem(const LengthRect& rect) = 0;
    // The size an item takes when placed with a click and no drag; zero keeps
    // the band the click made.
    virtual LengthPoint clickPlacementSize() const { return {}; }
};

// Turns the view's mouse events into selection, moving, resizing and placement.
class ItemTracker {
public:
    enum Mode { Idle = 0, Moving = 1, Resizing = 2, PlacementArmed = 3, Placing = 4, Banding = 5 };
    enum HitKind { HitNothing = 0, HitMove = 1, HitResize = 2 };
    enum Edge { EdgeLeft = 1, EdgeRight = 2, EdgeTop = 4, EdgeBottom = 8 };
    static constexpr int kBand = 5;       // logical units either side of an edge
    static constexpr int kMinimumPixels = 20;
    static constexpr int kClickSlopPixels = 4; // a placement that moved less is a click

    explicit ItemTracker(TrackerDocument& document) : document(document) {}
    virtual ~ItemTracker() = default;

    virtual void reset()
    {
        mode = Idle;
        dragged = nullptr;
    }
    virtual int hitTest(TrackerSurface& s, const ViewTransform& t, int x, int y);
    // `extend` (Shift) adds an item to the selection or takes it out, and a band adds what it covers.
    virtual void onLeftButtonDown(TrackerSurface& s, const ViewTransform& t, int x, int y, bool extend = false);
    virtual void onLeftButtonUp(TrackerSurface& s, const ViewTransform& t, int x, int y);
    virtual void onMouseMove(TrackerSurface& s, const ViewTransform& t, int x, int y);
    virtual void onLeftButtonDoubleClick(TrackerSurface& s, const ViewTransform& t, int x, int y);
    virtual void onRightButtonDown(TrackerSurface& s, const ViewTransform& t, int x, int y);
    virtual void onRightButtonUp(TrackerSurface& s, const ViewTransform& t, int x, int y);
    virtual void beginPlacement() { mode = PlacementArmed; }
    virtual void cancelPlacement() { mode = Idle; }
    virtual bool isPlacementArmed() const { return mode == PlacementArmed; }
    virtual void updateCursor(TrackerSurface& s);
    // The window scrolled by (dx, dy) pixels during a drag: what was grabbed moves with the page.
    virtual void onScrolled(int dx, int dy);
    // True while a drag that the window should scroll for is under way.
    bool isDragging() const { return mode == Moving || mode == Resizing || mode == Placing || mode == Banding; }
    // How far to scroll along one axis for a pointer at `pos` in a window `size` long:
    // nothing away from the edges, more the further it is past the margin.
    static int autoScrollStep(int pos, int size);
    // Snaps a rectangle in device pixels (changed in place) to the grid and
    // returns all four snapped edges in millimetres through `out`.
    virtual void snapRect(LengthRect& out, DeviceRect& rect, TrackerSurface& s, const ViewTransform& t,
                          bool keepSize);

    Mode currentMode() const { return mode; }
    int lastHitKind() const { return hitKind; }
    int lastEdges() const { return edges; }

private:
    DocumentModel& model() { return document.trackedModel(); }
    DeviceRect toDeviceRect(TrackerSurface& s, const DeviceRect& logical) const;
    DeviceRect toLogicalRect(TrackerSurface& s, const DeviceRect& device) const;
    void drawBand(TrackerSurface& s, const DeviceRect& r, bool first);
    LengthRect finalRect(TrackerSurface& s, const ViewTransform& t, bool keepSize);

    TrackerDocument& document;
    Mode mode = Idle;
    int hitKind = HitNothing;
    int edges = 0;
    DevicePoint anchor;
    DeviceRect startRect;
    DeviceRect lastRect;
    bool moved = false;
    bool extending = false;
    PageItem* dragged = nullptr;
};

} // namespace zentrova
