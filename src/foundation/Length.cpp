#include "foundation/Length.h"

namespace zentrova {

// Keeps a length's two units in step. set() fills the other unit by conversion. Sums and
// differences work on each unit separately, so neither reading drifts through repeated conversion.
// A rectangle shift moves all four edges by the same offsets.
void Length::set(float value, int unit)
{
    // A unit code other than these two leaves the length as it was.
    if (unit == Millimetres) {
        millimetres = value;
        inches = value * kMmToInches;
    } else if (unit == Inches) {
        inches = value;
        millimetres = value * kInchesToMm;
    }
}

Length Length::operator+(const Length& o) const
{
    Length r;
    r.inches = inches + o.inches;
    r.millimetres = millimetres + o.millimetres;
    return r;
}

Length Length::operator-(const Length& o) const
{
    Length r;
    r.inches = inches - o.inches;
    r.millimetres = millimetres - o.millimetres;
    return r;
}

void LengthRect::offset(const LengthPoint& d)
{
    top = top + d.y;
    bottom = bottom + d.y;
    left = left + d.x;
    right = right + d.x;
}

} // namespace zentrova
