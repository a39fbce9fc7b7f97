/*
 * Maps a text file read-only and answers look-ups by byte offset or by key. open maps the whole
 * file; lineAt returns the line starting at an offset; find bisects over byte offsets, moving each
 * midpoint forward to the next line start and comparing that line's first space-delimited field
 * with the key. After close or for an empty file, bytes is null and size 0, and then lineAt and
 * find both return nothing.
 */
#include "crossword/SortedLineFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/Translate.h"

namespace zentrova {

SortedLineFile::~SortedLineFile() { close(); }

void SortedLineFile::close()
{
    // munmap takes a non-const pointer, hence the cast; nothing is unmapped when no file is held.
    if (bytes)
        ::munmap(const_cast<char*>(bytes), size);
    bytes = nullptr;
    size = 0;
}

bool SortedLineFile::open(const std::string& path, std::string& reason)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Directories and other non-regular files are refused; each failure path closes the descriptor
    // itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = ztr("SortedLineFile", "not a regular file");
        ::close(fd);
        return false;
    }
    // The previous file is dropped only once the new one has passed its checks; a failed mmap
    // after this leaves the object empty.
    close();
    // A zero-length file is not mapped at all, so open succeeds with nothing to find.
    if (st.st_size > 0) {
        void* map = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED) {
            reason = std::strerror(errno);
            ::close(fd);
            return false;
        }
        bytes = static_cast<const char*>(map);
        size = std::size_t(st.st_size);
    }
    ::close(fd);
    return true;
}

std::string_view SortedLineFile::lineFrom(std::size_t start) const
{
    // start must not exceed size; a last line with no newline runs to the end of the file.
    const std::string_view rest(bytes + start, size - start);
    return rest.substr(0, rest.find('\n'));
}

std::optional<std::string> SortedLineFile::lineAt(std::int64_t offset) const
{
    if (offset < 0 || std::size_t(offset) >= size)
        return std::nullopt;
    return std::string(lineFrom(std::size_t(offset)));
}

std::size_t SortedLineFile::lineStartFrom(std::size_t offset) const
{
    if (offset == 0)
        return 0;
    // The line holding the byte before `offset` ends at or after it.
    const void* end = std::memchr(bytes + offset - 1, '\n', size - (offset - 1));
    // For "ab\ncd\n" and offset 4 the scan starts at byte 3, finds the newline at 5 and gives 6;
    // offset 3 finds the newline at 2 and gives 3.
    return end ? std::size_t(static_cast<const char*>(end) - bytes) + 1 : size;
}

std::optional<std::string> SortedLineFile::find(std::string_view key) const
{
    if (!bytes || key.empty())
        return std::nullopt;
    // The line sought starts in [lo, hi); lo is always a line's start.
    std::size_t lo = 0, hi = size;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        const std::size_t start = lineStartFrom(mid);
        // No line starts in [mid, hi), so the upper half holds no candidate.
        if (start >= hi) {
            hi = mid;
            continue;
        }
        const std::string_view line = lineFrom(start);
        // A line with no space is compared whole.
        const int order = line.substr(0, line.find(' ')).compare(key);
        if (order == 0)
            return std::string(line);
        if (order < 0)
            lo = start + line.size() + 1;
        else
            hi = mid;
    }
    return std::nullopt;
}

} // namespace zentrova
