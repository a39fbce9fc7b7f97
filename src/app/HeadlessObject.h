#pragma once

#include <string>

namespace zentrova {

// "--export-object OUT IN": writes the document IN as an object picture OUT
// (.svg or .png) that carries the document. Returns the exit status;
// failures are told on stderr and leave OUT as it was.
int exportObjectPicture(const std::string& out, const std::string& in, const char* programName);

// "--thumbnail IN OUT SIZE": the first page of IN (a document or an object
// picture) as a PNG of at most SIZE pixels a side, for file managers.
int writeThumbnail(const std::string& in, const std::string& out, const std::string& size, const char* programName);

} // namespace zentrova
