#pragma once

#include <optional>

namespace zentrova {

// Commands that run without a display ("--convert IN OUT", "--help").
// Returns the exit status, or nothing when the command line is for the window.
std::optional<int> runHeadlessCommand(int argc, char** argv);

// What "--help" prints.
const char* usageText();

} // namespace zentrova
