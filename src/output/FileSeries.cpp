/*
 * Writes a series of files all or nothing. Every file is first written into a hidden staging
 * folder made beside the first path, then each is renamed over its target. A hard link keeps each
 * replaced file reachable in the stage, so a failed rename can restore the earlier ones.
 * StagingFolder's destructor removes the folder and whatever is left in it on every return,
 * including the old copies after success.
 */
#include "output/FileSeries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "foundation/AtomicFile.h"
#include "foundation/Translate.h"

namespace zentrova {

namespace {
// The folder where the series is made, removed with whatever it still holds.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& beside)
    {
        const std::size_t slash = beside.rfind('/');
        // mkdtemp fills in the XXXXXX in place; on failure the path is cleared, so made() is false
        // and the destructor does nothing.
        path = (slash == std::string::npos ? std::string() : beside.substr(0, slash + 1)) + ".zentrova-series-XXXXXX";
        if (!::mkdtemp(path.data()))
            path.clear();
    }
    ~StagingFolder()
    {
        if (path.empty())
            return;
        if (DIR* folder = ::opendir(path.c_str())) {
            // Only unlink is used here; the stage only ever holds flat files named by index or
            // "old-" plus index.
            while (const dirent* entry = ::readdir(folder))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    ::unlink((path + "/" + entry->d_name).c_str());
            ::closedir(folder);
        }
        ::rmdir(path.c_str());
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool made() const { return !path.empty(); }
    std::string file(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

bool fail(std::string& error, const std::string& path, const std::string& why)
{
    error = withArgs(ztr("FileSeries", "%1: %2"), {path, why});
    return false;
}
} // namespace

bool writeFileSeries(const std::vector<std::string>& paths, const SeriesBytes& bytesOf, std::string& error)
{
    if (paths.empty())
        return true;
    const StagingFolder stage(paths.front());
    // errno here still holds mkdtemp's failure.
    if (!stage.made())
        return fail(error, paths.front(), std::strerror(errno));
    for (std::size_t k = 0; k < paths.size(); ++k) {
        // bytesOf has already set error, so it is passed on unchanged.
        const std::optional<std::string> bytes = bytesOf(k, error);
        if (!bytes)
            return false;
        // Each file is staged under its index, for example "0", "1" and so on.
        const std::string staged = stage.file(std::to_string(k));
        std::string why;
        if (!writeFileAtomically(staged, *bytes, why))
            return fail(error, paths[k], why);
        // A file replaced keeps its permissions.
        struct stat old {};
        // When no file has the target name yet, the staged file keeps the mode it was written
        // with.
        if (::stat(paths[k].c_str(), &old) == 0)
            ::chmod(staged.c_str(), old.st_mode & 07777);
    }
    // Each file replaced stays reachable in the stage until the whole series
    // has its names, so that a rename that fails can put them back.
    std::vector<bool> kept(paths.size(), false);
    for (std::size_t k = 0; k < paths.size(); ++k) {
        const std::string old = stage.file("old-" + std::to_string(k));
        // link fails when nothing has that name yet; kept stays false, and a rollback then unlinks
        // the new file instead of restoring an old one.
        kept[k] = ::link(paths[k].c_str(), old.c_str()) == 0;
        if (::rename(stage.file(std::to_string(k)).c_str(), paths[k].c_str()) != 0) {
            // errno is saved before the rollback's own calls can change it.
            const int why = errno;
            // Only files 0 to k-1 have been renamed; target k is untouched because its rename
            // failed.
            for (std::size_t j = 0; j < k; ++j)
                if (kept[j])
                    ::rename(stage.file("old-" + std::to_string(j)).c_str(), paths[j].c_str());
                else
                    ::unlink(paths[j].c_str());
            return fail(error, paths[k], std::strerror(why));
        }
    }
    // The old copies still in the stage go when stage is destroyed.
    return true;
}

} // namespace zentrova
