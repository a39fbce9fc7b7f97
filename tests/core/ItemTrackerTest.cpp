/*
 * Drives ItemTracker through fake window and document objects to check hit testing, clicks,
 * moving, resizing, placing, band selection and auto-scroll. FakeSurface converts window pixels to
 * logical units and records drag bands, the cursor and mouse capture. FakeDocument records
 * commits, repaints and placements. Each test sends button-down, mouse-move and button-up calls in
 * that order. It then checks the tracker's mode, the items' rectangles and selection, and which
 * undo steps were committed. At zoom 1 one pixel is two logical units or 0.2 mm, so px(30) is 150
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/DocumentModel.h"
#include "tracker/ItemTracker.h"

using namespace zentrova;

namespace {

// One window pixel is two logical units; y flips. Scrolled down by `scrollY` pixels.
class FakeSurface : public TrackerSurface {
public:
    // Example: pixel (150, 150) with no scroll gives logical (300, -300). The scroll is added to
    // the pixel's y before scaling, so the same window pixel maps further down the page.
    DevicePoint toLogical(DevicePoint d) const override { return {d.x * 2, -(d.y + scrollY) * 2}; }
    // Inverse of toLogical; integer division rounds odd logical values toward zero.
    DevicePoint toDevice(DevicePoint l) const override { return {l.x / 2, -l.y / 2 - scrollY}; }
    // Every band drawn is kept, so tests can read the last one.
    void drawDragRect(const DeviceRect& band, const DeviceRect*) override { bands.push_back(band); }
    void setCursor(CursorShape shape) override { cursor = shape; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }

    std::vector<DeviceRect> bands;
    CursorShape cursor = CursorShape::Unchanged;
    bool captured = false;
    int scrollY = 0;
};

class FakeDocument : public TrackerDocument {
public:
    DocumentModel& trackedModel() override { return model; }
    // Each committed undo step is recorded by name, such as Move or Resize.
    void commit(const std::string& action) override { commits.push_back(action); }
    void updateAllViews() override { ++repaints; }
    // Placement rectangles are recorded; no item is created.
    void placeItem(const LengthRect& r) override { placed.push_back(r); }

    DocumentModel model;
    std::vector<std::string> commits;
    std::vector<LengthRect> placed;
    int repaints = 0;
};

struct TrackerFixture : ::testing::Test {
    FakeDocument doc;
    FakeSurface surface;
    // Members are built in declaration order, so doc exists before the tracker is given it.
    ItemTracker tracker{doc};
    ViewTransform screen;

    PageItem* addBox(float t, float b, float l, float r)
    {
        // Edges are millimetres in top, bottom, left, right order. The hit-test indices below
        // follow creation order: the first box is 0 and the next is 1.
        return doc.model.createItem("textbox", LengthRect::mm(t, b, l, r), 0);
    }
    // Window pixel of a document position (1 px = 2 logical units = 0.2 mm at zoom 1).
    static int px(float mm) { return static_cast<int>(mm * 5); }
};

// Window pixels round to 0.2 mm; moved items land on the 2 mm grid.
void expectNear(const LengthRect& r, float top, float bottom, float left, float right)
{
    // 0.21 mm allows one pixel of rounding plus float slack.
    EXPECT_NEAR(r.top.millimetres, top, 0.21);
    EXPECT_NEAR(r.bottom.millimetres, bottom, 0.21);
    EXPECT_NEAR(r.left.millimetres, left, 0.21);
    EXPECT_NEAR(r.right.millimetres, right, 0.21);
}

} // namespace

TEST_F(TrackerFixture, HitTestFindsTheTopmostShownItemAndItsEdges)
{
    addBox(10, 50, 10, 50);
    PageItem* top = addBox(20, 40, 20, 40);
    PageItem* hidden = addBox(0, 100, 0, 100);
    hidden->setShown(false);

    // The second box lies over the first, so a point inside both hits index 1. The hidden box
    // covering the page is never hit, so empty paper gives -1.
    EXPECT_EQ(tracker.hitTest(surface, screen, px(30), px(30)), 1);
    EXPECT_EQ(tracker.lastHitKind(), ItemTracker::HitMove);
    // At 12 mm across only the first box is under the pointer.
    EXPECT_EQ(tracker.hitTest(surface, screen, px(12), px(30)), 0);
    EXPECT_EQ(tracker.hitTest(surface, screen, px(90), px(90)), -1);
    EXPECT_EQ(tracker.lastHitKind(), ItemTracker::HitNothing);
    (void)top;

    struct Case { int lx; int ly; int index; int edges; };
    // Logical units at zoom 1: the top item spans x 200..400, y -200..-400.
    const Case cases[] = {
        {196, -300, 1, ItemTracker::EdgeLeft},                       // 4 outside the left edge
        {194, -300, 0, 0},                                           // 6 outside: the item below
        {404, -300, 1, ItemTracker::EdgeRight},
        {300, -196, 1, ItemTracker::EdgeTop},
        {300, -404, 1, ItemTracker::EdgeBottom},
        {202, -202, 1, ItemTracker::EdgeLeft | ItemTracker::EdgeTop}, // a corner sets two edges
    };
    // Logical points become pixels by halving and negating y, the inverse of FakeSurface at zero
    // scroll. The cases put the edge margin between 4 and 6 logical units: 4 outside still grabs
    // the edge, while 6 outside falls through to the box below.
    for (const auto& c : cases) {
        EXPECT_EQ(tracker.hitTest(surface, screen, c.lx / 2, -c.ly / 2), c.index) << c.lx << "," << c.ly;
        // Edges are checked only where the top item is hit, since the cases probe its bounds.
        if (c.index == 1) {
            EXPECT_EQ(tracker.lastEdges(), c.edges) << c.lx << "," << c.ly;
        }
    }
}

TEST_F(TrackerFixture, AClickWithoutMovingSelectsAndRecordsNothing)
{
    PageItem* box = addBox(20, 40, 20, 40);
    // A press on an item selects it and starts Moving at once; releasing without a move commits
    // nothing and releases the capture.
    tracker.onLeftButtonDown(surface, screen, px(30), px(30));
    EXPECT_TRUE(box->isSelected());
    EXPECT_EQ(tracker.currentMode(), ItemTracker::Moving);
    EXPECT_EQ(surface.cursor, CursorShape::SizeAll);
    tracker.onLeftButtonUp(surface, screen, px(30), px(30));
    EXPECT_TRUE(doc.commits.empty());
    EXPECT_EQ(tracker.currentMode(), ItemTracker::Idle);
    EXPECT_FALSE(surface.captured);

    tracker.onLeftButtonDown(surface, screen, px(90), px(90)); // empty paper deselects
    EXPECT_FALSE(box->isSelected());
}

TEST_F(TrackerFixture, MovingKeepsTheSizeWhileDraggingAndLandsOnTheGrid)
{
    // The edges at 40.5 and 41 mm are off the 2 mm grid, so the snap on release shows.
    PageItem* box = addBox(20, 40.5f, 20, 41); // 21 x 20.5 mm: not a multiple of the 2 mm grid
    tracker.onLeftButtonDown(surface, screen, px(30), px(30));
    // 17 by 9 pixels is 3.4 by 1.8 mm.
    tracker.onMouseMove(surface, screen, px(30) + 17, px(30) + 9);
    const DeviceRect band = surface.bands.back();
    // While dragging, the band keeps the box's unsnapped width in pixels: 205 - 100.
    EXPECT_EQ(band.right - band.left, px(41) - px(20));
    // The box still moves right although the button comes up at (0, 0), so the last mouse move
    // decides where it lands.
    tracker.onLeftButtonUp(surface, screen, 0, 0);

    ASSERT_EQ(doc.commits, std::vector<std::string>{"Move"});
    const LengthRect r = box->getRect();
    // Every edge lands on a 2 mm multiple. The width may round to 20 or 22 mm, within 1.01 of 21,
    // and the left edge passes 20 because the drag went 3.4 mm right.
    for (float v : {r.left.millimetres, r.right.millimetres, r.top.millimetres, r.bottom.millimetres})
        EXPECT_NEAR(std::fmod(v, 2.0f), 0.0f, 1e-3) << v;
    EXPECT_NEAR(r.widthMm(), 21, 1.01);
    EXPECT_GT(r.left.millimetres, 20);
}

TEST_F(TrackerFixture, ResizingStopsAtTwentyPixels)
{
    PageItem* box = addBox(20, 40, 20, 40);
    // With a one-pixel grid, snapping cannot hide the 20-pixel floor.
    doc.model.setGridSize(Length::mm(0.2f)); // one pixel, so the minimum shows
    // px(40) is exactly the right edge, so the press resizes rather than moves.
    tracker.onLeftButtonDown(surface, screen, px(40), px(30)); // right edge
    ASSERT_EQ(tracker.currentMode(), ItemTracker::Resizing);
    EXPECT_EQ(surface.cursor, CursorShape::SizeWE);
    // Dragging 500 pixels left, far past the left edge, shrinks the band only down to the minimum
    // width.
    tracker.onMouseMove(surface, screen, px(40) - 500, px(30));
    const DeviceRect band = surface.bands.back();
    EXPECT_EQ(band.right - band.left, ItemTracker::kMinimumPixels);
    tracker.onLeftButtonUp(surface, screen, 0, 0);
    EXPECT_EQ(doc.commits, std::vector<std::string>{"Resize"});
    EXPECT_NEAR(box->getRect().widthMm(), 4.0f, 1e-3); // 20 px = 40 logical = 4 mm
}

TEST_F(TrackerFixture, PlacementDraggedUpAndLeftGivesTheMinimumBand)
{
    tracker.beginPlacement();
    EXPECT_TRUE(tracker.isPlacementArmed());
    // Dragging up and left from the anchor at 100, 100 does not flip the band. The placed
    // rectangle keeps the anchor as its top-left corner and gets the minimum size.
    tracker.onLeftButtonDown(surface, screen, 100, 100);
    EXPECT_EQ(surface.cursor, CursorShape::Placement);
    tracker.onMouseMove(surface, screen, 50, 50);
    tracker.onLeftButtonUp(surface, screen, 50, 50);
    ASSERT_EQ(doc.placed.size(), 1u);
    const LengthRect r = doc.placed[0];
    EXPECT_NEAR(r.left.millimetres, 20, 1e-3); // 100 px = 20 mm, on the grid
    EXPECT_NEAR(r.top.millimetres, 20, 1e-3);
    EXPECT_NEAR(r.widthMm(), 4, 1e-3); // 20 px
    EXPECT_NEAR(r.heightMm(), 4, 1e-3);
    EXPECT_EQ(tracker.currentMode(), ItemTracker::Idle);
}

TEST_F(TrackerFixture, RightClickSelectsAndKeepsAnArmedPlacement)
{
    addBox(10, 20, 10, 20);
    PageItem* b = addBox(30, 40, 30, 40);
    tracker.beginPlacement();
    // A right-button press selects the item under the pointer and leaves the armed placement as it
    // was.
    tracker.onRightButtonDown(surface, screen, px(35), px(35));
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(tracker.isPlacementArmed());
    tracker.onRightButtonUp(surface, screen, px(35), px(35));
    EXPECT_FALSE(surface.captured);
}

TEST_F(TrackerFixture, AGridThatIsNotAPositiveNumberDisablesSnapping)
{
    // Zero, negative, NaN and infinite grid sizes must all mean no snapping.
    for (float g : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        doc.model.setGridSize(Length::mm(g));
        LengthRect out;
        // Pixel fields run left, top, right, bottom; 101 px is 20.2 mm, which is not a grid
        // multiple.
        DeviceRect r{101, 50, 161, 90};
        tracker.snapRect(out, r, surface, screen, false);
        // The rectangle stays as given, and the converted left edge is a finite 20.2 mm rather
        // than NaN from dividing by the grid.
        EXPECT_EQ(r, (DeviceRect{101, 50, 161, 90})) << g;
        EXPECT_TRUE(std::isfinite(out.left.millimetres)) << g;
        EXPECT_NEAR(out.left.millimetres, 20.2f, 1e-3) << g;
    }
}

TEST_F(TrackerFixture, ABandFromEmptyPaperSelectsWhatItCoversAndShiftAdds)
{
    PageItem* a = addBox(10, 20, 10, 20);
    PageItem* b = addBox(10, 20, 30, 40);
    PageItem* c = addBox(60, 70, 10, 20);
    // A press on empty paper starts Banding.
    tracker.onLeftButtonDown(surface, screen, px(5), px(5));
    EXPECT_EQ(tracker.currentMode(), ItemTracker::Banding);
    tracker.onMouseMove(surface, screen, px(45), px(25));
    ASSERT_FALSE(surface.bands.empty());
    // The band runs from the press point to the pointer.
    EXPECT_EQ(surface.bands.back(), (DeviceRect{px(5), px(5), px(45), px(25)}));
    tracker.onLeftButtonUp(surface, screen, px(45), px(25));
    // The band spans 5 to 45 mm across and 5 to 25 mm down, which covers a and b and misses c,
    // whose top is at 60 mm.
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected());
    EXPECT_TRUE(doc.commits.empty()) << "selecting is no undo step";

    // Shift and a band from the bottom-right corner up add c; a plain click on paper clears all.
    tracker.onLeftButtonDown(surface, screen, px(25), px(75), true);
    // This reversed band spans 5 to 25 mm across and 55 to 75 mm down, which covers c.
    tracker.onMouseMove(surface, screen, px(5), px(55));
    tracker.onLeftButtonUp(surface, screen, px(5), px(55));
    // With shift, c joins a and b rather than replacing them.
    EXPECT_EQ(doc.model.selectedCount(), 3);
    tracker.onLeftButtonDown(surface, screen, px(90), px(90));
    tracker.onLeftButtonUp(surface, screen, px(90), px(90));
    EXPECT_EQ(doc.model.selectedCount(), 0);
}

TEST_F(TrackerFixture, ShiftClickTogglesAnItemWithoutMovingIt)
{
    PageItem* a = addBox(10, 20, 10, 20);
    PageItem* b = addBox(10, 20, 30, 40);
    a->setSelected(true);
    for (bool expected : {true, false}) {
        // A shift press on b toggles its selection and leaves the tracker Idle, so the following
        // move drags nothing.
        tracker.onLeftButtonDown(surface, screen, px(35), px(15), true);
        EXPECT_EQ(tracker.currentMode(), ItemTracker::Idle);
        tracker.onMouseMove(surface, screen, px(60), px(60));
        tracker.onLeftButtonUp(surface, screen, px(60), px(60));
        EXPECT_EQ(b->isSelected(), expected);
        EXPECT_TRUE(a->isSelected());
    }
    // b stays where it was, and nothing is committed.
    expectNear(b->getRect(), 10, 20, 30, 40);
    EXPECT_TRUE(doc.commits.empty());
}

TEST_F(TrackerFixture, DraggingOneOfSeveralMovesThemAllAsOneStep)
{
    PageItem* a = addBox(10, 20, 10, 20);
    PageItem* b = addBox(30, 50, 40, 60);
    PageItem* other = addBox(80, 90, 80, 90);
    a->setSelected(true);
    b->setSelected(true);
    // Grabbed at b's right edge: with several selected that moves rather than resizes.
    tracker.onLeftButtonDown(surface, screen, px(60) - 1, px(40));
    EXPECT_EQ(tracker.currentMode(), ItemTracker::Moving);
    // The pointer moves 10 mm right and 20 mm down. Both selected boxes shift by that amount,
    // other stays put, and the whole drag is one Move commit.
    tracker.onMouseMove(surface, screen, px(60) - 1 + px(10), px(40) + px(20));
    tracker.onLeftButtonUp(surface, screen, 0, 0);
    EXPECT_EQ(doc.commits, std::vector<std::string>{"Move"});
    expectNear(a->getRect(), 30, 40, 20, 30);
    expectNear(b->getRect(), 50, 70, 50, 70);
    expectNear(other->getRect(), 80, 90, 80, 90);
    EXPECT_TRUE(a->isSelected() && b->isSelected());

    // Grabbing an unselected item selects it alone, as before.
    tracker.onLeftButtonDown(surface, screen, px(85), px(85));
    tracker.onLeftButtonUp(surface, screen, px(85), px(85));
    EXPECT_EQ(doc.model.selectedItems(), std::vector<PageItem*>{other});
}

TEST_F(TrackerFixture, ScrollingDuringADragCarriesTheItemAlong)
{
    PageItem* box = addBox(10, 20, 10, 20);
    tracker.onLeftButtonDown(surface, screen, px(15), px(15));
    EXPECT_TRUE(tracker.isDragging());
    // The window scrolls 40 mm down while the pointer stays put near the bottom.
    surface.scrollY = px(40);
    // The tracker is told of the scroll, and the surface now maps the same window pixel 40 mm
    // lower. The box follows: 10 to 20 mm becomes 50 to 60 mm.
    tracker.onScrolled(0, px(40));
    tracker.onMouseMove(surface, screen, px(15), px(15));
    tracker.onLeftButtonUp(surface, screen, px(15), px(15));
    expectNear(box->getRect(), 50, 60, 10, 20);
}

TEST(AutoScroll, StepsOnlyNearTheEdgesAndGrowTowardsThem)
{
    // Arguments are the pointer's pixel position and the window's extent. Positions 24 and 376,
    // each 24 pixels from an edge, give no step, while 20 and 380 do, so the edge zone is under 24
    // pixels deep. A negative step scrolls toward the start and a positive one toward the end.
    EXPECT_EQ(ItemTracker::autoScrollStep(200, 400), 0);
    EXPECT_EQ(ItemTracker::autoScrollStep(24, 400), 0);
    EXPECT_EQ(ItemTracker::autoScrollStep(376, 400), 0);
    EXPECT_LT(ItemTracker::autoScrollStep(20, 400), 0);
    EXPECT_GT(ItemTracker::autoScrollStep(380, 400), 0);
    // A pointer further outside the window scrolls faster: -50 steps more than 10, and 500 more
    // than 390.
    EXPECT_LT(ItemTracker::autoScrollStep(-50, 400), ItemTracker::autoScrollStep(10, 400));
    EXPECT_GT(ItemTracker::autoScrollStep(500, 400), ItemTracker::autoScrollStep(390, 400));
}
