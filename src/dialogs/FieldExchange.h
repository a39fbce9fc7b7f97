#pragma once

#include <optional>
#include <string>
#include <variant>

// Moving typed values between page members and the text of their fields, with
// the standard refusals shown when a typed value is unusable.

namespace zentrova {

// Why a page will not give up its values: the message to show the user and the
// control id of the field that is at fault (0 when no single field is).
struct Refusal {
    std::string message;
    int field = 0;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The short floating form: up to six significant digits, "%g" style, always
// with a '.' whatever the process locale.
std::string formatShortFloat(double value);

// A float typed into field `field`, which must lie within [min, max].
// Refused with "Please enter a number." (also for infinities and NaN) or
// "Please enter a number between %1 and %2." with the limits in the short form.
std::variant<float, Refusal> parseFloatField(const std::string& text, float min, float max, int field);

// An integer typed into field `field`, within [min, max]. Refused with
// "Please enter an integer." or "Please enter an integer between %1 and %2.".
std::variant<int, Refusal> parseIntField(const std::string& text, int min, int max, int field);

} // namespace zentrova
