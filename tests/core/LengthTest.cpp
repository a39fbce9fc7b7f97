#include <gtest/gtest.h>

#include <limits>

#include "foundation/Length.h"
#include "foundation/ViewTransform.h"

using namespace zentrova;

TEST(Length, StoresTheGivenUnitExactlyAndDerivesTheOther)
{
    Length mm(2.0f, Millimetres);
    EXPECT_EQ(mm.millimetres, 2.0f);
    EXPECT_FLOAT_EQ(mm.inches, 0.07874016f);
    Length in(8.5f, Inches);
    EXPECT_EQ(in.inches, 8.5f);
    EXPECT_FLOAT_EQ(in.millimetres, 215.9f);

    Length sum = mm + in;
    Length back = sum - in;
    EXPECT_FLOAT_EQ(back.millimetres, mm.millimetres);
    EXPECT_NEAR(back.inches, mm.inches, 1e-6);
}

TEST(Length, RectOffsetMovesAllFourSides)
{
    LengthRect r = LengthRect::mm(10, 30, 5, 25);
    r.offset(LengthPoint(1.0f, 2.0f, Millimetres));
    EXPECT_FLOAT_EQ(r.top.millimetres, 12);
    EXPECT_FLOAT_EQ(r.bottom.millimetres, 32);
    EXPECT_FLOAT_EQ(r.left.millimetres, 6);
    EXPECT_FLOAT_EQ(r.right.millimetres, 26);
}

TEST(ViewTransform, ConvertsWithTruncationTowardZero)
{
    struct Case { float zoom; float mm; int x; int y; int length; };
    const Case cases[] = {
        {1, 20, 200, -200, 200},
        {1, 0.1f, 1, -1, 1},
        {1, 0.05f, 0, 0, 0},
        {1, -12.34f, -123, 123, -123},
        {2, 10, 200, -200, 200},
    };
    for (const auto& c : cases) {
        ViewTransform t;
        t.setZoom(c.zoom);
        EXPECT_EQ(t.toDeviceX(c.mm), c.x) << c.mm;
        EXPECT_EQ(t.toDeviceY(c.mm), c.y) << c.mm;
        EXPECT_EQ(t.toDeviceLength(c.mm), c.length) << c.mm;
    }
    ViewTransform z2;
    z2.setZoom(2);
    EXPECT_FLOAT_EQ(z2.fromDeviceX(200), 10);
    EXPECT_FLOAT_EQ(z2.fromDeviceY(-200), 10);
}

TEST(ViewTransform, RectanglesKeepTheirOrientationBothWays)
{
    ViewTransform t;
    DeviceRect d = t.toDeviceRect(LengthRect::mm(10, 30, 5, 25));
    EXPECT_EQ(d, (DeviceRect{50, -100, 250, -300}));
    LengthRect back = t.fromDeviceRect(d);
    EXPECT_FLOAT_EQ(back.top.millimetres, 10);
    EXPECT_FLOAT_EQ(back.bottom.millimetres, 30);
    EXPECT_FLOAT_EQ(back.left.millimetres, 5);
    EXPECT_FLOAT_EQ(back.right.millimetres, 25);

    DeviceSize s = t.toDeviceSize(Length::mm(-5), Length::mm(3));
    EXPECT_EQ(s.width, -50);
    EXPECT_EQ(s.height, 30);
}

TEST(ViewTransform, SaturatesInsteadOfOverflowing)
{
    ViewTransform t;
    EXPECT_EQ(t.toDeviceX(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(t.toDeviceY(1e30f), std::numeric_limits<int>::min());
    EXPECT_EQ(t.toDeviceLength(-1e30f), std::numeric_limits<int>::min());
    EXPECT_EQ(t.toDeviceX(std::numeric_limits<float>::quiet_NaN()), 0);
}
