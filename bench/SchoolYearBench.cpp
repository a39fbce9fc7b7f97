// Documents of word search sheets as the batch command makes them (a puzzle,
// its heading and word list on a page, the solutions four to a page), from 1
// to 1,000 puzzles: the first page as BMP, PNG and PDF should cost the same
// whatever the document's size; a whole document to PDF should grow linearly
// (under 20 s for 1,000); opening one to its first painted page under 0.5 s
// and a repaint while scrolling under 16 ms; a blank PNG page costs its
// pixels and their encoding.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

#include "app/MeasuredTextCache.h"
#include "app/ViewRenderer.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "output/qt/PageExporter.h"
#include "output/qt/PagePrinter.h"
#include "support/SheetWords.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;
using zentrova::bench::fruitAndVegetables;

namespace {

constexpr double kDpi = 96.0;

struct Sheets {
    explicit Sheets(int count)
    {
        WordSearchBatchOptions options;
        options.size = 20;
        options.count = count;
        buildWordSearchSheets(doc.model(), fruitAndVegetables(), options);
    }
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

// Built once for each size and kept: building is measured elsewhere.
Sheets& sheets(int count)
{
    static std::map<int, std::unique_ptr<Sheets>> made;
    std::unique_ptr<Sheets>& s = made[count];
    if (!s)
        s = std::make_unique<Sheets>(count);
    return *s;
}

void BM_FirstPageAsBmp(benchmark::State& state)
{
    DocumentModel& model = sheets(int(state.range(0))).doc.model();
    PageExporter exporter(kDpi);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.bitmapToDib(exporter.renderPageImage(model), 0));
}
BENCHMARK(BM_FirstPageAsBmp)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FirstPageAsPng(benchmark::State& state)
{
    DocumentModel& model = sheets(int(state.range(0))).doc.model();
    PageExporter exporter(kDpi);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.renderPng(model));
}
BENCHMARK(BM_FirstPageAsPng)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One page into a PDF, as the PDF export and printing draw each page.
void BM_FirstPageAsPdf(benchmark::State& state)
{
    DocumentModel& model = sheets(int(state.range(0))).doc.model();
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
        writer.setResolution(1200);
        QPainter painter(&writer);
        printPage(model, painter, writer.resolution(), 0);
        painter.end();
    }
}
BENCHMARK(BM_FirstPageAsPdf)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// What the batch command does after laying the puzzles out, for a PDF.
void BM_SheetsToPdf(benchmark::State& state)
{
    DocumentModel& model = sheets(int(state.range(0))).doc.model();
    PageExporter exporter(kDpi);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(exporter.renderPdf(model, error));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SheetsToPdf)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Complexity();

void BM_BlankPngPage(benchmark::State& state)
{
    DocumentModel model;
    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 1);
    PageExporter exporter(kDpi);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.renderPng(model));
}
BENCHMARK(BM_BlankPngPage)->Unit(benchmark::kMillisecond);

// The PNG series of a document of blank pages, each page written to its own
// file as the export does; the time is per page.
void BM_BlankPngSeries(benchmark::State& state)
{
    const int pages = int(state.range(0));
    DocumentModel model;
    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), pages);
    PageExporter exporter(kDpi);
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("page.png")).toStdString();
    for (auto _ : state) {
        std::string error;
        if (!exporter.writePageSeries(model, path, &PageExporter::renderPng, error))
            state.SkipWithError(error.c_str());
    }
    state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_BlankPngSeries)->Arg(20)->Unit(benchmark::kMillisecond);

// Opening a saved document and painting the window's first screenful, the
// text measurements unknown.
void BM_OpenToFirstPaintedPage(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("year.zvd")).toStdString();
    sheets(int(state.range(0))).doc.save(path);
    QImage window(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        SilentUi ui;
        MemoryClipboard clipboard;
        CZentrovaDoc doc(ui, clipboard);
        if (!doc.load(path))
            state.SkipWithError("load failed");
        MeasuredTextCache cache;
        QPainter painter(&window);
        paintDocumentView(doc.model(), painter, kDpi, QPoint(0, 0), window.rect(), cache);
    }
}
BENCHMARK(BM_OpenToFirstPaintedPage)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

// A repaint scrolled to the middle of the document, measurements kept.
void BM_RepaintWhileScrolling(benchmark::State& state)
{
    const int count = int(state.range(0));
    DocumentModel& model = sheets(count).doc.model();
    MeasuredTextCache cache;
    QImage window(1000, 800, QImage::Format_ARGB32_Premultiplied);
    const int pageHeight = int(297.0 / 25.4 * kDpi);
    int step = 0;
    for (auto _ : state) {
        // A few neighbouring positions, as a scroll passes over them.
        const QPoint scroll(0, (count / 2) * pageHeight + (step++ % 8) * 100);
        QPainter painter(&window);
        paintDocumentView(model, painter, kDpi, scroll, window.rect(), cache);
    }
}
BENCHMARK(BM_RepaintWhileScrolling)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
