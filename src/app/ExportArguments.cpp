#include "app/ExportArguments.h"

namespace zentrova {

std::optional<ExportArguments> parseExportArguments(const std::vector<std::string>& args)
{
    ExportArguments parsed;
    std::vector<std::string> files;
    bool onlyFiles = false; // after "--", names that start with '-'
    for (const std::string& a : args) {
        if (!onlyFiles && a == "--solution")
            parsed.solution = true;
        else if (!onlyFiles && a == "--no-solution")
            parsed.solution = false;
        else if (!onlyFiles && a == "--")
            onlyFiles = true;
        else
            files.push_back(a);
    }
    if (files.size() != 2 || files[0].empty() || files[1].empty())
        return std::nullopt;
    parsed.out = files[0];
    parsed.in = files[1];
    return parsed;
}

} // namespace zentrova
