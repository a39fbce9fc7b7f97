#include "output/ExportTarget.h"

namespace zentrova {

ExportTarget resolveExportTarget(const std::string& typed, ExportFormat chosen)
{
    if (const std::optional<ExportFormat> named = formatForPath(typed))
        return {typed, *named};
    std::string path = typed;
    // "sheet." is "sheet" with a dot too many, not a name with an empty extension.
    while (!path.empty() && path.back() == '.' && path.find_last_not_of('.') != std::string::npos)
        path.pop_back();
    if (chosen->extension.empty())
        return {path, chosen};
    return {path + "." + std::string(chosen->extension), chosen};
}

} // namespace zentrova
