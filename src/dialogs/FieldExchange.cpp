#include "dialogs/FieldExchange.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/Translate.h"

namespace zentrova {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The number's characters with surrounding blanks and a leading '+' removed;
// the field's own parser accepts both.
std::string_view numberPart(const std::string& text)
{
    std::string_view s(text);
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+')
        s.remove_prefix(1);
    return s;
}


} // namespace

std::string formatShortFloat(double value)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
}

std::variant<float, Refusal> parseFloatField(const std::string& text, float min, float max, int field)
{
    std::string_view s = numberPart(text);
    double value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    bool tooBig = res.ec == std::errc::result_out_of_range;
    if (s.empty() || res.ptr != s.data() + s.size() || (res.ec != std::errc() && !tooBig))
        return Refusal{ztr("FieldExchange", "Please enter a number."), field};
    // "inf" and "nan" parse, but they are no width or size anyone can use.
    if (!tooBig && !std::isfinite(value))
        return Refusal{ztr("FieldExchange", "Please enter a number."), field};
    float f = static_cast<float>(value);
    if (tooBig || !(f >= min && f <= max))
        return Refusal{withArgs(ztr("FieldExchange", "Please enter a number between %1 and %2."),
                                {formatShortFloat(min), formatShortFloat(max)}),
                       field};
    return f;
}

std::variant<int, Refusal> parseIntField(const std::string& text, int min, int max, int field)
{
    std::string_view s = numberPart(text);
    std::int64_t value = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), value);
    bool tooBig = res.ec == std::errc::result_out_of_range;
    if (s.empty() || res.ptr != s.data() + s.size() || (res.ec != std::errc() && !tooBig))
        return Refusal{ztr("FieldExchange", "Please enter an integer."), field};
    if (tooBig || value < min || value > max)
        return Refusal{withArgs(ztr("FieldExchange", "Please enter an integer between %1 and %2."),
                                {std::to_string(min), std::to_string(max)}),
                       field};
    return static_cast<int>(value);
}

} // namespace zentrova
