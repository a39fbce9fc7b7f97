#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zentrova {

// Words a fill must not use, upper-case, each with its plain inflections
// (ASS also rules out ASSES, CURSE also CURSED and CURSING), so that a list
// of base words covers the forms a word list holds.
class ExcludedWords {
public:
    // Adds the words of a file's text: one a line, blank lines and lines
    // starting with '#' passed over.
    void addText(std::string_view text);
    void add(std::u32string_view word);
    const std::vector<std::u32string>& forms() const { return forms_; }
    bool contains(std::u32string_view word) const;
    bool empty() const { return forms_.empty(); }

private:
    std::vector<std::u32string> forms_; // sorted, each once
};

// The list of offensive words (slurs and vulgar words) installed with the
// program, which fills leave out unless told otherwise: found beside the
// program in ../share/zentrova (installed or in the build tree).
std::string offensiveWordsPath();

// Reads a file of words to leave out into `into`; false, with the message
// ("Cannot read the excluded words PATH: REASON") in `error`, when it cannot.
bool addExcludedWordsFile(const std::string& path, ExcludedWords& into, std::string& error);

// The words a fill leaves out: the offensive words and those of the user's
// file (none when `userFile` is empty). Null, with the message in `error`,
// when either cannot be read: a fill that silently let them in would be worse
// than none.
std::shared_ptr<const ExcludedWords> fillExclusions(const std::string& userFile, std::string& error);

} // namespace zentrova
