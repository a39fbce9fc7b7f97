/*
 * Keeps a sorted, duplicate-free vector of upper-case words to leave out of fills. add widens each
 * word into plain inflected forms, and files of such words are loaded line by line. fillExclusions
 * reads the installed offensive list once per process, then copies it and adds a user's file on
 * every call, so changes to that file show up without touching the shared copy.
 */
#include "crossword/ExcludedWords.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include "foundation/TextLines.h"
#include "foundation/Translate.h"
#include "foundation/UnicodeLetters.h"
#include "foundation/Utf8.h"
#include "foundation/WholeFile.h"

namespace zentrova {

namespace {
// A 16 MiB cap, passed to readWholeFile for each exclusions file.
constexpr std::size_t kMaxExclusionBytes = std::size_t(16) << 20;

// The regular endings; irregular forms are listed as words of their own.
constexpr std::u32string_view kEndings[] = {U"S", U"ES", U"ED", U"D", U"ING", U"ER", U"ERS"};

std::string programFolder()
{
    std::error_code ec;
    // Resolves the running executable through /proc/self/exe. On error the folder is empty, and
    // offensiveWordsPath then yields a path relative to the working directory.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}
} // namespace

// CURSE gives 12 forms: CURSE, CURSES, CURSEES, CURSEED, CURSED, CURSEING, CURSER, CURSERS,
// CURSEEED, CURSEEING, CURSEEY and CURSING. Forms that are not words cost only memory, since
// contains matches whole strings.
void ExcludedWords::add(std::u32string_view word)
{
    std::u32string upper = upperCase(std::u32string(word));
    // Also needed because upper.back() below requires at least one character.
    if (upper.empty())
        return;
    std::vector<std::u32string> fresh{upper};
    for (const std::u32string_view ending : kEndings)
        fresh.push_back(upper + std::u32string(ending));
    // A final consonant doubles before a vowel: SCUMMY, SCUMMED.
    for (const std::u32string_view ending : {std::u32string_view(U"ED"), std::u32string_view(U"ING"), std::u32string_view(U"Y")})
        fresh.push_back(upper + upper.back() + std::u32string(ending));
    // A final E goes before -ING: CURSING.
    if (upper.size() > 2 && upper.back() == U'E')
        fresh.push_back(upper.substr(0, upper.size() - 1) + U"ING");
    // Inserting at lower_bound, unless an equal form is already there, keeps forms_ sorted and
    // unique, which binary_search in contains depends on.
    for (std::u32string& f : fresh) {
        const auto at = std::lower_bound(forms_.begin(), forms_.end(), f);
        if (at == forms_.end() || *at != f)
            forms_.insert(at, std::move(f));
    }
}

void ExcludedWords::addText(std::string_view text)
{
    // Line numbers from forEachLine are ignored. A '#' marks a comment only when it is the first
    // character after trimming.
    forEachLine(withoutByteOrderMark(text), [&](std::string_view line, int) {
        line = trimBlanks(line);
        if (!line.empty() && line.front() != '#')
            add(decodeUtf8(line));
    });
}

bool ExcludedWords::contains(std::u32string_view word) const
{
    // Upper-cases the query the same way add stored the forms, so the match ignores case. An empty
    // word is never found, since add stores no empty form.
    return std::binary_search(forms_.begin(), forms_.end(), upperCase(std::u32string(word)));
}

std::string offensiveWordsPath()
{
    return (std::filesystem::path(programFolder()) / "../share/zentrova/offensive-words.txt").lexically_normal().string();
}

bool addExcludedWordsFile(const std::string& path, ExcludedWords& into, std::string& error)
{
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason, kMaxExclusionBytes)) {
        error = withArgs(ztr("ExcludedWords", "Cannot read the excluded words %1: %2"), {path, reason});
        return false;
    }
    into.addText(bytes);
    return true;
}

std::shared_ptr<const ExcludedWords> fillExclusions(const std::string& userFile, std::string& error)
{
    // The offensive words are read once; a user's file each time, as it may have changed.
    static std::once_flag once;
    static ExcludedWords offensive;
    static std::string offensiveError;
    // call_once runs the read a single time even when several threads call first. A failure stays
    // in offensiveError and is returned on every later call, with no retry.
    std::call_once(once, [] { addExcludedWordsFile(offensiveWordsPath(), offensive, offensiveError); });
    if (!offensiveError.empty()) {
        error = offensiveError;
        return nullptr;
    }
    // Works on a copy, so a user's words never enter the shared static list.
    auto words = std::make_shared<ExcludedWords>(offensive);
    if (!userFile.empty() && !addExcludedWordsFile(userFile, *words, error))
        return nullptr;
    return words;
}

} // namespace zentrova
