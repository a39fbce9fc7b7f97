#pragma once

#include <string>
#include <string_view>

#include "output/ExportFormat.h"

namespace zentrova {

class DocumentModel;
class PageExporter;

// How the Qt half writes a picture format of the export table, found by the row's key.
struct ExportWriter {
    std::string_view key;
    bool (*write)(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error);
};

// The writer of a picture format's row (the build checks each has one); the
// core writes puzzle files, which have none.
const ExportWriter& exportWriterFor(ExportFormat format);

} // namespace zentrova
