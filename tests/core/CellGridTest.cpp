#include <gtest/gtest.h>

#include <stdexcept>

#include "drawing/CellGrid.h"
#include "drawing/FillAndOutline.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using test::DrawCall;
using test::RecordingContext;

TEST(CellGrid, BoundariesAreConvertedOnceAndShared)
{
    ViewTransform t;
    const CellGrid grid(t, LengthRect::mm(20, 50, 10, 110), 3, 3);
    ASSERT_EQ(grid.columns(), 3);
    ASSERT_EQ(grid.rows(), 3);
    // 100 mm in three: 33.33 and 66.67 mm from the left, truncated.
    EXPECT_EQ(grid.cellRect(0, 0), (DeviceRect{100, -200, 433, -300}));
    EXPECT_EQ(grid.cellRect(1, 1), (DeviceRect{433, -300, 766, -400}));
    EXPECT_EQ(grid.cellRect(2, 2), (DeviceRect{766, -400, 1100, -500}));
    for (int c = 0; c + 1 < 3; ++c)
        EXPECT_EQ(grid.cellRect(c, 0).right, grid.cellRect(c + 1, 0).left);

    ViewTransform zoomed;
    zoomed.setZoom(1.5f);
    EXPECT_EQ(CellGrid(zoomed, LengthRect::mm(0, 10, 0, 100), 3, 1).cellRect(1, 0),
              (DeviceRect{500, 0, 1000, -150}));
}

TEST(CellGrid, CellsOutsideTheGridAreRefused)
{
    ViewTransform t;
    const CellGrid grid(t, LengthRect::mm(0, 10, 0, 10), 2, 2);
    EXPECT_THROW(grid.cellRect(2, 0), std::out_of_range);
    EXPECT_THROW(grid.cellRect(0, -1), std::out_of_range);

    const CellGrid empty(t, LengthRect::mm(0, 10, 0, 10), 0, 0);
    EXPECT_EQ(empty.columns(), 0);
    EXPECT_THROW(empty.cellRect(0, 0), std::out_of_range);
}

TEST(FillAndOutline, FillsThenDrawsTheOutlineClockwiseFromTopLeft)
{
    const DeviceRect r{10, 50, 30, 20};
    RecordingContext dc;
    fillAndOutline(dc, r, Brush::solid(rgb(1, 2, 3)));
    ASSERT_EQ(dc.calls.size(), 6u);
    EXPECT_EQ(dc.calls[0].kind, DrawCall::FillRect);
    EXPECT_EQ(dc.calls[0].rect, r);
    EXPECT_EQ(dc.calls[0].brush, Brush::solid(rgb(1, 2, 3)));
    EXPECT_EQ(dc.calls[1].kind, DrawCall::MoveTo);
    const DevicePoint path[] = {{10, 50}, {10, 20}, {30, 20}, {30, 50}, {10, 50}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dc.calls[std::size_t(i) + 1].point, path[i]) << i;

    RecordingContext none;
    fillAndOutline(none, r, std::nullopt);
    EXPECT_TRUE(none.ofKind(DrawCall::FillRect).empty());
    EXPECT_EQ(none.ofKind(DrawCall::LineTo).size(), 4u);
}
