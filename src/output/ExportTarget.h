#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output/PageExport.h"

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
// the name with that filter's extension added.
ExportTarget resolveExportTarget(const std::string& typed, ExportFormat chosen);

// The extension of a filter, as its label shows it ("pdf" for "PDF Files (*.pdf)").
std::string filterExtension(std::string_view label);

} // namespace zentrova
