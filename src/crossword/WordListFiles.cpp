#include "crossword/WordListFiles.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "crossword/ScowlWordList.h"
#include "foundation/WholeFile.h"

namespace zentrova {

namespace {
// The largest Debian lists are a few megabytes; far beyond that a file is no word list.
constexpr std::uintmax_t kMaxWordListBytes = std::uintmax_t(256) << 20;
constexpr std::size_t kCachedLists = 4;

struct CachedList {
    std::string path;
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    std::shared_ptr<const WordList> list;
};

struct Known {
    const char* file;
    const char* name;
};

constexpr Known kKnownLists[] = {
    {"american-english", "American English"},
    {"american-english-small", "American English (small)"},
    {"american-english-large", "American English (large)"},
    {"american-english-huge", "American English (huge)"},
    {"american-english-insane", "American English (insane)"},
    {"british-english", "British English"},
    {"british-english-small", "British English (small)"},
    {"british-english-large", "British English (large)"},
    {"british-english-huge", "British English (huge)"},
    {"british-english-insane", "British English (insane)"},
    {"canadian-english", "Canadian English"},
    {"canadian-english-small", "Canadian English (small)"},
    {"canadian-english-large", "Canadian English (large)"},
    {"canadian-english-huge", "Canadian English (huge)"},
    {"canadian-english-insane", "Canadian English (insane)"},
    {"ngerman", "German"},
    {"ogerman", "German (traditional spelling)"},
    {"swiss", "Swiss German"},
    {"french", "French"},
    {"italian", "Italian"},
    {"spanish", "Spanish"},
    {"portuguese", "Portuguese"},
    {"brazilian", "Brazilian Portuguese"},
    {"catala", "Catalan"},
    {"dutch", "Dutch"},
    {"danish", "Danish"},
    {"swedish", "Swedish"},
    {"bokmaal", "Norwegian Bokmål"},
    {"nynorsk", "Norwegian Nynorsk"},
    {"polish", "Polish"},
    {"bulgarian", "Bulgarian"},
    {"ukrainian", "Ukrainian"},
};

// "words" is the system's default, a link to one of the others; dotted names and
// READMEs are the package system's notes and saved copies.
bool isListFile(const std::string& name)
{
    return name != "words" && name.find('.') == std::string::npos && name.rfind("README", 0) != 0;
}

// A regular file read in place: indexing the list is then the only pass over it.
struct MappedFile {
    explicit MappedFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            std::uintmax_t(st.st_size) <= kMaxWordListBytes) {
            void* p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (p != MAP_FAILED) {
                bytes = static_cast<const char*>(p);
                size = std::size_t(st.st_size);
            }
        }
        if (fd >= 0)
            ::close(fd);
    }
    ~MappedFile()
    {
        if (bytes)
            ::munmap(const_cast<char*>(bytes), size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* bytes = nullptr;
    std::size_t size = 0;
};

std::mutex cacheMutex;
std::list<CachedList> cache; // most recently used first

LoadedWordList checked(std::shared_ptr<const WordList> list, const std::string& name)
{
    if (list->badScoreLine() > 0)
        return {nullptr, "The word list " + name + ", line " + std::to_string(list->badScoreLine()) + " (\"" +
                             list->badScoreText() + "\"): the score after the semicolon must be a whole number from 0 to 100"};
    if (list->empty())
        return {nullptr, "The word list " + name + " has no words of letters only"};
    return {std::move(list), {}};
}
} // namespace

LoadedWordList wordListFromText(std::string_view text, const std::string& name)
{
    return checked(std::make_shared<const WordList>(text), name);
}

LoadedWordList loadWordList(const std::string& path)
{
    std::error_code sizeError, timeError;
    // scowl's folder: built from its lists, and kept while the folder is unchanged.
    const bool scowl = isScowlFolder(path);
    const std::uintmax_t size = scowl ? 0 : std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, timeError);
    const bool known = !sizeError && !timeError;
    if (known) {
        std::lock_guard lock(cacheMutex);
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->path == path && it->size == size && it->time == time) {
                cache.splice(cache.begin(), cache, it);
                return {cache.front().list, {}};
            }
    }
    if (known && size > kMaxWordListBytes)
        return {nullptr, "Cannot read the word list " + path + ": it is larger than " +
                             std::to_string(kMaxWordListBytes >> 20) + " MB"};

    // Read and index outside the lock, so that a fill from another list need not wait.
    std::string bytes, reason;
    MappedFile mapped(scowl ? std::string() : path);
    if (scowl)
        bytes = scowlListText(path);
    else if (!mapped.bytes && !readWholeFile(path, bytes, reason, kMaxWordListBytes))
        return {nullptr, "Cannot read the word list " + path + ": " + reason};
    LoadedWordList loaded =
        checked(std::make_shared<const WordList>(mapped.bytes ? std::string_view(mapped.bytes, mapped.size) : bytes), path);
    if (loaded.list && known) {
        std::lock_guard lock(cacheMutex);
        std::erase_if(cache, [&](const CachedList& c) { return c.path == path; });
        cache.push_front({path, size, time, loaded.list});
        if (cache.size() > kCachedLists)
            cache.pop_back();
    }
    return loaded;
}

std::vector<InstalledWordList> installedWordLists(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isListFile(it->path().filename().string()))
            files.push_back(it->path().filename().string());
    std::sort(files.begin(), files.end());

    const auto isKnown = [](const std::string& f) {
        return std::any_of(std::begin(kKnownLists), std::end(kKnownLists), [&](const Known& k) { return f == k.file; });
    };
    std::vector<InstalledWordList> lists;
    if (const fs::path scowl = fs::path(folder) / "scowl"; isScowlFolder(scowl.string()))
        lists.push_back({kScoredEnglishName, scowl.string()});
    for (const Known& k : kKnownLists)
        if (std::binary_search(files.begin(), files.end(), std::string(k.file)))
            lists.push_back({k.name, (fs::path(folder) / k.file).string()});
    for (const std::string& f : files)
        if (!isKnown(f))
            lists.push_back({f, (fs::path(folder) / f).string()});
    return lists;
}

std::string defaultWordListPath(const std::string& folder)
{
    const std::vector<InstalledWordList> lists = installedWordLists(folder);
    return lists.empty() ? std::string() : lists.front().path;
}

} // namespace zentrova
