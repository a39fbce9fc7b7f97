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
    if (name == "ndash") return U'\u2013';
    if (name == "mdash") return U'\u2014';
    if (name == "lsquo") return U'\u2018';
    if (name == "rsquo") return U'\u2019';
    if (name == "ldquo") return U'\u201C';
    if (name == "rdquo") return U'\u201D';
    if (name == "hellip") return U'\u2026';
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

// The length of the markup tag at the start of `text` ("<i>", "</B>", "<br/>"), or 0.
std::size_t markupTagLength(std::string_view text)
{
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos || close > 10)
        return 0;
    std::string name;
    for (char c : text.substr(1, close - 1))
        if (c != '/' && c != ' ')
            name += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    for (const char* tag : {"i", "b", "u", "s", "em", "strong", "sup", "sub", "br", "span"})
        if (name == tag)
            return close + 1;
    return 0;
}
} // namespace

std::string unescapeIpuzText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            if (const std::size_t tag = markupTagLength(text.substr(i))) {
                // A line break keeps the words apart; the other tags only style their text.
                if (text.substr(i + 1, 2) == "br" || text.substr(i + 1, 2) == "BR")
                    out += ' ';
                i += tag - 1;
                continue;
            }
        }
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
