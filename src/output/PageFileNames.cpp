#include "output/PageFileNames.h"

namespace zentrova {

std::string pageFileName(const std::string& path, int page, int pageCount)
{
    if (pageCount <= 1)
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.find_last_of('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string::npos || dot <= nameStart)
        dot = path.size();
    return path.substr(0, dot) + "-" + std::to_string(page) + path.substr(dot);
}

} // namespace zentrova
