#include "foundation/ViewTransform.h"

#include <cmath>
#include <limits>

namespace zentrova {

int saturatingTrunc(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (v <= lo)
        return std::numeric_limits<int>::min();
    if (v >= hi)
        return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(v));
}

int deviceFontHeight(const ViewTransform& t, float points)
{
    return clampToInt(-static_cast<long long>(t.toDeviceLength(points * kMmPerPoint)));
}

int ViewTransform::toDeviceLength(float mm) const { return saturatingTrunc(double(mm) * zoom * 10.0); }
int ViewTransform::toDeviceX(const Length& x) const { return toDeviceX(x.millimetres); }
int ViewTransform::toDeviceX(float mm) const { return saturatingTrunc(double(mm) * zoom * 10.0); }
int ViewTransform::toDeviceY(const Length& y) const { return toDeviceY(y.millimetres); }
int ViewTransform::toDeviceY(float mm) const { return saturatingTrunc(double(mm) * zoom * -10.0); }

DevicePoint ViewTransform::toDevicePoint(const Length& x, const Length& y) const
{
    return {toDeviceX(x), toDeviceY(y)};
}

DeviceSize ViewTransform::toDeviceSize(const Length& width, const Length& height) const
{
    return {toDeviceLength(width.millimetres), toDeviceLength(height.millimetres)};
}

DeviceRect ViewTransform::toDeviceRect(const LengthRect& r) const
{
    return {toDeviceX(r.left), toDeviceY(r.top), toDeviceX(r.right), toDeviceY(r.bottom)};
}

float ViewTransform::fromDeviceLength(int v) const { return float(v / (double(zoom) * 10.0)); }
float ViewTransform::fromDeviceX(int v) const { return float(v / (double(zoom) * 10.0)); }
float ViewTransform::fromDeviceY(int v) const { return float(-(v / (double(zoom) * 10.0))); }

LengthRect ViewTransform::fromDeviceRect(const DeviceRect& r) const
{
    return LengthRect::mm(fromDeviceY(r.top), fromDeviceY(r.bottom), fromDeviceX(r.left), fromDeviceX(r.right));
}

void ViewTransform::setZoom(float z) { zoom = z; }

} // namespace zentrova
