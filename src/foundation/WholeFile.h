#pragma once

#include <cstddef>
#include <string>

namespace zentrova {

// Reads the whole file into `bytes`; on failure `reason` holds the system's
// text. An endless input (a device, a pipe) stops at `maxBytes` instead of
// filling the memory.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                   std::size_t maxBytes = std::size_t(-1));

} // namespace zentrova
