#pragma once

#include "foundation/DeviceGeometry.h"
#include "foundation/Length.h"

namespace zentrova {

// Millimetres (y down) to logical units of 0.1 mm x zoom (y up), and back.
// Results beyond the 32-bit range saturate: files may hold absurd numbers.
class ViewTransform {
public:
    float zoom = 1.0f;

    virtual ~ViewTransform() = default;
    virtual int toDeviceLength(float mm) const;
    virtual int toDeviceX(const Length& x) const;
    virtual int toDeviceX(float mm) const;
    virtual int toDeviceY(const Length& y) const;
    virtual int toDeviceY(float mm) const;
    virtual DevicePoint toDevicePoint(const Length& x, const Length& y) const;
    virtual DeviceSize toDeviceSize(const Length& width, const Length& height) const;
    virtual DeviceRect toDeviceRect(const LengthRect& r) const;
    virtual float fromDeviceLength(int v) const;
    virtual float fromDeviceX(int v) const;
    virtual float fromDeviceY(int v) const;
    virtual LengthRect fromDeviceRect(const DeviceRect& r) const;
    virtual void setZoom(float z);
};

// Truncates toward zero, saturating at the int range; NaN gives 0.
int saturatingTrunc(double v);

inline constexpr float kMmPerPoint = 0.35277778f;

// A font height stored in points (negative for a character height, as fonts
// are stored) in logical units with its sign turned round, as the contexts
// take it; saturated short of INT_MIN, so it can be negated again.
int deviceFontHeight(const ViewTransform& t, float points);

} // namespace zentrova
