#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/OfferedLanguages.h"

namespace zentrova {

// The locale variables that name the user's language, as the process got them.
struct LocaleEnvironment {
    std::string language;   // LANGUAGE: a list such as "de:fr"
    std::string lcAll;      // LC_ALL
    std::string lcMessages; // LC_MESSAGES
    std::string lang;       // LANG

    static LocaleEnvironment fromProcess();
};

// The interface language: the preference when it names one we have, else the
// first of LANGUAGE's list, LC_ALL, LC_MESSAGES and LANG that we have ("de_AT.UTF-8"
// finds "de"), else English. `available` holds the codes with a translation;
// English always counts, and an English entry ends the search as English.
std::string chooseInterfaceLanguage(std::string_view preference, const LocaleEnvironment& env,
                                    const std::vector<std::string>& available);

} // namespace zentrova
