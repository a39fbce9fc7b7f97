#pragma once

#include <string>
#include <vector>

namespace zentrova {

// The installed user manual in the interface language, "zentrova-<code>.pdf",
// or else the English "zentrova.pdf": beside the program, in the build tree,
// in the documentation folder it was installed to, or in doc/zentrova under
// the desktop's data folders. When none exists the bare English name, so that
// the working directory is searched last.
std::string findUserManual();

// The same among the given folders for the language `code` ("pt_BR" tries
// zentrova-pt_BR.pdf, then zentrova-pt.pdf): a translation in any folder
// comes before the English manual in the first.
std::string findUserManual(const std::vector<std::string>& folders, const std::string& code);

} // namespace zentrova
