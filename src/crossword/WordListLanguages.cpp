/*
 * Turns the argument of --words into a word list path. A name with a slash or naming an existing
 * file is taken as is. Otherwise installed lists are matched by English name, translated name or
 * file name, then by language through kLanguages, whose files are tried in preferred order. When
 * nothing fits, the error lists the installed lists and the language codes that would reach them.
 */
#include "crossword/WordListLanguages.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <vector>

#include "crossword/WordListFiles.h"
#include "foundation/Translate.h"
#include "foundation/UnicodeLetters.h"

namespace zentrova {

namespace {
// Any of a language's code and names selects it; its files are tried in the order given.
struct Language {
    const char* code;
    std::initializer_list<const char*> names; // in English, then in the language
    std::initializer_list<const char*> files; // the Debian lists, preferred first
};

// "scowl" matches the scored English entry, whose path ends in the scowl folder.
const Language kLanguages[] = {
    {"en", {"English"}, {"scowl", "american-english", "british-english", "canadian-english"}},
    {"de", {"German", "Deutsch"}, {"ngerman", "ogerman", "swiss"}},
    {"fr", {"French", "Français", "Francais"}, {"french"}},
    {"es", {"Spanish", "Español", "Espanol", "Castellano"}, {"spanish"}},
    {"it", {"Italian", "Italiano"}, {"italian"}},
    {"pt", {"Portuguese", "Português", "Portugues"}, {"portuguese", "brazilian"}},
    {"ca", {"Catalan", "Català", "Catala"}, {"catala"}},
    {"nl", {"Dutch", "Nederlands"}, {"dutch"}},
    {"da", {"Danish", "Dansk"}, {"danish"}},
    {"sv", {"Swedish", "Svenska"}, {"swedish"}},
    {"nb", {"Norwegian", "Norsk", "Bokmål"}, {"bokmaal", "nynorsk"}},
    {"pl", {"Polish", "Polski"}, {"polish"}},
    {"bg", {"Bulgarian", "Български"}, {"bulgarian"}},
    {"uk", {"Ukrainian", "Українська"}, {"ukrainian"}},
};

// Compares through lowerCase, so "DEUTSCH" matches "Deutsch".
bool sameName(const std::string& a, const std::string& b) { return lowerCase(a) == lowerCase(b); }

// Languages are tried in table order, each by code first and then by its names; the first match
// wins.
const Language* languageNamed(const std::string& name)
{
    for (const Language& l : kLanguages) {
        if (sameName(name, l.code))
            return &l;
        for (const char* n : l.names)
            if (sameName(name, n))
                return &l;
    }
    return nullptr;
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// "the installed ones are American English, German (or by language: en, de)".
std::string installedNames(const std::vector<InstalledWordList>& lists)
{
    if (lists.empty())
        return ztr("WordListLanguages", "none is installed");
    std::string names, codes;
    for (const InstalledWordList& list : lists)
        names += (names.empty() ? "" : ", ") + list.name;
    for (const Language& l : kLanguages)
        if (std::any_of(lists.begin(), lists.end(), [&l](const InstalledWordList& list) {
                // A language's code is offered when any installed list's file name is one of its
                // files, so an installed swiss adds "de".
                return std::find(l.files.begin(), l.files.end(), fileName(list.path)) != l.files.end();
            }))
            codes += (codes.empty() ? "" : ", ") + std::string(l.code);
    if (codes.empty())
        return withArgs(ztr("WordListLanguages", "the installed ones are %1"), {names});
    return withArgs(ztr("WordListLanguages", "the installed ones are %1 (or by language: %2)"), {names, codes});
}
} // namespace

NamedWordList wordListNamed(const std::string& name, const std::string& folder)
{
    std::error_code ec;
    // The error code swallows failures, so a path that cannot be checked counts as no existing
    // file.
    if (name.find('/') != std::string::npos || std::filesystem::exists(name, ec))
        return {name, {}};
    const std::vector<InstalledWordList> lists = installedWordLists(folder);
    // File names must match exactly; English and shown names match regardless of case.
    for (const InstalledWordList& list : lists)
        if (sameName(name, list.name) || sameName(name, list.shownName()) || name == fileName(list.path))
            return {list.path, {}};
    // Example: "de" with only swiss installed finds no ngerman or ogerman, then returns swiss's
    // path.
    if (const Language* language = languageNamed(name))
        for (const char* file : language->files)
            for (const InstalledWordList& list : lists)
                if (fileName(list.path) == file)
                    return {list.path, {}};
    return {{}, withArgs(ztr("WordListLanguages", "--words %1: no such file, and no installed word list of that "
                                                  "language; %2"),
                         {name, installedNames(lists)})};
}

} // namespace zentrova
