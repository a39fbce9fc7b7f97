#pragma once

#include <string>

namespace zentrova {

// The file of one page when every page becomes a picture of its own:
// "name.png" stays as it is for a one-page document, else page 1 of
// "name.png" is "name-1.png" (the number goes before the extension, or at
// the end of a name without one).
std::string pageFileName(const std::string& path, int page, int pageCount);

} // namespace zentrova
