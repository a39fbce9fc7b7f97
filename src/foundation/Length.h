#pragma once

// A physical length kept in millimetres and inches at once, so that a value
// entered in either unit reads back exactly in that unit.

namespace zentrova {

enum LengthUnit : int { Millimetres = 0, Inches = 1 };

inline constexpr float kMmToInches = 0.03937008f;
inline constexpr float kInchesToMm = 25.4f;

class Length {
public:
    float inches = 0.0f;
    float millimetres = 0.0f;

    Length() = default;
    Length(float value, int unit) { set(value, unit); }

    static Length mm(float value) { return Length(value, Millimetres); }

    void set(float value, int unit);
    // The value in the given unit code (inches for 1, millimetres otherwise).
    float in(int unit) const { return unit == Inches ? inches : millimetres; }

    Length operator+(const Length& o) const;
    Length operator-(const Length& o) const;
};

class LengthPoint {
public:
    Length x;
    Length y;

    LengthPoint() = default;
    LengthPoint(const Length& x_, const Length& y_) : x(x_), y(y_) {}
    LengthPoint(float x_, float y_, int unit) : x(x_, unit), y(y_, unit) {}
};

// Field order is top, bottom, left, right; y grows downward in documents.
class LengthRect {
public:
    Length top;
    Length bottom;
    Length left;
    Length right;

    LengthRect() = default;
    LengthRect(const Length& t, const Length& b, const Length& l, const Length& r)
        : top(t), bottom(b), left(l), right(r) {}
    static LengthRect mm(float t, float b, float l, float r) {
        return LengthRect(Length::mm(t), Length::mm(b), Length::mm(l), Length::mm(r));
    }

    void offset(const LengthPoint& d);
    float widthMm() const { return right.millimetres - left.millimetres; }
    float heightMm() const { return bottom.millimetres - top.millimetres; }
};

} // namespace zentrova
