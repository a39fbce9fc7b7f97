#pragma once

#include <string>

#include "output/ExportFormat.h"

namespace zentrova {

// The file and format an export writes, from the name the user typed and the
// filter chosen in the dialog.
struct ExportTarget {
    std::string path;
    ExportFormat format;
    friend bool operator==(const ExportTarget&, const ExportTarget&) = default;
};

// A typed extension that names one of the offered formats decides the format
// and the name is kept; otherwise the chosen filter's format is written under
// the name with that format's extension added.
ExportTarget resolveExportTarget(const std::string& typed, ExportFormat chosen);

} // namespace zentrova
