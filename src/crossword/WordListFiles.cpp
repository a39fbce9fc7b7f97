/*
 * Loads word lists from files or from text, checks them, and finds the lists installed in a
 * dictionary folder. loadWordList first looks in a small process-wide cache keyed by path, size
 * and write time, guarded by cacheMutex. On a miss it reads the file (mapped in place when it can
 * be, else read whole, or built from a scowl folder) and builds the WordList outside the lock. It
 * then passes the list through checked and puts a good result at the front of the cache.
 * installedWordLists orders a folder's lists: the scowl folder first, then known files in
 * kKnownLists order, then the rest by name; defaultWordListPath takes the first.
 */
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
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"

namespace zentrova {

namespace {
// The largest Debian lists are a few megabytes; far beyond that a file is no word list.
constexpr std::uintmax_t kMaxWordListBytes = std::uintmax_t(256) << 20;
// At most this many lists stay cached; adding one more drops the least recently used.
constexpr std::size_t kCachedLists = 4;

// A hit needs the same path, size and write time, so a file edited since it was cached is read
// again.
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

// Known file names in the order installedWordLists gives them, each with the English name that
// shownName later passes to ztr.
constexpr Known kKnownLists[] = {
    {"american-english", ZT_NOOP("WordListFiles", "American English")},
    {"american-english-small", ZT_NOOP("WordListFiles", "American English (small)")},
    {"american-english-large", ZT_NOOP("WordListFiles", "American English (large)")},
    {"american-english-huge", ZT_NOOP("WordListFiles", "American English (huge)")},
    {"american-english-insane", ZT_NOOP("WordListFiles", "American English (insane)")},
    {"british-english", ZT_NOOP("WordListFiles", "British English")},
    {"british-english-small", ZT_NOOP("WordListFiles", "British English (small)")},
    {"british-english-large", ZT_NOOP("WordListFiles", "British English (large)")},
    {"british-english-huge", ZT_NOOP("WordListFiles", "British English (huge)")},
    {"british-english-insane", ZT_NOOP("WordListFiles", "British English (insane)")},
    {"canadian-english", ZT_NOOP("WordListFiles", "Canadian English")},
    {"canadian-english-small", ZT_NOOP("WordListFiles", "Canadian English (small)")},
    {"canadian-english-large", ZT_NOOP("WordListFiles", "Canadian English (large)")},
    {"canadian-english-huge", ZT_NOOP("WordListFiles", "Canadian English (huge)")},
    {"canadian-english-insane", ZT_NOOP("WordListFiles", "Canadian English (insane)")},
    {"ngerman", ZT_NOOP("WordListFiles", "German")},
    {"ogerman", ZT_NOOP("WordListFiles", "German (traditional spelling)")},
    {"swiss", ZT_NOOP("WordListFiles", "Swiss German")},
    {"french", ZT_NOOP("WordListFiles", "French")},
    {"italian", ZT_NOOP("WordListFiles", "Italian")},
    {"spanish", ZT_NOOP("WordListFiles", "Spanish")},
    {"portuguese", ZT_NOOP("WordListFiles", "Portuguese")},
    {"brazilian", ZT_NOOP("WordListFiles", "Brazilian Portuguese")},
    {"catala", ZT_NOOP("WordListFiles", "Catalan")},
    {"dutch", ZT_NOOP("WordListFiles", "Dutch")},
    {"danish", ZT_NOOP("WordListFiles", "Danish")},
    {"swedish", ZT_NOOP("WordListFiles", "Swedish")},
    {"bokmaal", ZT_NOOP("WordListFiles", "Norwegian Bokmål")},
    {"nynorsk", ZT_NOOP("WordListFiles", "Norwegian Nynorsk")},
    {"polish", ZT_NOOP("WordListFiles", "Polish")},
    {"bulgarian", ZT_NOOP("WordListFiles", "Bulgarian")},
    {"ukrainian", ZT_NOOP("WordListFiles", "Ukrainian")},
};

// "words" is the system's default, a link to one of the others; dotted names and
// READMEs are the package system's notes and saved copies.
bool isListFile(const std::string& name)
{
    // rfind with position 0 matches only at the start, so "README" and "README-foo" are skipped
    // but "myREADME" is kept.
    return name != "words" && name.find('.') == std::string::npos && name.rfind("README", 0) != 0;
}

// A regular file read in place: indexing the list is then the only pass over it.
struct MappedFile {
    explicit MappedFile(const std::string& path)
    {
        // O_CLOEXEC keeps the descriptor from passing to a child process started meanwhile.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // Only a nonempty regular file within the size cap is mapped; otherwise bytes stays null
        // and the caller reads the file whole, which reports the reason.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            std::uintmax_t(st.st_size) <= kMaxWordListBytes) {
            // MAP_POPULATE reads the pages in at once, so the single indexing pass does not stop
            // on page faults.
            void* p = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (p != MAP_FAILED) {
                bytes = static_cast<const char*>(p);
                size = std::size_t(st.st_size);
            }
        }
        // A mapping stays valid after its descriptor is closed, so the descriptor is released
        // right away.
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
// Entries hold the list through shared_ptr, so dropping one here leaves the list alive for fills
// still using it.
std::list<CachedList> cache; // most recently used first

// The bad score is checked before emptiness, so a file whose only words had bad scores gets the
// score message, not the empty-list one.
LoadedWordList checked(std::shared_ptr<const WordList> list, const std::string& name)
{
    if (list->badScoreLine() > 0)
        return {nullptr, withArgs(ztr("WordListFiles", "The word list %1, line %2 (\"%3\"): the score after the "
                                                       "semicolon must be a whole number from 0 to 100"),
                                  {name, std::to_string(list->badScoreLine()), list->badScoreText()})};
    if (list->empty())
        return {nullptr, withArgs(ztr("WordListFiles", "The word list %1 has no words of letters only"), {name})};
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
    // A scowl folder is given size 0, so only its write time tells whether it changed.
    const std::uintmax_t size = scowl ? 0 : std::filesystem::file_size(path, sizeError);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, timeError);
    // When the size or time cannot be read the cache is neither searched nor filled, and the read
    // below reports the error.
    const bool known = !sizeError && !timeError;
    if (known) {
        std::lock_guard lock(cacheMutex);
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->path == path && it->size == size && it->time == time) {
                // splice moves the hit to the front without copying, keeping the list most
                // recently used first.
                cache.splice(cache.begin(), cache, it);
                return {cache.front().list, {}};
            }
    }
    // Checked before reading so an oversized file is neither mapped nor read.
    if (known && size > kMaxWordListBytes)
        return {nullptr, withArgs(ztr("WordListFiles", "Cannot read the word list %1: it is larger than %2 MB"),
                                  {path, std::to_string(kMaxWordListBytes >> 20)})};

