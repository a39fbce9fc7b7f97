/*
 * Drives the Export command and the page renderers behind it. exportWithDialog asks for a name and
 * format in Qt's own dialog, which carries an answers checkbox. It resolves the final path,
 * confirms replacing a different existing file and asks for a resolution where needed, then calls
 * exportToFile. Puzzle formats go to writePuzzleFile; picture formats go to the writer table,
 * which calls back into the renderers here. PDF goes through QPrinter into a temporary file, which
 * is read back and accepted only if it ends with the PDF end marker.
 */
#include "output/qt/PageExporter.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStringList>
#include <QTemporaryFile>

#include <algorithm>
#include <string_view>

#include "foundation/qt/QtText.h"
#include "interchange/PuzzleFiles.h"
#include "model/Clipboard.h"
#include "foundation/AtomicFile.h"
#include "dialogs/Ui.h"
#include "output/qt/BitmapFile.h"
#include "output/qt/DrawnPicture.h"
#include "output/qt/ExportWriters.h"
#include "drawing/qt/EmfContext.h"
#include "output/qt/ObjectPictureWriter.h"
#include "output/qt/PagePrinter.h"
#include "model/PageIndex.h"
#include "output/qt/RasterPicture.h"
#include "output/qt/RemovedOnInterrupt.h"
#include "output/ExportTarget.h"
#include "output/PictureSizeLimit.h"
#include "dialogs/qt/QtMake.h"
#include "foundation/qt/QtText.h"
#include "settings/SolutionShown.h"

