#pragma once

#include <string>

#include "app/ExportArguments.h"

namespace zentrova {

// "--export OUT IN": writes the first page of the document IN (every page for
// PDF) in the format OUT's extension names, without a display. Returns the
// exit status; failures are told on stderr and leave OUT as it was.
int exportDocument(const ExportArguments& args, const char* programName);

} // namespace zentrova
