#include "drawing/FillAndOutline.h"

namespace zentrova {

void fillAndOutline(DrawingContext& dc, const DeviceRect& r, const std::optional<Brush>& brush)
{
    if (brush)
        dc.fillRect(r, *brush);
    dc.moveTo({r.left, r.top});
    dc.lineTo({r.left, r.bottom});
    dc.lineTo({r.right, r.bottom});
    dc.lineTo({r.right, r.top});
    dc.lineTo({r.left, r.top});
}

} // namespace zentrova
