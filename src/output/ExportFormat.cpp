/*
 * Maps a dialog filter position, or a file name's extension, to a row of the export format table.
 */
#include "output/ExportFormat.h"

#include <iterator>
#include <string>

#include "foundation/FileExtension.h"

namespace zentrova {

ExportFormat formatOfFilter(std::ptrdiff_t position)
{
    return position >= 0 && position < std::ssize(kExportFormats) ? kExportFormats[position] : kExportFormats[0];
}

std::optional<ExportFormat> formatForPath(std::string_view path)
{
    const std::string ext = lowerCaseExtension(path);
    // Rows with a notPickedByExtension reason are skipped, so .svg and .png only ever mean the
    // page picture rows.
    for (const ExportFormatRow& row : kExportFormats)
        if (ext == row.extension && row.notPickedByExtension.empty())
            return row;
    return std::nullopt;
}

} // namespace zentrova
