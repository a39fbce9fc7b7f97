#include "foundation/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/Translate.h"

namespace zentrova {

bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason, std::size_t maxBytes)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (f) {
        char buffer[64 * 1024];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
            if (n > maxBytes - bytes.size()) {
                reason = withArgs(ztr("WholeFile", "It is larger than %1 MB, far more than any Zentrova document."),
                                  {std::to_string(maxBytes >> 20)});
                return false;
            }
            bytes.append(buffer, n);
        }
        if (!std::ferror(f.get()))
            return true;
    }
    reason = std::strerror(errno);
    return false;
}

} // namespace zentrova
