#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// One record of a comma-separated file and the line it starts on (from 1).
struct CsvRecord {
    std::vector<std::string> fields;
    int line = 0;
};

// The records of CSV text: fields split at `separator`, records at line ends
// ("\n", "\r\n" or a lone "\r"). A field in double quotes may hold separators, line ends
// and doubled quotes. A blank line is a record of one empty field. A quote
// left open makes the text unreadable: nothing is returned and `openLine`
// names the line where that field starts.
std::optional<std::vector<CsvRecord>> parseCsv(std::string_view text, char separator, int& openLine);

} // namespace zentrova
