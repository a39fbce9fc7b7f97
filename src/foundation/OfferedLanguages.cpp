/*
 * Builds the fixed language list on the first call and returns that same static vector every time.
 */
#include "foundation/OfferedLanguages.h"

namespace zentrova {

const std::vector<OfferedLanguage>& offeredLanguages()
{
    static const std::vector<OfferedLanguage> languages = {
        {"en", "English"}, {"de", "Deutsch"}, {"es", "Español"}, {"fr", "Français"}};
    return languages;
}

} // namespace zentrova
