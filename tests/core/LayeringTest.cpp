// The floors of the source tree, read from the README's Layout section, and
// every include of src/ checked against them; what a header declares is
// defined in its own folder, so a floor links without those above it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ZENTROVA_SOURCE_ROOT checks another checkout, e.g. an older tree.
fs::path sourceRoot()
{
    // A non-empty ZENTROVA_SOURCE_ROOT wins; if it is unset or empty, the build's
    // ZENTROVA_SOURCE_DIR is used.
    const char* other = std::getenv("ZENTROVA_SOURCE_ROOT");
    return other && *other ? fs::path(other) : fs::path(ZENTROVA_SOURCE_DIR);
}

bool allOf(const std::string& s, int (*is)(int))
{
    // An empty string gives false, so an empty token never passes. The lambda takes unsigned char
    // so that bytes above 127 reach the <cctype> test as non-negative values.
    return !s.empty() && std::all_of(s.begin(), s.end(), [is](unsigned char c) { return is(c) != 0; });
}

// Rows of the Layout section's table: four spaces, the floor, the folder.
std::map<std::string, int> floorsFromReadme(const fs::path& readme)
{
    std::ifstream in(readme);
    std::map<std::string, int> floors;
    bool inLayout = false;
    for (std::string line; std::getline(in, line);) {
        // Every second-level heading switches the section, and only ## Layout switches it on, so
        // rows under any later heading are ignored.
        if (line.rfind("## ", 0) == 0)
            inLayout = line == "## Layout";
        if (!inLayout || line.rfind("    ", 0) != 0)
            continue;
        std::istringstream row(line);
        std::string floor, folder;
        // A row counts only if its first token is all digits and its second all lowercase letters:
        // "    3 model" gives floors["model"] = 3. A folder listed twice keeps its last floor, and
        // an unreadable README gives an empty map.
        if (row >> floor >> folder && allOf(floor, isdigit) && allOf(folder, islower))
            floors[folder] = std::stoi(floor);
    }
    return floors;
}

struct Place {
    std::string folder; // first folder below src/
    // True when a qt folder appears anywhere below the top folder.
    bool qtHalf = false;
};

Place placeOf(const std::string& pathBelowSrc)
{
    Place p;
    // A path with no slash is its own folder. Example: "model/qt/View.h" gives folder model with
    // qtHalf set.
    p.folder = pathBelowSrc.substr(0, pathBelowSrc.find('/'));
    p.qtHalf = pathBelowSrc.find("/qt/") != std::string::npos;
    return p;
}

// <QWidget>, <QtCore/QString>, <QtTest>...
bool isQtHeader(const std::string& header) { return header.size() > 1 && header[0] == 'Q' && isalpha(header[1]); }

struct Include {
    // True for <...> and false for "...".
    bool angled = false;
    std::string target;
};

std::optional<Include> includeOn(const std::string& line)
{
    // Spaces and tabs may come before '#', between '#' and include, and before the target, so `  #
    // include "model/A.h"` gives {false, "model/A.h"}. A line without a closing bracket or quote
    // gives nothing.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return std::nullopt;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"'))
        return std::nullopt;
    // The closer matches the opener: '>' for '<', and a second '"' for '"'.
    const std::size_t end = line.find(line[i] == '<' ? '>' : '"', i + 1);
    if (end == std::string::npos)
        return std::nullopt;
    return Include{line[i] == '<', line.substr(i + 1, end - i - 1)};
}

