#pragma once

#include <QImage>

#include <optional>
#include <string>

#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "output/DibFile.h"
#include "output/ExportFormat.h"
#include "output/PageExport.h"

class QWidget;

namespace zentrova {

inline constexpr const char* kPageTooLarge =
    ZT_NOOP("PageExporter", "The page is too large or too small to be drawn as a picture.");

// Writes the first page of a document as a picture (all pages for PDF), in
// the export context at the page's real size; the screen zoom plays no part.
// Files are written beside their target and renamed over it only when
// complete, so a failure leaves whatever was there before.
class PageExporter {
public:
    // dpi: the resolution of bitmaps and the metafile's reference device.
    explicit PageExporter(double dpi = screenDpi(), QWidget* dialogParent = nullptr);

    // File > Export: asks for a file and a format. A typed extension of an
    // offered format decides it; a name without one gets the chosen filter's
    // format and extension. A failure is told. A saved document's name is
    // offered, beside it, with the chosen format's extension.
    virtual void exportWithDialog(DocumentModel& model, const QString& documentPath = QString());
    virtual ~PageExporter() = default;
    virtual bool writeBitmapFile(DocumentModel& model, const std::string& path, std::string& error);
    virtual bool writeEnhancedMetafile(DocumentModel& model, const std::string& path, std::string& error);
    virtual bool writeDibFile(const std::string& path, const Dib& dib, std::string& error);
    virtual std::optional<Dib> bitmapToDib(const QImage& bitmap, std::uint32_t compression);
    virtual std::optional<std::string> renderEnhancedMetafile(DocumentModel& model);

    // Edit > Copy Image: the first page on the document's clipboard as an
    // enhanced metafile and as PNG, and the whole document as an object SVG
    // that carries it, for programs that read no metafile.
    bool copyImageToClipboard(DocumentModel& model);

    // Any format; the headless export and the dialog end here.
    bool exportToFile(DocumentModel& model, const std::string& path, ExportFormat format, std::string& error);

    // A page (the first by default) drawn onto an image of its size at our resolution.
    // Without an index, one is made for the page.
    QImage renderPageImage(DocumentModel& model, int page = 0, const PageIndex* index = nullptr);
    std::optional<std::string> renderPng(DocumentModel& model, int page = 0, const PageIndex* index = nullptr);
    std::optional<std::string> renderSvg(DocumentModel& model, int page = 0, const PageIndex* index = nullptr);
    // One page's file bytes, as renderPng and renderSvg make them.
    using PageRenderer = std::optional<std::string> (PageExporter::*)(DocumentModel&, int, const PageIndex*);
    // One file per page, "name-1.png" and on; the name as given for one page.
    bool writePageSeries(DocumentModel& model, const std::string& path, PageRenderer render, std::string& error);
    void setDpi(double dpi) { dpi_ = dpi; }
    // Asks for the resolution of bitmap pages; false when the user cancels.
    bool askResolution();
    // Every page, as printed.
    std::optional<std::string> renderPdf(DocumentModel& model, std::string& error);

    double dpi() const { return dpi_; }
    // The screen's logical resolution, 96 without a screen.
    static double screenDpi();

private:
    double dpi_;
    QWidget* parent_;
};

} // namespace zentrova