namespace zentrova {

namespace {
// Later pages are shifted up so their top edge is the picture's.
QPointF pageOrigin(DocumentModel& model, int page, double dpi)
{
    // Converts the band's top from units of 254 per inch to pixels: a band 2970 units down shifts
    // the drawing about 1754 pixels at 150 dpi.
    const DeviceRect band = pageBand(model, ExportContext, page);
    return QPointF(0.0, band.top * dpi / 254.0);
}

void drawIndexedPage(DocumentModel& model, DrawingContext& dc, int page, const PageIndex* index)
{
    if (index)
        drawPage(model, dc, ExportContext, page, *index);
    else
        drawPage(model, dc, ExportContext, page);
}

// "%%EOF" closes every complete PDF, perhaps followed by a line end.
bool endsWithPdfEndMarker(std::string_view pdf)
{
    // Trailing spaces, CR and LF are skipped, so "%%EOF\r\n" counts as ended.
    while (!pdf.empty() && (pdf.back() == '\n' || pdf.back() == '\r' || pdf.back() == ' '))
        pdf.remove_suffix(1);
    return pdf.ends_with("%%EOF");
}

// The screen serves as the metafile's reference device, as it does for bitmaps.
DeviceSize referencePixels()
{
    // Without a GUI application or a primary screen, a 1920 x 1080 reference is used.
    if (qGuiApp)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return {screen->geometry().width(), screen->geometry().height()};
    return {1920, 1080};
}
} // namespace

PageExporter::PageExporter(double dpi, QWidget* dialogParent) : dpi_(dpi), parent_(dialogParent) {}

double PageExporter::screenDpi()
{
    // Falls back to 96 dots per inch when no screen can be asked.
    if (qGuiApp)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    return 96.0;
}

void PageExporter::exportWithDialog(DocumentModel& model, const QString& documentPath)
{
    QStringList filters;
    // Filters are added in table order, so a filter's place in the list is its table row.
    for (const ExportFormatRow& row : kExportFormats)
        filters << qtr("ExportFormat", std::string(row.label).c_str());
    QFileDialog dialog(parent_, qtr("PageExporter", "Export"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A filter is known by its place in the dialog's list (as the dialog holds it), which is the table's order:
    // the row, and its key, never the label, which a translation changes.
    const auto formatOf = [&dialog](const QString& filter) {
        // indexOf finds the filter's text in the dialog's own list, and that index maps back to a
        // table row.
        return formatOfFilter(dialog.nameFilters().indexOf(filter));
    };
    if (!documentPath.isEmpty()) {
        const QFileInfo document(documentPath);
        dialog.setDirectory(document.absolutePath());
        const QString base = document.completeBaseName();
        const auto suggest = [&dialog, formatOf, base](const QString& filter) {
            // The suggested name is the document's base name plus the chosen format's extension.
            const std::string_view extension = formatOf(filter)->extension;
            dialog.selectFile(base + QLatin1Char('.') +
                              QString::fromUtf8(extension.data(), qsizetype(extension.size())));
        };
        // The first filter is selected at the start, so the first suggestion uses its extension.
        suggest(dialog.nameFilters().first());
        // The suggestion follows the chosen type; a name the user typed stays.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, base, suggest](const QString& filter) {
                             const QStringList current = dialog.selectedFiles();
                             // Renames only when nothing is selected or the base name is still the
                             // document's. So "quiz.pdf" becomes "quiz.png" on switching filter,
                             // while a name the user typed stays.
                             if (current.isEmpty() || QFileInfo(current.first()).completeBaseName() == base)
                                 suggest(filter);
                         });
    }
    // Pupils' copies and the key come from the same document; the box needs Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* answers = makeChild<QCheckBox>(qtr("PageExporter", "Include &answers"), &dialog);
    answers->setObjectName(QStringLiteral("includeAnswers"));
    // Starts from the current preference for showing solutions.
    answers->setChecked(Preferences::instance().showSolution());
    // If the layout is not a grid, the box is never shown and its preference value is used as it
    // stands.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(answers, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // Built from the checkbox and held until this function returns, so it spans the whole export
    // below.
    const SolutionShown solution(answers->isChecked());
    const QString typed = dialog.selectedFiles().first();
    const ExportFormat chosen = formatOf(dialog.selectedNameFilter());
    // resolveExportTarget gives the final path and format, possibly adding an extension. Names go
    // through the file-system encoding both ways.
    const ExportTarget target = resolveExportTarget(QFile::encodeName(typed).toStdString(), chosen);
    const QString path = QFile::decodeName(QByteArray::fromStdString(target.path));
    // The dialog asked about replacing the name as typed; an added extension
    // may name another file that exists.
    if (path != typed && QFileInfo::exists(path) &&
        model.ui().messageBox(
            withArgs(ztr("PageExporter", "%1 already exists.\nDo you want to replace it?"), {path.toStdString()}),
            MessageIcon::Warning, MessageButtons::YesNo) != MessageChoice::Yes)
        return;
    // Formats with a picked resolution ask for it first; cancelling abandons the export.
    if (target.format->pickedResolution && !askResolution())
        return;
    std::string error;
    // Any failure shows the path together with the writer's reason.
    if (!exportToFile(model, target.path, target.format, error))
        model.ui().messageBox(
            withArgs(ztr("PageExporter", "The file could not be written to %1.\n%2"), {path.toStdString(), error}),
            MessageIcon::Warning, MessageButtons::Ok);
}

bool PageExporter::exportToFile(DocumentModel& model, const std::string& path, ExportFormat format,
                                std::string& error)
{
    // Puzzle rows write the chosen puzzle's file; every other row goes to its table writer, which
    // receives this exporter.
    if (format->puzzle)
        return writePuzzleFile(chosenPuzzle(model), *format->puzzle, path, error);
    return exportWriterFor(format).write(*this, model, path, error);
}

bool PageExporter::writeBitmapFile(DocumentModel& model, const std::string& path, std::string& error)
{
    // Refused before rendering so the size reason reaches the user; a bitmap that still fails
    // after that gets the generic message.
    if (std::optional<std::string> why = rasterSizeRefusal(pagePixelSize(model, dpi_))) {
        error = *why;
        return false;
    }
    // Renders page 0 with no index.
    const std::optional<Dib> dib = bitmapToDib(renderPageImage(model), 0);
    if (!dib) {
        error = ztr("PageExporter", kPageTooLarge);
        return false;
    }
    return writeDibFile(path, *dib, error);
}

bool PageExporter::writeEnhancedMetafile(DocumentModel& model, const std::string& path, std::string& error)
{
    const std::optional<std::string> bytes = renderEnhancedMetafile(model);
    if (!bytes) {
        error = ztr("PageExporter", "The metafile could not be made.");
        return false;
    }
    return writeFileAtomically(path, *bytes, error);
}

bool PageExporter::writeDibFile(const std::string& path, const Dib& dib, std::string& error)
{
    return writeFileAtomically(path, bitmapFileBytes(dib), error);
}

std::optional<Dib> PageExporter::bitmapToDib(const QImage& bitmap, std::uint32_t compression)
{
    return zentrova::bitmapToDib(bitmap, compression);
}

std::optional<std::string> PageExporter::renderEnhancedMetafile(DocumentModel& model)
{
    // Only page 0 goes into the metafile, drawn against the screen's pixel size as the reference.
    EmfContext dc(pageHundredthsMm(model), referencePixels(), dpi_);
    drawPage(model, dc, ExportContext, 0);
    return dc.finish();
}

bool PageExporter::copyImageToClipboard(DocumentModel& model)
{
    // The EMF must succeed. PNG and SVG are added only when they render, and the SVG's error text
    // is discarded.
    const std::optional<std::string> emf = renderEnhancedMetafile(model);
    if (!emf)
        return false;
    std::map<std::string, std::string> formats{{"image/emf", *emf}};
    if (std::optional<std::string> png = renderPng(model))
        formats.emplace("image/png", std::move(*png));
    // The SVG is the object picture: pasted elsewhere, it still opens as the document.
    std::string ignored;
    if (std::optional<std::string> svg = renderObjectSvg(model, ignored))
        formats.emplace("image/svg+xml", std::move(*svg));
    model.clipboard().put(formats);
    return true;
}

QImage PageExporter::renderPageImage(DocumentModel& model, int page, const PageIndex* index)
{
    // A refused size gives a null image, which pngBytes and bitmapToDib receive.
    const DeviceSize size = pagePixelSize(model, dpi_);
    if (rasterSizeRefusal(size))
        return {};
    return drawnImage(size, dpi_, pageOrigin(model, page, dpi_),
                      [&](DrawingContext& dc) { drawIndexedPage(model, dc, page, index); });
}

std::optional<std::string> PageExporter::renderPng(DocumentModel& model, int page, const PageIndex* index)
{
    return pngBytes(renderPageImage(model, page, index));
}

std::optional<std::string> PageExporter::renderSvg(DocumentModel& model, int page, const PageIndex* index)
{
    // The picture's size in tenths of a millimetre is exact at 254 dots per
    // inch; inside it, draw at our resolution so lines one pixel wide look
    // as they do in the bitmap.
    const DeviceSize hundredths = pageHundredthsMm(model);
    const DeviceSize pixels = pagePixelSize(model, dpi_);
    // Needs at least 10 hundredths each way: at 254 dpi, 10 gives a 1-unit frame, while 9 would
    // truncate to 0.
    if (!usableVectorSize(pixels) || hundredths.width < 10 || hundredths.height < 10)
        return std::nullopt;
    return drawnSvg(hundredths, 254, dpi_, pageOrigin(model, page, dpi_), {},
                    [&](DrawingContext& dc) { drawIndexedPage(model, dc, page, index); });
}

std::optional<std::string> PageExporter::renderPdf(DocumentModel& model, std::string& error)
{
    // The printer writes only to a named file; it goes to a private one first.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/zentrova-XXXXXX.pdf"));
    // Opened once so the unique name exists, then closed so QPrinter can write to it by name;
    // QTemporaryFile removes it when it goes out of scope.
    if (!file.open()) {
        error = file.errorString().toStdString();
        return std::nullopt;
    }
    file.close();
    const RemovedOnInterrupt removed(QFile::encodeName(file.fileName()).toStdString());

    const LengthPoint page = model.pageLayout().getPageSize();
    const QSizeF mm(page.x.millimetres, page.y.millimetres);
    // The negated test also rejects a NaN size.
    if (!(mm.width() > 0 && mm.height() > 0)) {
        error = ztr("PageExporter", kPageTooLarge);
        return std::nullopt;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    printer.setFullPage(true);
    // A landscape page is given to QPageSize in portrait orientation with a Landscape layout: 297
    // x 210 mm becomes a 210 x 297 size turned sideways.
    const bool landscape = mm.width() > mm.height();
    printer.setPageLayout(QPageLayout(QPageSize(landscape ? mm.transposed() : mm, QPageSize::Millimeter, QString(),
                                                QPageSize::ExactMatch),
                                      landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                                      QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = ztr("PageExporter", "The PDF file could not be started.");
        return std::nullopt;
    }
    // A layout that reports zero pages still gives a one-page PDF.
    const int pages = std::max(1, model.pageLayout().getPageCount());
    // One PageIndex is built once and shared by every page.
    const PageIndex index(model);
    for (int n = 0; n < pages; ++n) {
        if (n > 0)
            printer.newPage();
        // Pages are drawn at the printer's resolution, not dpi_, so the PDF does not depend on the
        // picture resolution.
        printPage(model, painter, printer.resolution(), n, index);
    }
    // The PDF writer reports no failed write (a full disk, a size limit):
    // only a file that reached its end marker is a PDF.
    const bool ended = painter.end() && printer.printerState() != QPrinter::Error;
    // The file is read back even after a failed end, so the two checks below can be made on the
    // same bytes.
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        error = written.errorString().toStdString();
        return std::nullopt;
    }
    std::string bytes = byteString(written.readAll());
    // Both the painter and printer state and the end marker in the bytes read back must show a
    // finished file.
    if (!ended || !endsWithPdfEndMarker(bytes)) {
        error = withArgs(ztr("PageExporter", "The PDF file could not be written completely; the disk or the temporary "
                                             "folder (%1) may be full."),
                         {QDir::tempPath().toStdString()});
        return std::nullopt;
    }
    return bytes;
}

} // namespace zentrova