// One line for every include that runs up, sideways or into Qt from the core.
std::vector<std::string> layeringFaults(const fs::path& root, const std::map<std::string, int>& floors)
{
    // Without a platform row every listed folder counts as Qt-side, since every floor is at least
    // 0; the tests require the row.
    const int platformFloor = floors.count("platform") ? floors.at("platform") : 0;
    // A file is Qt-side if it lies in a qt half or its folder's floor is at or above the platform
    // floor.
    const auto isQtSide = [&](const Place& p) { return p.qtHalf || (floors.count(p.folder) && floors.at(p.folder) >= platformFloor); };

    std::vector<std::string> faults;
    const fs::path src = root / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string name = fs::relative(entry.path(), src).generic_string();
        const Place from = placeOf(name);
        // A file in an unlisted folder is reported once, and its includes are not checked.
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
            // Angled includes are checked only for Qt headers reached from the core; other system
            // and library headers pass.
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
            // A qt half is closed to the core even inside the same folder, so this check comes
            // before the same-folder pass.
            if (to.qtHalf && !isQtSide(from)) {
                faults.push_back(where + ": a Qt half from the core");
                continue;
            }
            if (to.folder == from.folder)
                continue;
            // Including a lower floor is the allowed direction, and equal floors in different
            // folders count as sideways. Example: a floor-3 file including a floor-5 header gives
            // "up from floor 3 to 5".
            const int a = floors.at(from.folder), b = floors.at(to.folder);
            if (b > a)
                faults.push_back(where + ": up from floor " + std::to_string(a) + " to " + std::to_string(b));
            else if (b == a)
                faults.push_back(where + ": sideways on floor " + std::to_string(a));
        }
    }
    return faults;
}

// Shaped as <cctype>'s tests, for allOf.
int isWordChar(int c) { return isalnum(c) || c == '_' ? 1 : 0; }

// Classes and structs a header gives a body at namespace level: "class Name {", "struct Name final : Base {".
std::set<std::string> classesDeclaredIn(const fs::path& header)
{
    std::set<std::string> classes;
    std::ifstream in(header);
    for (std::string line; std::getline(in, line);) {
        // Only declarations that start in column 0 count, so nested and indented classes are
        // skipped.
        if (line.rfind("class ", 0) != 0 && line.rfind("struct ", 0) != 0)
            continue;
        std::istringstream row(line);
        std::string keyword, name, next;
        row >> keyword >> name >> next;
        // final is skipped so the check sees the token after it, as in "struct Other final : Shelf
        // {};".
        if (next == "final")
            row >> next;
        // A name with punctuation fails: "class Foo;" reads the name "Foo;" and is dropped, so
        // forward declarations do not count. A class whose brace is on the next line has an empty
        // next token and still counts.
        if (allOf(name, isWordChar) && (next.empty() || next[0] == ':' || next[0] == '{'))
            classes.insert(name);
    }
    return classes;
}

// The class of a member defined on this line, as in "PageItem* DocumentModel::createItem(";
// definitions start in column 0, calls and initialisers do not or follow an '='.
std::string classDefinedOn(const std::string& line)
{
    const std::size_t paren = line.find('(');
    // Indented lines, lines without '(' and lines with '=' before the '(' are refused. This drops
    // calls inside bodies and initialisations.
    if (line.empty() || !isWordChar(static_cast<unsigned char>(line[0])) || paren == std::string::npos ||
        line.find('=') < paren)
        return {};
    // Walks back from '(' over spaces and the member name, then an optional '~', then requires
    // "::" and takes the word before it. "PageItem* DocumentModel::createItem(" gives
    // DocumentModel, and "a::B::c(" gives B.
    std::size_t i = line.find_last_not_of(" \t", paren - 1) + 1;
    while (i > 0 && isWordChar(static_cast<unsigned char>(line[i - 1])))
        --i; // the member
    if (i > 0 && line[i - 1] == '~')
        --i;
    if (i < 2 || line.compare(i - 2, 2, "::") != 0)
        return {};
    const std::size_t end = i - 2;
    std::size_t start = end;
    while (start > 0 && isWordChar(static_cast<unsigned char>(line[start - 1])))
        --start;
    return line.substr(start, end - start);
}

