#pragma once

#include <string>

#include "document/DocumentCommands.h"

namespace zentrova {

// Opens a file (relative names from the working directory) with the desktop's
// application for its type. NoApplication when the desktop knows of none.
CommandHost::OpenResult openWithDesktopApplication(const std::string& file);

} // namespace zentrova
