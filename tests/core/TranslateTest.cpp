/*
 * Tests the text lookup: ztr finds a text by context and English source in the installed
 * translator for the current interface language, falling back to the English text. ztrIn names the
 * language itself. withArgs fills numbered placeholders, and chooseInterfaceLanguage picks a
 * language from a preference and the locale variables. The fixture installs a table translator
 * holding two German texts. After each test it removes that translator and sets the interface back
 * to English, so no test sees another's language.
 */
#include <gtest/gtest.h>

#include "foundation/Translate.h"
#include "settings/InterfaceLanguage.h"
#include "support/TableTranslator.h"

namespace zentrova {
namespace {

using test::TableTranslator;

class TranslateTest : public ::testing::Test {
protected:
    TableTranslator translator;
    void SetUp() override
    {
        translator.table[{"de", "Puzzle", "Across"}] = "Waagerecht";
        translator.table[{"de", "Doc", "Could not open %1: %2"}] = "%2 – %1 ließ sich nicht öffnen";
        // Only the translator's address is installed, so TearDown must clear it before the fixture
        // member is destroyed.
        setTextTranslator(&translator);
    }
    void TearDown() override
    {
        setTextTranslator(nullptr);
        // Setting "en" again keeps the fixture-less tests below, which call ztr, reading English.
        setInterfaceLanguage("en");
    }
};

TEST_F(TranslateTest, TextsFollowTheInterfaceLanguageAndFallBackToEnglish)
{
    EXPECT_EQ(ztr("Puzzle", "Across"), "Across");
    setInterfaceLanguage("de");
    EXPECT_EQ(ztr("Puzzle", "Across"), "Waagerecht");
    EXPECT_EQ(ztr("Puzzle", "Down"), "Down") << "a text the file lacks stays English";
    EXPECT_EQ(ztr("Other", "Across"), "Across") << "contexts keep texts apart";
    // The German text puts %2 before %1, so the second argument comes first in the result.
    EXPECT_EQ(withArgs(ztr("Doc", "Could not open %1: %2"), {"a.zvd", "no such file"}),
              "no such file – a.zvd ließ sich nicht öffnen");
}

TEST_F(TranslateTest, ADocumentsLanguageHoldsWhateverTheInterfaceSpeaks)
{
    setInterfaceLanguage("fr");
    EXPECT_EQ(ztrIn("de", "Puzzle", "Across"), "Waagerecht");
    EXPECT_EQ(ztrIn("en", "Puzzle", "Across"), "Across");
    // A code that fails isLanguageCode, such as one with a path part, finds no translation and
    // yields the English text.
    EXPECT_EQ(ztrIn("../de", "Puzzle", "Across"), "Across") << "a code read from a file names no other file";
}

TEST(Translate, PlaceholdersAreFilledInOnePass)
{
    EXPECT_EQ(withArgs("%2 of %1", {"10", "3"}), "3 of 10");
    // The first argument is the literal "%2". Because placeholders are filled in a single pass, it
    // stays as written rather than becoming "x".
    EXPECT_EQ(withArgs("%1 and %2", {"%2", "x"}), "%2 and x") << "an argument is not read again";
    // "100% " has no digit after the percent sign and %3 has no argument, so both stay as written.
    EXPECT_EQ(withArgs("100% of %1, %3", {"words"}), "100% of words, %3");
    // The count 7 fills %n.
    EXPECT_EQ(ztr("Any", "%n words", nullptr, 7), "7 words");
}

TEST(Translate, LanguageCodes)
{
    for (const char* good : {"de", "fr", "pt_BR", "qps"})
        EXPECT_TRUE(isLanguageCode(good)) << good;
    // Refused shapes include empty, one letter, a whole word, upper case, a lower-case region, a
    // hyphen, a path and a charset suffix.
    for (const char* bad : {"", "d", "deutsch", "DE", "de_de", "de-DE", "../x", "de_AT.UTF-8"})
        EXPECT_FALSE(isLanguageCode(bad)) << bad;
}

TEST(InterfaceLanguage, ThePreferenceThenTheLocaleVariablesPickATranslatedLanguage)
{
    const std::vector<std::string> have = {"de", "es", "fr"};
    struct Case {
        const char* preference;
        LocaleEnvironment env;
        const char* expected;
    };
    // Traced by case: the first locale variable that is set decides, in the order LANGUAGE,
    // LC_ALL, LC_MESSAGES, LANG. A region or charset is dropped, so "fr_CA.UTF-8" gives fr.
    // LANGUAGE is a colon list whose first translated entry wins ("it:fr" gives fr), while "en" in
    // it ends the search in English. A set variable naming an untranslated language or C gives
    // English, as "C.UTF-8" in LC_ALL does even with LANG de_DE. A preference wins when it is
    // translated or "en"; an untranslated one like "it" falls through to the variables.
    const Case cases[] = {
        {"", {}, "en"},
        {"", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"", {"", "", "fr_CA.UTF-8", "de_DE.UTF-8"}, "fr"},
        {"", {"", "es_ES", "fr_FR", "de_DE"}, "es"},
        {"", {"it:fr", "", "", "de_DE"}, "fr"},
        {"", {"en:de", "", "", ""}, "en"},
        {"", {"de", "", "", "C"}, "de"},
        {"", {"", "", "", "it_IT.UTF-8"}, "en"},
        {"", {"", "C.UTF-8", "", "de_DE"}, "en"},
        {"es", {"de", "", "", "fr_FR"}, "es"},
        {"en", {"de", "", "", ""}, "en"},
        {"it", {"de", "", "", ""}, "de"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseInterfaceLanguage(c.preference, c.env, have), c.expected)
            << "preference '" << c.preference << "', LANGUAGE '" << c.env.language << "', LC_ALL '" << c.env.lcAll
            << "', LC_MESSAGES '" << c.env.lcMessages << "', LANG '" << c.env.lang << "'";
}

} // namespace
} // namespace zentrova
