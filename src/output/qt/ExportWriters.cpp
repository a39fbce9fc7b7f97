/*
 * Maps each picture row of the export table to the function that writes it, found by the row's key
 * string. All writers share one signature, and those that need no PageExporter ignore it. A
 * compile-time check walks kExportFormats and fails the build if any non-puzzle row lacks a
 * writer. That check is why exportWriterFor can dereference the lookup without testing for null.
 */
#include "output/qt/ExportWriters.h"

#include "foundation/AtomicFile.h"
#include "output/PictureSizeLimit.h"
#include "output/WebPage.h"
#include "output/qt/ObjectPictureWriter.h"
#include "output/qt/PageExporter.h"

namespace zentrova {

namespace {
bool bitmap(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error)
{
    return exporter.writeBitmapFile(model, path, error);
}

bool metafile(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error)
{
    return exporter.writeEnhancedMetafile(model, path, error);
}

bool pdf(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error)
{
    // A failed PDF that gave no reason gets the page-size message.
    const std::optional<std::string> bytes = exporter.renderPdf(model, error);
    if (!bytes) {
        if (error.empty())
            error = ztr("PageExporter", kPageTooLarge);
        return false;
    }
    return writeFileAtomically(path, *bytes, error);
}

bool pngPages(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error)
{
    // PNG pages are refused before any rendering when the page's pixel size is out of bounds, so
    // the specific reason reaches the user.
    if (std::optional<std::string> why = rasterSizeRefusal(pagePixelSize(model, exporter.dpi()))) {
        error = *why;
        return false;
    }
    return exporter.writePageSeries(model, path, &PageExporter::renderPng, error);
}

bool svgPages(PageExporter& exporter, DocumentModel& model, const std::string& path, std::string& error)
{
    // No raster limit is checked for SVG pages; renderSvg makes its own size test.
    return exporter.writePageSeries(model, path, &PageExporter::renderSvg, error);
}

bool objectSvg(PageExporter&, DocumentModel& model, const std::string& path, std::string& error)
{
    return writeObjectPicture(model, path, object_picture::Kind::Svg, error);
}

bool objectPng(PageExporter&, DocumentModel& model, const std::string& path, std::string& error)
{
    return writeObjectPicture(model, path, object_picture::Kind::Png, error);
}

bool webPage(PageExporter&, DocumentModel& model, const std::string& path, std::string& error)
{
    return writeWebPage(model, puzzlesToExport(model), path, error);
}

// Keys must equal the table's row keys exactly; findWriter returns the first match.
constexpr ExportWriter kExportWriters[] = {
    {"bmp", bitmap},
    {"emf", metafile},
    {"pdf", pdf},
    {"png", pngPages},
    {"svg", svgPages},
    {"html", webPage},
    {"object-svg", objectSvg},
    {"object-png", objectPng},
};

constexpr const ExportWriter* findWriter(std::string_view key)
{
    for (const ExportWriter& writer : kExportWriters)
        if (writer.key == key)
            return &writer;
    return nullptr;
}

consteval bool everyPictureFormatHasAWriter()
{
    for (const ExportFormatRow& row : kExportFormats)
        if (!row.puzzle && !findWriter(row.key))
            return false;
    return true;
}
static_assert(everyPictureFormatHasAWriter(), "a picture format of kExportFormats has no writer here");
} // namespace

// Only meaningful for picture rows. Puzzle rows have no writer, and exportToFile sends them
// elsewhere before calling this.
const ExportWriter& exportWriterFor(ExportFormat format) { return *findWriter(format->key); }

} // namespace zentrova
