#include "interchange/PuzExtras.h"

#include <cstddef>

#include "foundation/Translate.h"

namespace zentrova::puz {

namespace {
// The text of table entry `key` in " 1:STAR; 12:MOON;", or nothing.
std::optional<std::string> tableEntry(std::string_view table, int key)
{
    std::size_t at = 0;
    while (at < table.size()) {
        const std::size_t colon = table.find(':', at), semicolon = table.find(';', at);
        if (colon == std::string_view::npos || semicolon == std::string_view::npos || semicolon < colon)
            return std::nullopt;
        std::string_view number = table.substr(at, colon - at);
        while (!number.empty() && number.front() == ' ')
            number.remove_prefix(1);
        if (number == std::to_string(key))
            return std::string(table.substr(colon + 1, semicolon - colon - 1));
        at = semicolon + 1;
    }
    return std::nullopt;
}
} // namespace

PuzExtras readExtras(std::string_view tail, int width, int height)
{
    const std::size_t cells = std::size_t(width) * std::size_t(height);
    std::string_view grbs, rtbl, gext;
    std::size_t at = 0;
    while (at + 8 <= tail.size()) {
        const std::string_view name = tail.substr(at, 4);
        const std::size_t length = static_cast<unsigned char>(tail[at + 4]) |
                                   (std::size_t(static_cast<unsigned char>(tail[at + 5])) << 8);
        if (at + 8 + length > tail.size())
            break;
        const std::string_view data = tail.substr(at + 8, length);
        if (name == "GRBS")
            grbs = data;
        else if (name == "RTBL")
            rtbl = data;
        else if (name == "GEXT")
            gext = data;
        at += 8 + length + 1;
    }

    PuzExtras extras;
    if (grbs.size() == cells)
        for (std::size_t i = 0; i < cells && !extras.rebus; ++i)
            if (const int entry = static_cast<unsigned char>(grbs[i])) {
                extras.rebus.emplace();
                extras.rebus->x = int(i % std::size_t(width));
                extras.rebus->y = int(i / std::size_t(width));
                extras.rebus->text = tableEntry(rtbl, entry - 1).value_or(ztr("PuzExtras", "several letters"));
            }
    if (gext.size() == cells)
        for (const char flags : gext)
            extras.circles = extras.circles || (static_cast<unsigned char>(flags) & 0x80);
    return extras;
}

} // namespace zentrova::puz
