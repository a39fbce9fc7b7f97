#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentrova {

// A text file read by line at byte offsets, mapped into memory rather than
// read: WordNet's index and data files are tens of megabytes, and a look-up
// touches a few pages of them.
class SortedLineFile {
public:
    SortedLineFile() = default;
    SortedLineFile(const SortedLineFile&) = delete;
    SortedLineFile& operator=(const SortedLineFile&) = delete;
    ~SortedLineFile();

    // False, with the system's reason, when the file cannot be read.
    bool open(const std::string& path, std::string& reason);

    // The line starting at `offset`, without its newline; nothing past the end.
    std::optional<std::string> lineAt(std::int64_t offset) const;

    // The line whose first field (up to the first space) is `key`, found by
    // binary search in a file sorted by byte order. Lines that sort before
    // every key (WordNet's licence lines start with spaces) do no harm.
    std::optional<std::string> find(std::string_view key) const;

private:
    // Offset of the first line starting at or after `offset`; the size at the end.
    std::size_t lineStartFrom(std::size_t offset) const;
    std::string_view lineFrom(std::size_t start) const;

    void close();

    const char* bytes = nullptr;
    std::size_t size = 0;
};

} // namespace zentrova
