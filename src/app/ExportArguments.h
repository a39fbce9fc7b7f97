#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentrova {

// What follows "--export": OUT and IN, and optionally whether puzzles show
// their solution ("--solution" / "--no-solution", anywhere among them; the
// last one counts). Without either, the user's preference decides, as in
// the window.
struct ExportArguments {
    std::string out;
    std::string in;
    std::optional<bool> solution;
};

// Nothing when the arguments do not name exactly one OUT and one IN.
std::optional<ExportArguments> parseExportArguments(const std::vector<std::string>& args);

} // namespace zentrova
