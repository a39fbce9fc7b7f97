/*
 * Checks that Preferences reads its values from a profile store when built, falls back to defaults
 * for missing or odd entries, and writes every key under the Prefs section on save. Keys appear in
 * the store's values as "Prefs/Name". Stored strings are read leniently: units match only the
 * exact word "inches", and any non-zero solution flag counts as shown. The shared instance reloads
 * from whichever store installStore last received.
 */
#include <gtest/gtest.h>

#include "settings/Preferences.h"

using namespace zentrova;

namespace {
using Values = std::map<std::string, std::string>;
}

TEST(Preferences, FreshProfileGivesMillimetresWizardAndHiddenSolutions)
{
    MemoryProfileStore store;
    Preferences prefs(store);
    EXPECT_EQ(prefs.units(), 0);
    EXPECT_EQ(prefs.unitsName(), "mm");
    EXPECT_TRUE(prefs.showWizard());
    EXPECT_FALSE(prefs.showSolution());
    EXPECT_TRUE(store.values().empty()) << "loading writes nothing";
}

TEST(Preferences, OddStoredValuesAreReadLeniently)
{
    struct Case {
        const char* units;
        const char* solution;
        int expectedUnits;
        bool expectedSolution;
        Values savedBack;
    };
    const Values blanks{{"Prefs/FillWords", ""},
                        {"Prefs/FillMinScore", "50"},
                        {"Prefs/FillExcludedWords", ""},
                        {"Prefs/Language", ""},
                        {"Prefs/WindowGeometry", ""}};
    // Each case traces a stored value through loading and saving. "Inches" differs in case from
    // "inches", so it reads as 0 and saves back as "mm". "5" and "-1" are non-zero, so the
    // solution shows and saves as "1". An empty units string falls back to 0.
    const Case cases[] = {
        {"Inches", "5", 0, true, {{"Prefs/Units", "mm"}, {"Prefs/Wizard", "1"}, {"Prefs/Solution", "1"}}},
        {"inches", "0", 1, false, {{"Prefs/Units", "inches"}, {"Prefs/Wizard", "1"}, {"Prefs/Solution", "0"}}},
        {"", "-1", 0, true, {{"Prefs/Units", "mm"}, {"Prefs/Wizard", "1"}, {"Prefs/Solution", "1"}}},
    };
    for (const auto& c : cases) {
        MemoryProfileStore store;
        store.setString("Prefs", "Units", c.units);
        store.setString("Prefs", "Solution", c.solution);
        Preferences prefs(store);
        EXPECT_EQ(prefs.units(), c.expectedUnits) << c.units;
        EXPECT_EQ(prefs.showSolution(), c.expectedSolution) << c.solution;
        prefs.save();
        Values expected = c.savedBack;
        // std::map::insert skips keys already present, so the blanks only add the five keys the
        // case does not set itself.
        expected.insert(blanks.begin(), blanks.end());
        EXPECT_EQ(store.values(), expected) << c.units;
    }
}

TEST(Preferences, ChangingOneValueWritesThemAll)
{
    MemoryProfileStore store;
    Preferences prefs(store);
    prefs.setShowWizard(false);
    prefs.save();
    // One changed flag still writes all eight keys, the untouched ones with their defaults.
    EXPECT_EQ(store.values(), (Values{{"Prefs/Units", "mm"},
                                      {"Prefs/Wizard", "0"},
                                      {"Prefs/Solution", "0"},
                                      {"Prefs/FillWords", ""},
                                      {"Prefs/FillMinScore", "50"},
                                      {"Prefs/FillExcludedWords", ""},
                                      {"Prefs/Language", ""},
                                      {"Prefs/WindowGeometry", ""}}));

    prefs.setUnits(1);
    prefs.setInterfaceLanguage("de");
    prefs.save();
    // A second Preferences over the same store must see what the first one saved.
    Preferences reread(store);
    EXPECT_EQ(reread.units(), 1);
    EXPECT_FALSE(reread.showWizard());
    EXPECT_EQ(reread.interfaceLanguage(), "de");
}

TEST(Preferences, TheInstanceLoadsFromTheInstalledStore)
{
    auto store = std::make_unique<MemoryProfileStore>();
    store->setInt("Prefs", "Wizard", 0);
    Preferences::installStore(std::move(store));
    EXPECT_FALSE(Preferences::instance().showWizard());
    EXPECT_EQ(&Preferences::instance(), &Preferences::instance());
    // Installing a fresh store makes the instance reload, so the wizard flag returns to its
    // default.
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    EXPECT_TRUE(Preferences::instance().showWizard());
}

TEST(Preferences, TheFillWordListAndTheWindowGeometryAreRemembered)
{
    MemoryProfileStore store;
    Preferences prefs(store);
    EXPECT_EQ(prefs.fillWordList(), "") << "the system's default";
    EXPECT_EQ(prefs.windowGeometry(), "") << "the window's own default";
    prefs.setFillWordList("/home/me/wörter.txt");
    prefs.setWindowGeometry("AdnQywADAAA=");
    prefs.save();
    EXPECT_EQ(Preferences(store).fillWordList(), "/home/me/wörter.txt");
    EXPECT_EQ(Preferences(store).windowGeometry(), "AdnQywADAAA=");
}
