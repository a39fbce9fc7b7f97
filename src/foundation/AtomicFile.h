#pragma once

#include <string>
#include <string_view>

namespace zentrova {

// Replaces the file at `path` with `bytes` atomically: a temporary file beside
// the target is written, flushed and renamed over it. On failure the target is
// untouched, no temporary file is left behind and `error` says why.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

} // namespace zentrova
