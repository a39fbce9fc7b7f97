#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "drawing/DrawingContext.h"
#include "foundation/DeviceGeometry.h"

namespace zentrova {

// What is drawn into a picture, in logical units.
using PictureDrawing = std::function<void(DrawingContext&)>;

// A white raster picture of `size` pixels at `dpi` with `draw` on it, the
// drawing moved by `origin` pixels; null when the memory cannot be had.
QImage drawnImage(const DeviceSize& size, double dpi, QPointF origin, const PictureDrawing& draw);

// An SVG picture whose frame is `hundredthsMm` in size, stated at `frameDpi`
// (254 gives tenths of a millimetre, 2540 hundredths), drawn inside at `dpi`
// so one-pixel lines look as they do in the raster pictures; nothing when
// the painter cannot draw it.
std::optional<std::string> drawnSvg(const DeviceSize& hundredthsMm, int frameDpi, double dpi, QPointF origin,
                                    const QString& title, const PictureDrawing& draw);

std::string byteString(const QByteArray& bytes);

} // namespace zentrova
