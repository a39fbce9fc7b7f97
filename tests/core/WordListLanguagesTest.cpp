/*
 * Tests how a --words argument is resolved against a dictionary folder. The argument can be a
 * language name in English or in the language itself, in any case. It can also be a language code,
 * a list's file name, or a path. A name that matches nothing is refused with an error that lists
 * the installed lists and their codes. The test writes one-line list files into a scratch folder
 * named with the process id and removes the folder at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "crossword/WordListLanguages.h"

using namespace zentrova;
namespace fs = std::filesystem;

TEST(WordListLanguages, AListIsNamedByItsLanguageItsCodeOrAFile)
{
    const fs::path dir = fs::temp_directory_path() / ("zentrova-languages-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // No Italian file is written, so "Italiano" is a known language whose list is missing.
    for (const char* name : {"american-english", "american-english-small", "ngerman", "french", "spanish"})
        std::ofstream(dir / name) << "word\n";

    struct Case {
        const char* name;
        const char* file; // in the folder; empty for a refusal
    };
    const Case cases[] = {
        {"German", "ngerman"},
        {"de", "ngerman"},
        {"DEUTSCH", "ngerman"},
        {"français", "french"},
        {"FRANÇAIS", "french"},
        {"Fr", "french"},
        {"Español", "spanish"},
        {"spanish", "spanish"},
        {"en", "american-english"},
        {"english", "american-english"},
        {"American English (small)", "american-english-small"},
        {"american-english-small", "american-english-small"},
        {"Italiano", ""}, // known, not installed
        {"Klingon", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NamedWordList named = wordListNamed(c.name, dir.string());
        // An empty file name marks a case that must be refused.
        if (*c.file) {
            EXPECT_EQ(named.path, (dir / c.file).string());
            EXPECT_EQ(named.error, "");
        } else {
            EXPECT_EQ(named.path, "");
            EXPECT_EQ(named.error,
                      std::string("--words ") + c.name +
                          ": no such file, and no installed word list of that language; the installed ones are "
                          "American English, American English (small), German, French, Spanish (or by language: "
                          "en, de, fr, es)");
        }
    }
    // English names the scored list first once scowl's folder is there.
    fs::create_directories(dir / "scowl");
    // A scowl folder with its level file makes "English" resolve to the folder. "American English"
    // still names its plain file.
    std::ofstream(dir / "scowl" / "english-words.10") << "word\n";
    EXPECT_EQ(wordListNamed("English", dir.string()).path, (dir / "scowl").string());
    EXPECT_EQ(wordListNamed("American English", dir.string()).path, (dir / "american-english").string());
    // A path is a file, there or not, for the reading to name.
    EXPECT_EQ(wordListNamed("./German", dir.string()).path, "./German");
    // In a folder with no lists, the refusal ends by saying none is installed.
    EXPECT_EQ(wordListNamed("Klingon", (dir / "none").string()).error,
              "--words Klingon: no such file, and no installed word list of that language; none is installed");
    fs::remove_all(dir);
}
