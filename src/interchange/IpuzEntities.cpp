#include "interchange/IpuzEntities.h"

#include <cstdlib>

#include "foundation/Utf8.h"

namespace zentrova {

std::string escapeIpuzText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {
// The character a reference between '&' and ';' stands for, or 0.
char32_t entityValue(std::string_view name)
{
    if (name == "amp") return U'&';
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "quot") return U'"';
    if (name == "apos") return U'\'';
    if (name == "nbsp") return U'\u00A0';
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits(name.substr(hex ? 2 : 1));
    if (digits.empty() || digits.size() > 8)
        return 0;
    char* end = nullptr;
    const unsigned long v = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
    if (*end != '\0' || v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    return static_cast<char32_t>(v);
}
} // namespace

std::string unescapeIpuzText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            const std::size_t semi = text.find(';', i + 1);
            if (semi != std::string_view::npos && semi - i <= 12) {
                if (const char32_t c = entityValue(text.substr(i + 1, semi - i - 1))) {
                    appendUtf8(out, c);
                    i = semi;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zentrova
