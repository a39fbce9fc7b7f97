#pragma once

#include <algorithm>
#include <cmath>

namespace zentrova {

// The view's zoom steps: doubling stops once the factor reaches the limit,
// halving has no floor.
inline constexpr float kZoomInLimit = 2.1f;

inline float zoomedIn(float zoom) { return zoom < kZoomInLimit ? zoom * 2.0f : zoom; }
inline float zoomedOut(float zoom) { return zoom * 0.5f; }

// Millimetres across `pixels` at the display's logical resolution, by way of
// whole hundredths of a millimetre.
inline float pixelsToMm(int pixels, double dpi)
{
    return float(std::lround(double(pixels) * 2540.0 / dpi)) * 0.01f;
}

// The factor that makes `pageMm` fill nine tenths of `clientMm`.
inline float fitFactor(float clientMm, float pageMm) { return pageMm > 0 ? clientMm / pageMm * 0.9f : 1.0f; }

inline float fitPage(float widthFactor, float heightFactor) { return std::min(widthFactor, heightFactor); }

// A factor the transforms can work with both ways: a zero or denormal zoom
// (a window shrunk to nothing, endless zooming out) would turn every mouse
// position into an infinite length.
inline bool usableZoom(float zoom) { return std::isnormal(zoom) && zoom > 0.0f; }

} // namespace zentrova
