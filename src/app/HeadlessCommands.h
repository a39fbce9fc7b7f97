#pragma once

#include <optional>
#include <string>

namespace zentrova {

// Commands that run without a display ("--convert IN OUT", "--help").
// Returns the exit status, or nothing when the command line is for the window.
std::optional<int> runHeadlessCommand(int argc, char** argv);

// What "--help" prints first, in the interface language; the batch commands add theirs.
std::string usageText();

} // namespace zentrova
