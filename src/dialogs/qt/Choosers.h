#pragma once

#include <QFont>

#include "foundation/Colour.h"
#include "foundation/FontRecord.h"

class QWidget;

namespace zentrova {

class TextStylePage;

// The colour chooser started from `colour`; on OK `colour` takes the choice
// and true is returned, on Cancel it stays as it was.
bool chooseColour(QWidget* parent, Colour& colour);

// The font chooser for a text style page: offered the page's font with its
// height in screen pixels; on OK the page's whole font record is replaced.
bool chooseFont(QWidget* parent, TextStylePage& page);

// Logical pixels per inch of the screen, read now.
int screenPixelsPerInch();

// Between a font record whose height is in screen pixels and the font the
// chooser shows and returns.
QFont chooserFont(const FontSpec& pixelRecord, int pixelsPerInch);
// The chooser's answer as a record in screen pixels. Fields the chooser knows
// nothing of keep the offered values, and an unchanged family keeps the
// offered face name (the chooser names the font it resolved to).
FontSpec chosenRecord(const QFont& font, const FontSpec& offered, int pixelsPerInch);

} // namespace zentrova
