#pragma once

#include <vector>

namespace zentrova {

// The languages the program offers, for its interface and for a document's
// own words, English first, each with its own name for itself.
struct OfferedLanguage {
    const char* code;
    const char* ownName;
};
const std::vector<OfferedLanguage>& offeredLanguages();

} // namespace zentrova
