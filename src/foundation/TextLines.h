#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentrova {

// Spaces, tabs and line ends removed from both ends.
std::string_view trimBlanks(std::string_view text);

// The text after a UTF-8 byte order mark, if it starts with one.
std::string_view withoutByteOrderMark(std::string_view text);

// The C0 and C1 controls and DEL: characters of no script that show nothing.
// A saved document cannot carry most of them (its XML drops them), so text
// that becomes a puzzle's letters is refused at reading when it holds one.
bool isControlCharacter(char32_t c);
// The first control character of UTF-8 text; a tab counts only when
// `tabIsText` is false.
std::optional<char32_t> firstControlCharacter(std::string_view text, bool tabIsText = false);
// A character as messages name one that shows nothing: "U+000B".
std::string characterCode(char32_t c);

// Where the line that starts the text ends: at its "\n", "\r\n" or lone "\r"
// (older Mac programs and spreadsheets end lines with CR alone). `next` is
// where the following line starts, the text's size when there is none.
std::size_t lineEnd(std::string_view text, std::size_t& next);

// Calls f(line, number) for each line of the text, numbered from 1, without
// its line end ("\n", "\r\n" or "\r"). A final line end starts no further line.
template <class F>
void forEachLine(std::string_view text, F f)
{
    int number = 0;
    while (!text.empty()) {
        std::size_t next = 0;
        const std::size_t end = lineEnd(text, next);
        f(text.substr(0, end), ++number);
        text.remove_prefix(next);
    }
}

} // namespace zentrova
