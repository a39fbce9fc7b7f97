#pragma once

#include <optional>

#include "drawing/DrawingContext.h"

namespace zentrova {

// Fills r with the brush (when there is one), then outlines it with the current pen.
void fillAndOutline(DrawingContext& dc, const DeviceRect& r, const std::optional<Brush>& brush);

} // namespace zentrova
