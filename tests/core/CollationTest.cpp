/*
 * Tests Collation, which sorts words by each locale's rules with case ignored. It also tests
 * userLocaleName, which takes the user's locale from LC_ALL, LC_COLLATE or LANG; the second test
 * puts those variables back as it found them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Collation.h"

using namespace zentrova;

TEST(Collation, SortsAsTheLanguageDoesIgnoringCase)
{
    // The expected orders follow each locale's rules: sv_SE puts Å, Ä and Ö after Z, while de_DE
    // sorts Ä among the A words.
    const struct {
        const char* locale;
        std::vector<std::string> words; // unsorted
        std::vector<std::string> sorted;
    } cases[] = {
        {"C.UTF-8", {"TELESCOPE", "ÉCLIPSE", "comet", "Eclair"}, {"comet", "Eclair", "ÉCLIPSE", "TELESCOPE"}},
        {"fr_FR.UTF-8", {"TELESCOPE", "élan", "ÉCLIPSE", "zénith", "Été"}, {"ÉCLIPSE", "élan", "Été", "TELESCOPE", "zénith"}},
        {"de_DE.UTF-8", {"Zug", "Ärger", "Auto", "Übung", "Uhr", "Straße", "Strand"},
         {"Ärger", "Auto", "Strand", "Straße", "Übung", "Uhr", "Zug"}},
        {"sv_SE.UTF-8", {"Öl", "Ägg", "Åsna", "Zebra", "apa"}, {"apa", "Zebra", "Åsna", "Ägg", "Öl"}},
    };
    for (const auto& c : cases) {
        const Collation collation(c.locale);
        std::vector<std::string> words = c.words;
        std::stable_sort(words.begin(), words.end(),
                         [&](const std::string& a, const std::string& b) { return collation.less(a, b); });
        EXPECT_EQ(words, c.sorted) << c.locale;
        // Case alone orders nothing: neither comes first.
        EXPECT_FALSE(collation.less("Comet", "comet")) << c.locale;
        EXPECT_FALSE(collation.less("comet", "COMET")) << c.locale;
    }
}

TEST(Collation, TheUsersLocaleComesFromTheEnvironmentInItsUsualOrder)
{
    const char* const names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
    // Each value is saved before the test overwrites it. A variable that was unset is unset again
    // afterwards, not set to an empty string.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i]))
            saved[i] = v;
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LC_COLLATE", "sv_SE.UTF-8", 1);
    // With LC_ALL gone, LC_COLLATE outranks LANG. Clearing LC_COLLATE as well leaves LANG as the
    // answer.
    unsetenv("LC_ALL");
    EXPECT_EQ(Collation::userLocaleName(), "sv_SE.UTF-8");
    unsetenv("LC_COLLATE");
    EXPECT_EQ(Collation::userLocaleName(), "fr_FR.UTF-8");
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            setenv(names[i], saved[i]->c_str(), 1);
        else
            unsetenv(names[i]);
    }
}
