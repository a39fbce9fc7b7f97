/*
 * Checks that writeFileSeries writes a list of files as one step: either every path ends up with
 * its new bytes, or the folder is left as it was and no staged file remains. Each test gets a
 * fresh folder under the temp directory, made in SetUp and removed in TearDown, holding the three
 * paths page-1.png to page-3.png. The SeriesBytes callback is given each file's index from zero
 * and an error string, and it returns the bytes or nullopt with a reason.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "output/FileSeries.h"

using namespace zentrova;
namespace fs = std::filesystem;

namespace {

class FileSeriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id gives each running test process a folder of its own. remove_all first
        // clears anything an earlier run with the same id left behind.
        folder = fs::temp_directory_path() / ("file-series-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (int k = 1; k <= 3; ++k)
            paths.push_back((folder / ("page-" + std::to_string(k) + ".png")).string());
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // directory_iterator promises no order, so the names are sorted before being compared with
        // fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    fs::path folder;
    std::vector<std::string> paths;
};

SeriesBytes pages(const std::string& prefix)
{
    // Each file holds the prefix and its index, so pages("new ") gives "new 0", "new 1" and "new
    // 2". It never fails and never touches the error string.
    return [prefix](std::size_t k, std::string&) { return std::optional<std::string>(prefix + std::to_string(k)); };
}

} // namespace

TEST_F(FileSeriesTest, EveryFileOrNone)
{
    std::string error;
    ASSERT_TRUE(writeFileSeries(paths, pages("new "), error)) << error;
    EXPECT_EQ(entries(), (std::vector<std::string>{"page-1.png", "page-2.png", "page-3.png"}));
    EXPECT_EQ(read(paths[2]), "new 2");

    // A file that cannot be made: the files already there stay as they were.
    const SeriesBytes secondFails = [](std::size_t k, std::string& why) -> std::optional<std::string> {
        if (k == 1) {
            why = "too large";
            return std::nullopt;
        }
        return "newer";
    };
    // The first call left "new 0" in page-1.png, so finding it still there shows the refused
    // series overwrote nothing. A count of three shows no staged copy is left.
    EXPECT_FALSE(writeFileSeries(paths, secondFails, error));
    EXPECT_EQ(error, "too large");
    EXPECT_EQ(read(paths[0]), "new 0");
    EXPECT_EQ(entries().size(), 3u) << "nothing staged is left";
}

TEST_F(FileSeriesTest, ANameThatCannotBeTakenPutsBackThoseTakenBeforeIt)
{
    // page-1.png was there before; a folder stands in page-3.png's way.
    write(paths[0], "old page 1");
    // A directory at page-3.png means that name cannot become a file, and page-1.png already
    // exists, so the series has an existing file to put back and a new one to remove.
    fs::create_directory(paths[2]);
    std::string error;
    EXPECT_FALSE(writeFileSeries(paths, pages("new "), error));
    // The error begins with the file name it failed on.
    EXPECT_NE(error.find("page-3.png: "), std::string::npos) << error;
    EXPECT_EQ(read(paths[0]), "old page 1");
    EXPECT_FALSE(fs::exists(paths[1])) << "a file the series made is not left behind";
    EXPECT_EQ(entries(), (std::vector<std::string>{"page-1.png", "page-3.png"}));
}
