#pragma once

#include <QFont>
#include <QFontMetricsF>

#include "foundation/FontRecord.h"

namespace zentrova {

// A font record's em height in logical units. Negative heights are em
// heights already; positive ones are cell heights (ascent + descent),
// converted with the design proportions of the font they resolve to.
double emHeight(const FontSpec& logFont);

// The font a record describes, with a pixel size of em height x
// pixelsPerLogical. Draw under a transform that scales by 1 / pixelsPerLogical
// to keep fractions of a logical unit that whole pixel sizes would lose.
QFont mapFont(const FontSpec& logFont, double pixelsPerLogical);

// Design cell height per em of a font: (winAscent + winDescent) / unitsPerEm.
double cellPerEm(const QFont& font);

// The average character width the classic platform reports: the width of
// lower-case letters and the space weighted by their frequency in English.
double averageCharWidth(const QFontMetricsF& metrics);

} // namespace zentrova
