// The floors of the source tree, read from the README's Layout section, and
// every include of src/ checked against them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ZENTROVA_SOURCE_ROOT checks another checkout, e.g. an older tree.
fs::path sourceRoot()
{
    const char* other = std::getenv("ZENTROVA_SOURCE_ROOT");
    return other && *other ? fs::path(other) : fs::path(ZENTROVA_SOURCE_DIR);
}

bool allOf(const std::string& s, int (*is)(int))
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [is](unsigned char c) { return is(c) != 0; });
}

// Rows of the Layout section's table: four spaces, the floor, the folder.
std::map<std::string, int> floorsFromReadme(const fs::path& readme)
{
    std::ifstream in(readme);
    std::map<std::string, int> floors;
    bool inLayout = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0)
            inLayout = line == "## Layout";
        if (!inLayout || line.rfind("    ", 0) != 0)
            continue;
        std::istringstream row(line);
        std::string floor, folder;
        if (row >> floor >> folder && allOf(floor, isdigit) && allOf(folder, islower))
            floors[folder] = std::stoi(floor);
    }
    return floors;
}

struct Place {
    std::string folder; // first folder below src/
    bool qtHalf = false;
};

Place placeOf(const std::string& pathBelowSrc)
{
    Place p;
    p.folder = pathBelowSrc.substr(0, pathBelowSrc.find('/'));
    p.qtHalf = pathBelowSrc.find("/qt/") != std::string::npos;
    return p;
}

// <QWidget>, <QtCore/QString>, <QtTest>...
bool isQtHeader(const std::string& header) { return header.size() > 1 && header[0] == 'Q' && isalpha(header[1]); }

struct Include {
    bool angled = false;
    std::string target;
};

std::optional<Include> includeOn(const std::string& line)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"'))
        return std::nullopt;
    const std::size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
    if (end == std::string::npos)
        return std::nullopt;
    return Include{line[i] == '<', line.substr(i + 1, end - i - 1)};
}

// One line for every include that runs up, sideways or into Qt from the core.
std::vector<std::string> layeringFaults(const fs::path& root, const std::map<std::string, int>& floors)
{
    const int platformFloor = floors.count("platform") ? floors.at("platform") : 0;
    const auto isQtSide = [&](const Place& p) { return p.qtHalf || (floors.count(p.folder) && floors.at(p.folder) >= platformFloor); };

    std::vector<std::string> faults;
    const fs::path src = root / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string name = fs::relative(entry.path(), src).generic_string();
        const Place from = placeOf(name);
        if (!floors.count(from.folder)) {
            faults.push_back("src/" + name + " is in a folder on no floor");
            continue;
        }
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            const std::optional<Include> include = includeOn(line);
            if (!include)
                continue;
            const std::string& target = include->target;
            const std::string where = "src/" + name + ":" + std::to_string(lineNo) + " includes " + target;
            if (include->angled) {
                if (!isQtSide(from) && isQtHeader(target))
                    faults.push_back(where + ": Qt in the core");
                continue;
            }
            if (target.find('/') == std::string::npos)
                continue; // generated or library headers beside the file
            const Place to = placeOf(target);
            if (!floors.count(to.folder)) {
                faults.push_back(where + ": a folder on no floor");
                continue;
            }
            if (to.qtHalf && !isQtSide(from)) {
                faults.push_back(where + ": a Qt half from the core");
                continue;
            }
            if (to.folder == from.folder)
                continue;
            const int a = floors.at(from.folder), b = floors.at(to.folder);
            if (b > a)
                faults.push_back(where + ": up from floor " + std::to_string(a) + " to " + std::to_string(b));
            else if (b == a)
                faults.push_back(where + ": sideways on floor " + std::to_string(a));
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& l : lines)
        out << "  " << l << "\n";
    return out.str();
}

} // namespace

TEST(Layering, EveryIncludeRunsDownAndTheCoreHasNoQt)
{
    const fs::path root = sourceRoot();
    const auto floors = floorsFromReadme(root / "README.md");
    ASSERT_GE(floors.size(), 10u) << "the README's Layout section lists no floors";
    ASSERT_TRUE(floors.count("platform") && floors.count("app"));

    const std::vector<std::string> faults = layeringFaults(root, floors);
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the floors:\n" << joined(faults);
}
