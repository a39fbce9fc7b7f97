#include "app/HeadlessExport.h"

#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/BatchArguments.h"
#include "app/StderrUi.h"
#include "document/CZentrovaDoc.h"
#include "drawing/qt/FontMeasureContext.h"
#include "foundation/Translate.h"
#include "model/Clipboard.h"
#include "interchange/PuzzleFiles.h"
#include "interchange/PuzzleImport.h"
#include "output/WebPage.h"
#include "output/qt/PageExporter.h"
#include "platform/QtProfileStore.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {
// The n-th puzzle; none, told on stderr, when the document has fewer.
const PageItem* nthPuzzleOrSay(const DocumentModel& model, int n)
{
    const PageItem* puzzle = puzzleAt(model, n);
    if (!puzzle)
        sayError(withArgs(ztr("HeadlessExport", "the document has no puzzle %1 (crosswords and word searches count)."),
                          {std::to_string(n)}));
    return puzzle;
}

int writeNthPuzzleAs(const DocumentModel& model, const std::string& out, int n, PuzzleFormat format)
{
    const PageItem* puzzle = nthPuzzleOrSay(model, n);
    if (!puzzle)
        return 1;
    std::string error;
    if (!writePuzzleFile(puzzle, format, out, error)) {
        return failBatch(withArgs(ztr("HeadlessExport", "the puzzle could not be written to %1.\n%2"), {out, error}));
    }
    return 0;
}

// The n-th puzzle, or every one, as a web page; the exit status.
int writeWebPageOf(const DocumentModel& model, const std::string& out, std::optional<int> n)
{
    std::vector<const PageItem*> puzzles = everyPuzzle(model);
    if (n) {
        const PageItem* puzzle = nthPuzzleOrSay(model, *n);
        if (!puzzle)
            return 1;
        puzzles = {puzzle};
    }
    std::string error;
    if (!writeWebPage(model, puzzles, out, error)) {
        return failBatch(withArgs(ztr("HeadlessExport", "the web page could not be written to %1.\n%2"), {out, error}));
    }
    return 0;
}
} // namespace

int writeNthPuzzle(const DocumentModel& model, const std::string& out, int n)
{
    // A name no puzzle format claims is written as ipuz, the batch commands' puzzle file.
    return writeNthPuzzleAs(model, out, n, puzzleFormatForPath(out).value_or(PuzzleFormat::Ipuz));
}

int exportDocument(const std::string& out, const std::string& in, const char* programName,
                   const ExportOptions& options)
{
    const std::optional<ExportFormat> format = formatForPath(out);
    if (!format) {
        return failBatch(withArgs(
            ztr("HeadlessExport", "%1: the file's name must end in .bmp, .emf, .png, .svg, .pdf, .ipuz, .puz or .html"),
            {out}));
    }
    const std::optional<PuzzleFormat> puzzleFormat = (*format)->puzzle;
    if (puzzleFormat || *format == ExportFormat::WebPage) {
        // Puzzle files and web pages need no fonts, so no platform either.
        StderrUi ui;
        MemoryClipboard clipboard;
        CZentrovaDoc doc(ui, clipboard);
        if (!openAnyDocument(doc, in))
            return 1;
        if (puzzleFormat)
            return writeNthPuzzleAs(doc.model(), out, options.puzzle.value_or(1), *puzzleFormat);
        return writeWebPageOf(doc.model(), out, options.puzzle);
    }

    HeadlessPlatform platform(programName);
    // The command line may override the preference for this export only.
    if (options.solution)
        Preferences::instance().setShowSolution(*options.solution);

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    FontMeasureContext measure;
    doc.setTextMeasure(&measure);
    if (!openAnyDocument(doc, in))
        return 1;
    return writePages(doc.model(), out, *format, options.dpi);
}

HeadlessPlatform::HeadlessPlatform(const char* programName) : name(programName ? programName : "zentrova")
{
    // Fonts need a platform, not a window: without a display, draw offscreen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    argv[0] = name.data();
    argv[1] = nullptr;
    app = std::make_unique<QGuiApplication>(argc, argv);
    // Qt has switched the C library to the user's locale; documents are read with a '.'.
    std::setlocale(LC_NUMERIC, "C");
    // Puzzles draw their solution as the user's preference says, as in the window.
    Preferences::installStore(std::make_unique<QtProfileStore>());
}

HeadlessPlatform::~HeadlessPlatform() = default;

int writePages(DocumentModel& model, const std::string& out, ExportFormat format, int dpi)
{
    PageExporter exporter(format->pickedResolution ? double(dpi) : PageExporter::screenDpi());
    std::string error;
    if (!exporter.exportToFile(model, out, format, error)) {
        return failBatch(withArgs(ztr("HeadlessExport", "the picture could not be written to %1.\n%2"), {out, error}));
    }
    return 0;
}

} // namespace zentrova
