/*
 * Takes the text after the last dot of a path, unless a '/' follows that dot, and lower-cases its
 * ASCII letters.
 */
#include "foundation/FileExtension.h"

#include "foundation/Utf8.h"

namespace zentrova {

std::string lowerCaseExtension(std::string_view path)
{
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos)
        return {};
    return asciiLower(path.substr(dot + 1));
}

} // namespace zentrova
