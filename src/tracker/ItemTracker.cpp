/*
 * Turns window mouse events into selection changes, moves, resizes, band selection and item
 * placement through a small state machine. Button-down picks a mode from hitTest and the
 * selection, each move redraws a rubber band that is snapped to the document grid, and button-up
 * converts the last band to millimetres, commits or places, and returns to Idle. Points go from
 * window pixels to the surface's logical units through TrackerSurface, then to millimetres through
 * ViewTransform. anchor, startRect and lastRect stay in window pixels, which is why onScrolled
 * shifts them.
 */
#include "tracker/ItemTracker.h"

#include <algorithm>
#include <cmath>

#include "foundation/Translate.h"
#include "model/DocumentModel.h"

namespace zentrova {

namespace {
// Nearest grid line; a grid that is not a positive finite number disables snapping.
float snapToGrid(float mm, float grid)
{
    // The negated comparison also rejects NaN, and together with the isfinite test it leaves zero,
    // negative and infinite grids unsnapped.
    if (!(grid > 0.0f) || !std::isfinite(grid))
        return mm;
    // Rounds to the nearest multiple: 12.4 mm on a 5 mm grid gives floor(2.98) = 2, so 10 mm; 12.6
    // mm gives 15 mm.
    return static_cast<float>(std::floor(mm / grid + 0.5f) * grid);
}

Length snapped(const Length& l, float grid)
{
    Length r;
    r.millimetres = snapToGrid(l.millimetres, grid);
    // Inches are recomputed from the snapped millimetres so both stay in step.
    r.inches = r.millimetres * kMmToInches;
    return r;
}
} // namespace

DeviceRect ItemTracker::toDeviceRect(TrackerSurface& s, const DeviceRect& logical) const
{
    // Each corner is converted on its own; the result keeps left/top from one point and
    // right/bottom from the other.
    const DevicePoint a = s.toDevice({logical.left, logical.top});
    const DevicePoint b = s.toDevice({logical.right, logical.bottom});
    return {a.x, a.y, b.x, b.y};
}

DeviceRect ItemTracker::toLogicalRect(TrackerSurface& s, const DeviceRect& device) const
{
    const DevicePoint a = s.toLogical({device.left, device.top});
    const DevicePoint b = s.toLogical({device.right, device.bottom});
    return {a.x, a.y, b.x, b.y};
}

namespace {
// Whether p lies on the item's rectangle or within kBand of it, and on which
// of its edges (0 inside, away from them).
bool nearItem(const DeviceRect& r, DevicePoint p, int band, int& edges)
{
    // The y test takes top above bottom in these units; the test is strict, so a point exactly
    // `band` beyond an edge is outside.
    if (!(r.left - band < p.x && p.x < r.right + band && r.bottom - band < p.y && p.y < r.top + band))
        return false;
    edges = 0;
    // Left is tested before right, so on an item narrower than twice the band a point in both
    // margins counts as left; top likewise beats bottom.
    if (p.x < r.left + band)
        edges |= ItemTracker::EdgeLeft;
    else if (p.x > r.right - band)
        edges |= ItemTracker::EdgeRight;
    if (p.y > r.top - band)
        edges |= ItemTracker::EdgeTop;
    else if (p.y < r.bottom + band)
        edges |= ItemTracker::EdgeBottom;
    return true;
}
} // namespace

// Returns the hit item's index or -1, and as a side effect sets hitKind and edges, which
// updateCursor and onLeftButtonDown read afterwards.
int ItemTracker::hitTest(TrackerSurface& s, const ViewTransform& t, int x, int y)
{
    hitKind = HitNothing;
    edges = 0;
    const DevicePoint p = s.toLogical({x, y});
    DocumentModel& m = model();
    // The handles of an item selected alone win over a neighbour under the
    // pointer, which may stand flush against it or over it.
    if (m.selectedCount() == 1) {
        const int i = m.selectedIndex();
        const PageItem* item = m.itemAt(i);
        int on = 0;
        // Only an edge counts here; the inside of the selected item falls through to the loop,
        // where an item with a higher index can take the hit.
        if (item->isShown() && nearItem(t.toDeviceRect(item->getRect()), p, kBand, on) && on) {
            edges = on;
            hitKind = HitResize;
            return i;
        }
    }
    // Scans from the highest index down, so where items overlap the one with the largest index is
    // hit.
    for (int i = m.itemCount() - 1; i >= 0; --i) {
        PageItem* item = m.itemAt(i);
        if (!item->isShown() || !nearItem(t.toDeviceRect(item->getRect()), p, kBand, edges))
            continue;
        hitKind = edges ? HitResize : HitMove;
        return i;
    }
    return -1;
}

void ItemTracker::snapRect(LengthRect& out, DeviceRect& rect, TrackerSurface& s, const ViewTransform& t,
                           bool keepSize)
{
    // `before` is in logical units and is kept so keepSize can restore its width and height.
    const DeviceRect before = toLogicalRect(s, rect);
    const LengthRect mm = t.fromDeviceRect(before);
    const float g = model().gridSize().millimetres;
    out.left = snapped(mm.left, g);
    out.top = snapped(mm.top, g);
    out.right = snapped(mm.right, g);
    out.bottom = snapped(mm.bottom, g);
    DeviceRect logical = t.toDeviceRect(out);
    // With keepSize only the top-left corner snaps: an item 37 logical units wide stays 37 wide at
    // its new snapped position.
    if (keepSize) {
        logical.right = logical.left + (before.right - before.left);
        logical.bottom = logical.top + (before.bottom - before.top);
    }
    rect = toDeviceRect(s, logical);
}

void ItemTracker::drawBand(TrackerSurface& s, const DeviceRect& r, bool first)
{
    // The first band has nothing to erase; lastRect remembers each band so the next draw can erase
    // it and button-up can read it.
    s.drawDragRect(r, first ? nullptr : &lastRect);
    lastRect = r;
}

void ItemTracker::onLeftButtonDown(TrackerSurface& s, const ViewTransform& t, int x, int y, bool extend)
{
    // Captured on every press, even one that starts nothing; onLeftButtonUp releases it.
    s.captureMouse();
    if (mode == Idle) {
        DocumentModel& m = model();
        const int i = hitTest(s, t, x, y);
        // Kept for button-up, where a band either adds to the selection or replaces it.
        extending = extend;
        // Shift-click toggles the item and stays Idle, so button-up only releases the mouse and
        // repaints.
        if (i >= 0 && extend) {
            m.itemAt(i)->setSelected(!m.itemAt(i)->isSelected());
            return;
        }
        if (i < 0) {
            // Empty paper starts a band; without Shift it clears the selection first.
            if (!extend)
                m.selectOnly(-1);
            mode = Banding;
            moved = false;
            anchor = {x, y};
            startRect = {x, y, x, y};
            return;
        }
        // Pressing an item already selected among several keeps the whole selection so it can be
        // dragged together.
        const bool group = m.itemAt(i)->isSelected() && m.selectedCount() > 1;
        if (!group && i != m.selectedIndex())
            m.selectOnly(i);
        if (group)
            hitKind = HitMove; // several items move together; only one alone resizes
        if (hitKind == HitMove || hitKind == HitResize) {
            mode = hitKind == HitMove ? Moving : Resizing;
            moved = false;
            dragged = m.itemAt(i);
            updateCursor(s);
            anchor = {x, y};
            // The item's millimetre rectangle goes to logical units, then to window pixels.
            startRect = toDeviceRect(s, t.toDeviceRect(dragged->getRect()));
            drawBand(s, startRect, true);
        }
    } else if (mode == PlacementArmed) {
        mode = Placing;
        moved = false;
        updateCursor(s);
        anchor = {x, y};
        // Placement starts as a 10-pixel square at the click, snapped so its corner sits on the
        // grid.
        startRect = {x, y, x + 10, y + 10};
        LengthRect ignored;
        snapRect(ignored, startRect, s, t, false);
        drawBand(s, startRect, true);
    }
}

void ItemTracker::onMouseMove(TrackerSurface& s, const ViewTransform& t, int x, int y)
{
    // Offsets are measured from the button-down point.
    const int dx = x - anchor.x;
    const int dy = y - anchor.y;
    LengthRect ignored;
    switch (mode) {
    case Moving: {
        DeviceRect r{startRect.left + dx, startRect.top + dy, startRect.right + dx, startRect.bottom + dy};
        snapRect(ignored, r, s, t, true);
        // Clamping to the window's left or top edge keeps the width: left -8, right 92 becomes 0
        // and 100.
        if (r.left < 0) {
            r.right -= r.left;
            r.left = 0;
        }
        if (r.top < 0) {
            r.bottom -= r.top;
            r.top = 0;
        }
        // On the first move lastRect is still startRect, so only a band that differs from the one
        // last drawn marks the drag as moved.
        if (!moved && !(r == lastRect))
            moved = true;
        drawBand(s, r, false);
        break;
    }
    case Resizing: {
        // The first move snaps startRect once, so the dragged edges start from grid lines.
        if (!moved) {
            moved = true;
            snapRect(ignored, startRect, s, t, false);
        }
        DeviceRect r = startRect;
        // A dragged edge stops kMinimumPixels short of the opposite one: with right at 200, left
        // goes no further than 180.
        if (edges & EdgeLeft)
            r.left = std::min(r.left + dx, r.right - kMinimumPixels);
        else if (edges & EdgeRight)
            r.right = std::max(r.right + dx, r.left + kMinimumPixels);
        if (edges & EdgeTop)
            r.top = std::min(r.top + dy, r.bottom - kMinimumPixels);
        else if (edges & EdgeBottom)
            r.bottom = std::max(r.bottom + dy, r.top + kMinimumPixels);
        snapRect(ignored, r, s, t, false);
        drawBand(s, r, false);
        break;
    }
    case Placing: {
        // Uses Manhattan distance: dx 3, dy 2 gives 5, more than the 4-pixel slop, and once set,
        // moved stays true.
        if (std::abs(dx) + std::abs(dy) > kClickSlopPixels)
            moved = true;
        // The band grows from startRect's top-left corner and is never smaller than kMinimumPixels
        // on either side.
        DeviceRect r{startRect.left, startRect.top, std::max(startRect.right + dx, startRect.left + kMinimumPixels),
                     std::max(startRect.bottom + dy, startRect.top + kMinimumPixels)};
        snapRect(ignored, r, s, t, true);
        drawBand(s, r, false);
        break;
    }
    case Banding: {
        if (std::abs(dx) + std::abs(dy) > kClickSlopPixels)
            moved = true;
        // Nothing is drawn until the slop is passed; min and max let the band be dragged in any
        // direction from the anchor.
        if (moved)
            drawBand(s, {std::min(anchor.x, x), std::min(anchor.y, y), std::max(anchor.x, x), std::max(anchor.y, y)},
                     false);
        break;
    }
    case PlacementArmed:
        updateCursor(s);
        break;
    case Idle: {
        const int i = hitTest(s, t, x, y);
        // Hover changes the cursor only over a selected item; over several selected ones it shows
        // the move cursor, since a group only moves.
        if (i >= 0 && model().itemAt(i)->isSelected()) {
            if (model().selectedCount() > 1)
                hitKind = HitMove;
            updateCursor(s);
        }
        break;
    }
    }
}

// Works from lastRect, the band last drawn, rather than the pointer's final position.
LengthRect ItemTracker::finalRect(TrackerSurface& s, const ViewTransform& t, bool keepSize)
{
    LengthRect out;
    DeviceRect r = lastRect;
    snapRect(out, r, s, t, keepSize);
    return out;
}

void ItemTracker::onLeftButtonUp(TrackerSurface& s, const ViewTransform& t, int, int)
{
    DocumentModel& m = model();
    // A press that never moved leaves the item as it was and records no undo step.
    if ((mode == Moving || mode == Resizing) && moved) {
        const bool moving = mode == Moving;
        if (dragged) {
            const LengthRect before = dragged->getRect();
            const LengthRect after = finalRect(s, t, moving);
            // The grabbed item is taken out of the selection so moveSelection shifts only the
            // others by its snapped offset; if its left went from 10 mm to 15 mm, they move 5 mm.
            if (moving && m.selectedCount() > 1) {
                // The others follow the grabbed item by the distance it snapped to.
                dragged->setSelected(false);
                m.moveSelection(LengthPoint(Length::mm(after.left.millimetres - before.left.millimetres),
                                            Length::mm(after.top.millimetres - before.top.millimetres)));
                dragged->setSelected(true);
            }
            dragged->setRect(after);
            document.commit(moving ? ZT_NOOP("UndoHistory", "Move") : ZT_NOOP("UndoHistory", "Resize"));
        }
    } else if (mode == Banding) {
        // A band that stayed within the slop selects nothing; lastRect is converted to millimetres
        // first.
        if (moved)
            m.selectInBand(t.fromDeviceRect(toLogicalRect(s, lastRect)), extending);
    } else if (mode == Placing) {
        LengthRect r = finalRect(s, t, false);
        const LengthPoint size = document.clickPlacementSize();
        // A click with a zero size, as the default clickPlacementSize gives, keeps the small
        // snapped band.
        if (!moved && size.x.millimetres > 0 && size.y.millimetres > 0) {
            // A click places a readable item, not the sliver the band covers.
            r.right = r.left + size.x;
            r.bottom = r.top + size.y;
        }
        mode = Idle; // placeItem may re-arm or reset the tracker
        document.placeItem(r);
    }
    // Every path ends Idle with no dragged item, and a repaint clears any band.
    mode = Idle;
    dragged = nullptr;
    s.releaseMouse();
    document.updateAllViews();
}

void ItemTracker::onScrolled(int dx, int dy)
{
    // Positions are window pixels: scrolling the page by (dx, dy) moves what was
    // grabbed by the opposite amount in the window.
    anchor = {anchor.x - dx, anchor.y - dy};
    startRect = {startRect.left - dx, startRect.top - dy, startRect.right - dx, startRect.bottom - dy};
    lastRect = {lastRect.left - dx, lastRect.top - dy, lastRect.right - dx, lastRect.bottom - dy};
}

int ItemTracker::autoScrollStep(int pos, int size)
{
    constexpr int kMargin = 24; // pixels from the edge where scrolling starts
    constexpr int kMaxStep = 40;
    // Inside the margin the step is at least 2 and grows with depth: pos 4 gives -(20/2+2) = -12,
    // and pos -100 would give 64, capped at 40.
    if (pos < kMargin)
        return -std::min(kMaxStep, (kMargin - pos) / 2 + 2);
    // In a window 500 long, pos 490 lies 14 past the margin line, so (14/2+2) = 9.
    if (pos > size - kMargin)
        return std::min(kMaxStep, (pos - (size - kMargin)) / 2 + 2);
    return 0;
}

void ItemTracker::onLeftButtonDoubleClick(TrackerSurface& s, const ViewTransform& t, int x, int y)
{
    const int i = hitTest(s, t, x, y);
    if (i < 0)
        return;
    PageItem* item = model().itemAt(i);
    // An undo step is recorded only when edit returns true.
    if (item->supportsCommand(CmdEdit) && item->edit())
        document.commit(ZT_NOOP("UndoHistory", "Edit"));
}

void ItemTracker::onRightButtonDown(TrackerSurface& s, const ViewTransform& t, int x, int y)
{
    s.captureMouse();
    DocumentModel& m = model();
    const int i = hitTest(s, t, x, y);
    // Right-clicking an item outside the current selection selects just that item; a miss passes
    // -1.
    if (i != m.selectedIndex())
        m.selectOnly(i);
}

void ItemTracker::onRightButtonUp(TrackerSurface& s, const ViewTransform&, int, int)
{
    s.releaseMouse();
    document.updateAllViews();
}

void ItemTracker::updateCursor(TrackerSurface& s)
{
    if (mode == PlacementArmed || mode == Placing) {
        s.setCursor(CursorShape::Placement);
        return;
    }
    if (hitKind == HitMove) {
        s.setCursor(CursorShape::SizeAll);
        return;
    }
    // After a miss the cursor is left as it was.
    if (hitKind != HitResize)
        return;
    const bool horizontal = edges & (EdgeLeft | EdgeRight);
    const bool vertical = edges & (EdgeTop | EdgeBottom);
    // A corner takes a diagonal cursor: left with top, or right with bottom, gives NWSE and the
    // other pairs give NESW.
    if (horizontal && vertical) {
        const bool nwse = (edges & EdgeLeft && edges & EdgeTop) || (edges & EdgeRight && edges & EdgeBottom);
        s.setCursor(nwse ? CursorShape::SizeNWSE : CursorShape::SizeNESW);
    } else {
        s.setCursor(horizontal ? CursorShape::SizeWE : CursorShape::SizeNS);
    }
}

} // namespace zentrova
