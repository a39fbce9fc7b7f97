#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <vector>

#include "drawing/DrawingContext.h"
#include "foundation/FontRecord.h"

namespace zentrova {

// Text measured in logical units with the metrics the screen uses, for
// contexts that write text rather than paint it.
class FontMeasure {
public:
    explicit FontMeasure(const FontSpec& font = {});

    const QFont& font() const { return font_; }
    DeviceSize extent(const QString& text) const;
    TextMetrics metrics() const;
    // The advance of each UTF-16 unit in whole logical units, rounded so that
    // they add up to the rounded width of the text; the second half of a
    // surrogate pair advances 0.
    std::vector<int> advances(const QString& text) const;

private:
    QFont font_;      // sized in 1 / units_ logical units
    double units_ = 16;
};

} // namespace zentrova
