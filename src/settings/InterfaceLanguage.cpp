/*
 * Picks an interface language code by trying a stored preference, then the locale variables,
 * against the codes that have a translation. Each locale string is cut at '.' or '@' and tried
 * whole, then as its part before '_'. English is accepted without being listed and is the final
 * fallback.
 */
#include "settings/InterfaceLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace zentrova {

namespace {
// Unset and set-but-empty both come back as "", so the chooser treats them alike.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "de_AT.UTF-8@euro" -> "de_AT" then "de"; "C" and "POSIX" name no language.
std::vector<std::string> candidates(std::string_view locale)
{
    // With neither '.' nor '@', find_first_of gives npos and substr keeps the whole string.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return {};
    std::vector<std::string> out{std::string(locale)};
    if (const auto underscore = locale.find('_'); underscore != std::string_view::npos)
        out.emplace_back(locale.substr(0, underscore));
    return out;
}

std::optional<std::string> firstAvailable(std::string_view locale, const std::vector<std::string>& available)
{
    for (const std::string& code : candidates(locale)) {
        // "en" wins without being in `available`: "en_GB" is tried first, then its "en" returns.
        if (code == "en")
            return code;
        if (std::find(available.begin(), available.end(), code) != available.end())
            return code;
    }
    return std::nullopt;
}
} // namespace

LocaleEnvironment LocaleEnvironment::fromProcess()
{
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

std::string chooseInterfaceLanguage(std::string_view preference, const LocaleEnvironment& env,
                                    const std::vector<std::string>& available)
{
    // An empty preference yields no candidates and falls through to the environment.
    if (auto chosen = firstAvailable(preference, available))
        return *chosen;
    std::string_view list = env.language;
    while (!list.empty()) {
        const auto colon = list.find(':');
        if (auto chosen = firstAvailable(list.substr(0, colon), available))
            return *chosen;
        // The last entry has no colon and ends the loop; an empty entry, as in "de::fr", yields no
        // candidates and is skipped.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The first of these that is set is the locale, as in the C library.
    for (const std::string* locale : {&env.lcAll, &env.lcMessages, &env.lang}) {
        if (locale->empty())
            continue;
        // Only the first non-empty variable is tried: LC_ALL="C" with LANG="de_DE" gives "en",
        // never reaching LANG.
        return firstAvailable(*locale, available).value_or("en");
    }
    return "en";
}

} // namespace zentrova
