#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// The text after the last dot of the file name in `path`, in lower case
// ("PDF" and "pdf" name the same format); empty when the name has no dot.
std::string lowerCaseExtension(std::string_view path);

} // namespace zentrova