    // Read and index outside the lock, so that a fill from another list need not wait.
    std::string bytes, reason;
    // For a scowl folder the empty path makes open fail, so bytes stays null and the scowl text is
    // used.
    MappedFile mapped(scowl ? std::string() : path);
    if (scowl)
        bytes = scowlListText(path);
    else if (!mapped.bytes && !readWholeFile(path, bytes, reason, kMaxWordListBytes))
        return {nullptr, withArgs(ztr("WordListFiles", "Cannot read the word list %1: %2"), {path, reason})};
    // The WordList is built while the mapping is still open; mapped is unmapped only when this
    // function returns.
    LoadedWordList loaded =
        checked(std::make_shared<const WordList>(mapped.bytes ? std::string_view(mapped.bytes, mapped.size) : bytes), path);
    if (loaded.list && known) {
        std::lock_guard lock(cacheMutex);
        // Another thread may have cached this path meanwhile, or an older version of it, so its
        // entries go before the new one is put first.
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
    // Any error ends the scan quietly, so an unreadable folder yields only what was read before
    // it.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && isListFile(it->path().filename().string()))
            files.push_back(it->path().filename().string());
    // Sorted so known names can be found by binary search and the others come out by name.
    std::sort(files.begin(), files.end());

    const auto isKnown = [](const std::string& f) {
        return std::any_of(std::begin(kKnownLists), std::end(kKnownLists), [&](const Known& k) { return f == k.file; });
    };
    std::vector<InstalledWordList> lists;
    // Example: a folder holding scowl, mylist and british-english gives English (scored), British
    // English, then mylist.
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

std::string InstalledWordList::shownName() const { return ztr("WordListFiles", name.c_str()); }

std::string defaultWordListPath(const std::string& folder)
{
    const std::vector<InstalledWordList> lists = installedWordLists(folder);
    return lists.empty() ? std::string() : lists.front().path;
}

} // namespace zentrova
