#pragma once

#include <string>

namespace zentrova {

// The installed user manual "zentrova.pdf": beside the program, in the build
// tree, or in the documentation folder it was installed to. When none exists
// the bare name, so that the working directory is searched last.
std::string findUserManual();

} // namespace zentrova
