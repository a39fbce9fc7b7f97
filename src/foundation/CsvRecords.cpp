#include "foundation/CsvRecords.h"

namespace zentrova {

std::optional<std::vector<CsvRecord>> parseCsv(std::string_view text, char separator, int& openLine)
{
    std::vector<CsvRecord> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool recordEnded = false;
        while (!recordEnded) {
            if (i < text.size() && text[i] == '"') {
                const int quoteLine = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        openLine = quoteLine;
                        return std::nullopt;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field.push_back('"');
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n' || (c == '\r' && (i >= text.size() || text[i] != '\n')))
                        ++line;
                    field.push_back(c);
                }
            }
            // Unquoted text, or what follows a closing quote, up to the next separator or line end.
            while (i < text.size() && text[i] != separator && text[i] != '\n' && text[i] != '\r')
                field.push_back(text[i++]);
            record.fields.push_back(std::move(field));
            field.clear();
            if (i < text.size() && text[i] == separator) {
                ++i;
            } else {
                recordEnded = true;
                if (i < text.size()) { // the line end: "\n", "\r\n" or "\r"
                    i += text.substr(i, 2) == "\r\n" ? 2 : 1;
                    ++line;
                }
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace zentrova
