#include "interchange/IpuzEntities.h"

#include <cstdlib>
#include <utility>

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
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''},
        {"nbsp", U'\u00A0'}, {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"lsquo", U'\u2018'},
        {"rsquo", U'\u2019'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"hellip", U'\u2026'},
    };
    for (const auto& [entity, c] : kNamed)
        if (name == entity)
            return c;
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
