#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crossword/WordList.h"
#include "foundation/Translate.h"

namespace zentrova {

// A word list read from a file, or why there is none.
struct LoadedWordList {
    std::shared_ptr<const WordList> list; // null on failure
    std::string error;                    // empty on success
};

// Reads a word list file (one word a line, UTF-8, "WORD;SCORE" giving a
// score; or scowl's folder, see ScowlWordList.h) at first use and keeps it:
// a later call with the same path returns the same list until the file
// changes (its size or time). A few lists are kept, the least recently used
// dropped first. Safe to call from several threads. Errors:
//   "Cannot read the word list PATH: REASON" (REASON from the system)
//   "The word list PATH has no words of letters only"
//   "The word list PATH, line 7 ("cat;high"): the score after the semicolon must be ..."
LoadedWordList loadWordList(const std::string& path);

// A word list from text in memory, checked as a file's is; `name` stands for
// the file in messages.
LoadedWordList wordListFromText(std::string_view text, const std::string& name);

inline constexpr const char* kScoredEnglishName = ZT_NOOP("WordListFiles", "English (scored)");

// A word list the system provides.
struct InstalledWordList {
    std::string name; // "American English": in English, as --words takes it
    std::string path;
    // The name as the interface shows it, in its language.
    std::string shownName() const;
};

// The scored English list built from scowl's folder in it, when there, then
// the word lists in the folder (Debian's packages wamerican, wbritish,
// wngerman, wfrench, ... install theirs in /usr/share/dict): the known ones by
// their language, American English first, then any other file by its name.
std::vector<InstalledWordList> installedWordLists(const std::string& folder = "/usr/share/dict");

// The list a fill uses when none is chosen: the first installed one; empty
// when there is none.
std::string defaultWordListPath(const std::string& folder = "/usr/share/dict");

} // namespace zentrova
