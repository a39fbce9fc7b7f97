#include "crossword/SortedLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zentrova {

namespace {

// Index lines are short; a data line may run to several kilobytes.
constexpr std::size_t kChunk = 256;

} // namespace

SortedLineFile::~SortedLineFile()
{
    if (fd >= 0)
        ::close(fd);
}

bool SortedLineFile::open(const std::string& path, std::string& reason)
{
    const int f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        ::close(f);
        return false;
    }
    if (fd >= 0)
        ::close(fd);
    fd = f;
    size = st.st_size;
    return true;
}

std::string SortedLineFile::readAt(std::int64_t offset, std::size_t n) const
{
    std::string bytes(n, '\0');
    const ssize_t got = ::pread(fd, bytes.data(), n, off_t(offset));
    bytes.resize(got > 0 ? std::size_t(got) : 0);
    return bytes;
}

std::optional<std::string> SortedLineFile::lineAt(std::int64_t offset) const
{
    if (fd < 0 || offset < 0 || offset >= size)
        return std::nullopt;
    std::string line;
    for (std::int64_t at = offset; at < size;) {
        const std::string chunk = readAt(at, kChunk);
        if (chunk.empty())
            break;
        const std::size_t end = chunk.find('\n');
        line.append(chunk, 0, end);
        if (end != std::string::npos)
            break;
        at += std::int64_t(chunk.size());
    }
    return line;
}

std::int64_t SortedLineFile::lineStartFrom(std::int64_t offset) const
{
    if (offset <= 0)
        return 0;
    // The line holding the byte before `offset` ends at or after it.
    for (std::int64_t at = offset - 1; at < size;) {
        const std::string chunk = readAt(at, kChunk);
        if (chunk.empty())
            break;
        if (const std::size_t end = chunk.find('\n'); end != std::string::npos)
            return at + std::int64_t(end) + 1;
        at += std::int64_t(chunk.size());
    }
    return size;
}

std::optional<std::string> SortedLineFile::find(std::string_view key) const
{
    if (fd < 0 || key.empty())
        return std::nullopt;
    // The line sought starts in [lo, hi); lo is always a line's start.
    std::int64_t lo = 0, hi = size;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        const std::int64_t start = lineStartFrom(mid);
        const std::optional<std::string> line = start < hi ? lineAt(start) : std::nullopt;
        if (!line) {
            hi = mid;
            continue;
        }
        const std::string_view lineKey = std::string_view(*line).substr(0, line->find(' '));
        const int order = lineKey.compare(key);
        if (order == 0)
            return line;
        if (order < 0)
            lo = start + std::int64_t(line->size()) + 1;
        else
            hi = mid;
    }
    return std::nullopt;
}

} // namespace zentrova
