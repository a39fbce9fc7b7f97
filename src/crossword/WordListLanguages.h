#pragma once

#include <string>

namespace zentrova {

// The word list a command's --words names: a file, or an installed list by
// its language ("German", "de", "Deutsch", in any case) or by the name the
// design dialog shows ("American English (small)").
struct NamedWordList {
    std::string path;  // empty when nothing fits
    std::string error; // why, naming the installed lists
};

// A name holding '/' or naming an existing file is that file; otherwise the
// first installed list of the language it names.
NamedWordList wordListNamed(const std::string& name, const std::string& folder = "/usr/share/dict");

} // namespace zentrova
