#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "foundation/AtomicFile.h"

using namespace zentrova;
namespace fs = std::filesystem;

namespace {
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string t = (fs::temp_directory_path() / "zentrova-atomic-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~ScratchFolder()
    {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path);
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::size_t entries() const { return std::size_t(std::distance(fs::directory_iterator(path), {})); }
};
} // namespace

TEST(AtomicFile, ReplacesTheTargetOrLeavesItWholeWithoutTemporaryFiles)
{
    ScratchFolder dir;
    const std::string target = (dir.path / "a.txt").string();
    std::string error;
    ASSERT_TRUE(writeFileAtomically(target, "first", error)) << error;
    ASSERT_TRUE(writeFileAtomically(target, "second", error)) << error;
    EXPECT_EQ(dir.read("a.txt"), "second");
    EXPECT_EQ(dir.entries(), 1u);

    // A folder standing where the file should go cannot be replaced.
    fs::create_directory(dir.path / "folder");
    EXPECT_FALSE(writeFileAtomically((dir.path / "folder").string(), "x", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dir.entries(), 2u);

    if (::geteuid() != 0) { // root writes into read-only folders
        fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(writeFileAtomically(target, "third", error));
        fs::permissions(dir.path, fs::perms::owner_all);
        EXPECT_EQ(dir.read("a.txt"), "second");
    }
}
