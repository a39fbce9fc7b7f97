#pragma once

#include <string>

namespace zentrova {

// Reads the whole file into `bytes`; on failure `reason` holds the system's text.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason);

} // namespace zentrova
