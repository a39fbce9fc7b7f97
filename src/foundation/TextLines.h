#pragma once

#include <string_view>

namespace zentrova {

// Spaces, tabs and line ends removed from both ends.
std::string_view trimBlanks(std::string_view text);

// The text after a UTF-8 byte order mark, if it starts with one.
std::string_view withoutByteOrderMark(std::string_view text);

// Calls f(line, number) for each line of the text, numbered from 1, without
// its "\n" or "\r\n". A final line end starts no further line.
template <class F>
void forEachLine(std::string_view text, F f)
{
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        f(line, ++number);
    }
}

} // namespace zentrova