// One line for every source that defines what a header of another folder
// declares: a source named as the header, or a member of a class it declares.
std::vector<std::string> definitionFaults(const fs::path& root)
{
    std::vector<std::string> faults;
    const fs::path src = root / "src";
    // Each header's declared classes are read once and shared by every source that includes it.
    std::map<std::string, std::set<std::string>> classesOf; // by header below src/
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        const fs::path source = fs::relative(entry.path(), src);
        std::vector<fs::path> elsewhere; // headers of other folders it includes
        std::vector<std::pair<int, std::string>> defined; // line, class
        std::ifstream in(entry.path());
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            if (const std::optional<Include> include = includeOn(line)) {
                const fs::path header(include->target);
                // Only quoted includes with a folder part are kept, and only if that folder
                // differs from the source's and the file exists below src/.
                if (!include->angled && header.has_parent_path() && header.parent_path() != source.parent_path() &&
                    fs::exists(src / header))
                    elsewhere.push_back(header);
            } else if (std::string cls = classDefinedOn(line); !cls.empty()) {
                defined.emplace_back(lineNo, cls);
            }
        }
        const std::string from = "src/" + source.generic_string();
        for (const fs::path& header : elsewhere) {
            const std::string to = "src/" + header.generic_string();
            // A source with the header's file name in another folder is reported once for that
            // header, and its definitions are not checked against that header.
            if (header.stem() == source.stem()) {
                faults.push_back(from + " defines " + to + " outside that header's folder");
                continue;
            }
            auto cached = classesOf.find(header.generic_string());
            if (cached == classesOf.end())
                cached = classesOf.emplace(header.generic_string(), classesDeclaredIn(src / header)).first;
            // Each defined member whose class the header declares is a fault, reported with its
            // defining line.
            for (const auto& [at, cls] : defined)
                if (cached->second.count(cls))
                    faults.push_back(from + ":" + std::to_string(at) + " defines a member of " + cls +
                                     ", declared in " + to);
        }
    }
    // Sorted so the small-tree test can compare an exact list.
    std::sort(faults.begin(), faults.end());
    return faults;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    // Each fault goes on its own line of the failure message, indented two spaces.
    for (const std::string& l : lines)
        out << "  " << l << "\n";
    return out.str();
}

} // namespace

TEST(Layering, EveryIncludeRunsDownAndTheCoreHasNoQt)
{
    const fs::path root = sourceRoot();
    const auto floors = floorsFromReadme(root / "README.md");
    // Fewer than ten floors means the section was missing or misread, and the include check would
    // prove nothing.
    ASSERT_GE(floors.size(), 10u) << "the README's Layout section lists no floors";
    ASSERT_TRUE(floors.count("platform") && floors.count("app"));

    const std::vector<std::string> faults = layeringFaults(root, floors);
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the floors:\n" << joined(faults);
}

TEST(Layering, WhatAHeaderDeclaresIsDefinedInItsFolder)
{
    const std::vector<std::string> faults = definitionFaults(sourceRoot());
    EXPECT_TRUE(faults.empty()) << faults.size() << " sources define another folder's header:\n" << joined(faults);
}

// A small tree: the check names both files, and spares a source that only shares a name.
TEST(Layering, DefinitionsAwayFromTheirHeaderAreFound)
{
    // The process id keeps parallel runs from sharing one tree.
    const fs::path root = fs::temp_directory_path() / ("zentrova-layering-" + std::to_string(getpid()));
    const auto write = [&](const std::string& name, const std::string& text) {
        fs::create_directories((root / "src" / name).parent_path());
        std::ofstream(root / "src" / name) << text;
    };
    // Factory.h declares Shelf in model, and model/Shelf.cpp defines Shelf::stock in the header's
    // own folder, so it passes.
    write("model/Factory.h", "class Shelf {\npublic:\n    void stock();\n};\nint make();\n");
    write("model/Shelf.cpp", "#include \"model/Factory.h\"\n\nvoid Shelf::stock() {}\n");
    // document/Factory.cpp has the header's file name in another folder, which gives the first
    // fault.
    write("document/Factory.cpp", "#include \"model/Factory.h\"\n\nint make() { return 1; }\n");
    write("document/Store.cpp", "#include \"model/Factory.h\"\n\nvoid Shelf::stock()\n{\n    Shelf::stock();\n}\n");
    // output/Factory.cpp only shares the name Factory. It includes document/Other.h and defines no
    // member of Other, so it gives no fault.
    write("output/Factory.cpp", "#include \"document/Other.h\"\n\nint make() { return 2; }\n");
    write("document/Other.h", "struct Other final : Shelf {};\n");

    const std::vector<std::string> faults = definitionFaults(root);
    fs::remove_all(root);
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "src/document/Factory.cpp defines src/model/Factory.h outside that header's folder",
                          "src/document/Store.cpp:3 defines a member of Shelf, declared in src/model/Factory.h",
                      }))
        << joined(faults);
}
