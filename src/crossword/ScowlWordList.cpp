/*
 * Joins the word lists in a folder into one text of "word;score" lines. For each level up to
 * kScowlLastLevel, both kinds of list named "kind.level" are read, and every line that is not
 * plain lower-case ASCII letters is dropped. Each kept word scores 100 - level, so a level 10 word
 * scores 90 and a level 60 word 40. Files that are missing or cannot be read are passed over.
 */
#include "crossword/ScowlWordList.h"

#include <filesystem>

#include "foundation/TextLines.h"
#include "foundation/WholeFile.h"

namespace zentrova {

namespace {
constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};
// Both spellings' lists: "english" holds the words all English spellings share.
constexpr const char* kKinds[] = {"english-words", "american-words"};
// 64 << 20 bytes, that is 64 MiB, caps the read of each list file.
constexpr std::size_t kMaxListBytes = std::size_t(64) << 20;

bool plainLowerCase(std::string_view word)
{
    if (word.empty())
        return false;
    for (const char c : word)
        if (c < 'a' || c > 'z')
            return false;
    return true;
}
} // namespace

bool isScowlFolder(const std::string& folder)
{
    std::error_code ec;
    // Only the first list's presence is tested; the error_code keeps a missing or unreadable
    // folder from throwing, so the answer is simply false.
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / "english-words.10", ec);
}

std::string scowlListText(const std::string& folder)
{
    std::string out;
    for (const int level : kLevels) {
        // kLevels rises, so the first level past the limit ends the loop.
        if (level > kScowlLastLevel)
            break;
        const std::string score = std::to_string(100 - level);
        for (const char* kind : kKinds) {
            std::string bytes, reason;
            const std::string path = (std::filesystem::path(folder) / (std::string(kind) + "." + std::to_string(level))).string();
            // An unreadable or too large file is skipped and its reason dropped; the text is then
            // empty only if every file was skipped.
            if (!readWholeFile(path, bytes, reason, kMaxListBytes))
                continue;
            forEachLine(bytes, [&](std::string_view line, int) {
                line = trimBlanks(line);
                if (!plainLowerCase(line))
                    return;
                out.append(line);
                out += ';';
                out += score;
                out += '\n';
            });
        }
    }
    return out;
}

} // namespace zentrova
