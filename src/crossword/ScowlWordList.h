#pragma once

#include <string>

namespace zentrova {

// The English word list built from the lists of Debian's scowl package
// (/usr/share/dict/scowl): its lists of common words by level, 10 the
// commonest to 95 the rarest, scored 100 - level. Only words of the levels up
// to kScowlLastLevel are kept, and only those of plain lower-case letters: no
// proper names, abbreviations, upper-case words or contractions (each of those
// is a list of its own there, and none is read).
inline constexpr int kScowlLastLevel = 60;

// Whether the folder holds scowl's lists.
bool isScowlFolder(const std::string& folder);

// The kept words as "word;score" lines; empty when no list could be read.
std::string scowlListText(const std::string& folder);

} // namespace zentrova
