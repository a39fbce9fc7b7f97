/*
 * Reads and writes the user's settings under the "Prefs" section of a ProfileStore, and keeps one
 * process-wide store and one Preferences in function-local statics. instance() creates the store
 * on demand (in memory when none was installed), then a Preferences, which loads in its
 * constructor. Because a Preferences holds a reference to its store, installStore drops the
 * instance before replacing the store.
 */
#include "settings/Preferences.h"

namespace zentrova {

namespace {
const char* const kSection = "Prefs";

std::unique_ptr<ProfileStore>& installedStore()
{
    static std::unique_ptr<ProfileStore> s;
    return s;
}

std::unique_ptr<Preferences>& theInstance()
{
    static std::unique_ptr<Preferences> p;
    return p;
}
} // namespace

Preferences::Preferences(ProfileStore& store) : profile(store) { load(); }

void Preferences::load()
{
    // Any text but "inches", including an unknown word, loads as millimetres (0).
    unitsValue = profile.getString(kSection, "Units", "mm") == "inches" ? 1 : 0;
    wizard = profile.getInt(kSection, "Wizard", 1) != 0;
    solution = profile.getInt(kSection, "Solution", 0) != 0;
    wordList = profile.getString(kSection, "FillWords", "");
    // Goes through the setter so a stored value is clamped to 0..100: 150 loads as 100, -3 as 0.
    setFillMinScore(profile.getInt(kSection, "FillMinScore", kDefaultFillMinScore));
    excludedWords = profile.getString(kSection, "FillExcludedWords", "");
    language = profile.getString(kSection, "Language", "");
    geometry = profile.getString(kSection, "WindowGeometry", "");
}

void Preferences::save()
{
    profile.setString(kSection, "Units", unitsName());
    profile.setInt(kSection, "Wizard", wizard ? 1 : 0);
    profile.setInt(kSection, "Solution", solution ? 1 : 0);
    profile.setString(kSection, "FillWords", wordList);
    profile.setInt(kSection, "FillMinScore", minScore);
    profile.setString(kSection, "FillExcludedWords", excludedWords);
    profile.setString(kSection, "Language", language);
    profile.setString(kSection, "WindowGeometry", geometry);
}

ProfileStore& Preferences::store()
{
    auto& s = installedStore();
    if (!s)
        s = std::make_unique<MemoryProfileStore>();
    return *s;
}

Preferences& Preferences::instance()
{
    auto& p = theInstance();
    if (!p)
        p = std::make_unique<Preferences>(store());
    return *p;
}

void Preferences::installStore(std::unique_ptr<ProfileStore> s)
{
    // Reset first, so no instance is left holding a reference to the store destroyed by the next
    // line.
    theInstance().reset();
    installedStore() = std::move(s);
}

} // namespace zentrova
