// Drawing and exporting what hand-made files can ask for: a pasted word list
// of 300,000 characters in one wide text box (drawing should stay near linear
// in its length), a column of two billion pages on screen and in a PDF page,
// and a 5 m page asked for as PNG (refused at once, not drawn).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "app/MeasuredTextCache.h"
#include "app/ViewRenderer.h"
#include "drawing/TextPainter.h"
#include "model/DocumentModel.h"
#include "output/qt/PageExporter.h"
#include "drawing/qt/QPainterContext.h"
#include "support/HostileFiles.h"

using namespace zentrova;
namespace hostile = zentrova::test::hostile;

namespace {

// A box 990 mm wide at zoom 1, the text in Arial 3.5 mm.
void BM_WrapLongTextInWideBox(benchmark::State& state)
{
    const std::string text = hostile::wordList(std::size_t(state.range(0)));
    QImage image(200, 200, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        QPainterContext dc(painter, 96.0);
        FontSpec font;
        font.lfHeight = -35;
        dc.selectFont(font);
        TextPainter().drawTextBlock(dc, text, {0, 0, 9900, -2950}, DT_WORDBREAK | DT_NOPREFIX);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WrapLongTextInWideBox)->Arg(30000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_RepaintTwoBillionPages(benchmark::State& state)
{
    DocumentModel model;
    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2'000'000'000);
    MeasuredTextCache cache;
    QImage window(1000, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&window);
        paintDocumentView(model, painter, 96.0, QPoint(0, 5000), window.rect(), cache);
    }
}
BENCHMARK(BM_RepaintTwoBillionPages)->Unit(benchmark::kMillisecond);

void BM_ExportPageOfTwoBillionAsSvg(benchmark::State& state)
{
    DocumentModel model;
    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2'000'000'000);
    PageExporter exporter(96.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(exporter.renderSvg(model));
}
BENCHMARK(BM_ExportPageOfTwoBillionAsSvg)->Unit(benchmark::kMillisecond);

void BM_RefuseFiveMetrePng(benchmark::State& state)
{
    DocumentModel model;
    model.pageLayout().setLayout("Custom", LengthPoint(5000.0f, 5000.0f, Millimetres), 1);
    PageExporter exporter(96.0);
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(exporter.exportToFile(model, "/nonexistent/big.png", ExportFormat::Png, error));
    }
}
BENCHMARK(BM_RefuseFiveMetrePng)->Unit(benchmark::kMicrosecond);

} // namespace
