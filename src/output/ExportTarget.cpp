#include "output/ExportTarget.h"

namespace zentrova {

std::string filterExtension(std::string_view label)
{
    const std::size_t star = label.find("*.");
    if (star == std::string_view::npos)
        return {};
    const std::size_t begin = star + 2;
    std::size_t end = begin;
    while (end < label.size() && label[end] != ')' && label[end] != ' ' && label[end] != ';')
        ++end;
    return std::string(label.substr(begin, end - begin));
}

ExportTarget resolveExportTarget(const std::string& typed, ExportFormat chosen)
{
    if (const std::optional<ExportFormat> named = formatForPath(typed))
        return {typed, *named};
    std::string ext;
    for (const ExportFilter& f : kExportFilters)
        if (f.format == chosen) {
            ext = filterExtension(f.label);
            break;
        }
    std::string path = typed;
    // "sheet." is "sheet" with a dot too many, not a name with an empty extension.
    while (!path.empty() && path.back() == '.' && path.find_last_not_of('.') != std::string::npos)
        path.pop_back();
    if (ext.empty())
        return {path, chosen};
    return {path + "." + ext, chosen};
}

} // namespace zentrova
