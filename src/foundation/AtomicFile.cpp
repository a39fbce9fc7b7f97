#include "foundation/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Translate.h"

namespace zentrova {

namespace {
std::string describe(int err)
{
    return std::strerror(err);
}

// Keeps the permissions an existing target had; a new file gets the usual
// mode for the user's umask (mkstemp alone would give 0600).
void matchPermissions(int fd, const std::string& path)
{
    struct stat st {};
    mode_t mode;
    if (::stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
}
} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    if (path.empty()) {
        error = ztr("AtomicFile", "No file name was given.");
        return false;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    std::string temp = (slash == std::string::npos ? std::string() : folder) + ".zentrova-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = describe(errno);
        return false;
    }
    matchPermissions(fd, path);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    int failure = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        p += n;
        left -= std::size_t(n);
    }
    // The rename alone already keeps an interrupted process from leaving a
    // part-written file under the name; the flush before it keeps a crash or a
    // power cut from doing so, where the rename could reach the disk before
    // the data.
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure && ::rename(temp.c_str(), path.c_str()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        error = describe(failure);
        return false;
    }
    return true;
}

} // namespace zentrova
