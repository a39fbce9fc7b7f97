#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zentrova {

// A switch of the headless commands. Switches may stand anywhere on the line,
// before, between or after the command's file names; "--" ends them.
struct HeadlessSwitch {
    const char* name;
    bool takesValue;
};

// Every switch the headless commands know. Add a line for a new one.
inline const std::vector<HeadlessSwitch>& headlessSwitches()
{
    static const std::vector<HeadlessSwitch> switches = {
        {"--dpi", true},
        {"--puzzle", true},
        {"--solution", false},
        {"--no-solution", false},
        {"--words", true},
        {"--seed", true},
        {"--time-limit", true},
        {"--min-score", true},
        {"--exclude", true},
        {"--clues", false},
    };
    return switches;
}

// The command words ("--convert", "--export", "--help", ...).
inline const std::vector<std::string>& headlessCommandWords()
{
    static const std::vector<std::string> words = {"--convert", "--export", "--export-object", "--thumbnail",
                                                    "--fill", "--help", "-h"};
    return words;
}

struct HeadlessLine {
    std::string command; // empty: not a headless command line
    std::vector<std::string> operands;
    std::map<std::string, std::string> values; // switch -> value; flags map to ""
    std::string error;                         // an unknown switch or a missing value
};

HeadlessLine parseHeadlessLine(const std::vector<std::string>& args);

// A switch's value as a whole number within [lo, hi]; `fallback` when the
// switch is absent, nothing when its value is not such a number.
std::optional<int> intSwitch(const HeadlessLine& line, const std::string& name, int fallback, int lo, int hi);

} // namespace zentrova
