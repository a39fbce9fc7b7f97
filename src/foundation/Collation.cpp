#include "foundation/Collation.h"

#include <unicode/ucol.h>

#include <cstdlib>

namespace zentrova {

struct Collation::Collator {
    UCollator* handle = nullptr;
    ~Collator()
    {
        if (handle)
            ucol_close(handle);
    }
};

Collation::Collation(const std::string& locale) : collator(std::make_unique<Collator>())
{
    // "de_DE.UTF-8@euro" names the language as "de_DE"; the encoding is ours to choose.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    if (name == "C" || name == "POSIX")
        name.clear();
    UErrorCode status = U_ZERO_ERROR;
    collator->handle = ucol_open(name.c_str(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        collator->handle = ucol_open("", &status);
    }
    // Secondary strength: accents count, case does not.
    if (collator->handle)
        ucol_setStrength(collator->handle, UCOL_SECONDARY);
}

Collation::~Collation() = default;

bool Collation::less(const std::string& a, const std::string& b) const
{
    if (!collator->handle)
        return a < b;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(collator->handle, a.data(), int32_t(a.size()), b.data(),
                                                int32_t(b.size()), &status);
    return U_SUCCESS(status) ? r == UCOL_LESS : a < b;
}

std::string Collation::userLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return {};
}

const Collation& Collation::user()
{
    static const Collation collation(userLocaleName());
    return collation;
}

} // namespace zentrova
