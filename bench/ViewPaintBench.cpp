// Repainting the visible window (1000 x 800 pixels at zoom 1) over a ten-page
// document holding 30 word searches of 20 x 20 and 30 crosswords of 15 x 15;
// a repaint should stay under 16 ms wherever the window is scrolled.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>


#include "app/MeasuredTextCache.h"
#include "app/ViewRenderer.h"
#include "crossword/XWord.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "model/PageItem.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {

constexpr int kPages = 10;
constexpr float kPageHeight = 297.0f;
constexpr double kDpi = 96.0;

class Document {
public:
    Document()
    {
        DocumentModel& m = doc.model();
        m.pageLayout().setLayout("A4", LengthPoint(210.0f, kPageHeight, Millimetres), kPages);
        for (int page = 0; page < kPages; ++page) {
            for (int k = 0; k < 3; ++k) {
                const float top = float(page) * kPageHeight + 5.0f + float(k) * 95.0f;
                auto* ws = static_cast<WordSearch*>(m.createPuzzle("wordsearch", LengthRect::mm(top, top + 60, 10, 70)));
                ws->setSize(20, 20);
                ws->generate();
                auto* xw = static_cast<XWord*>(m.createPuzzle("xword", LengthRect::mm(top, top + 45, 110, 155)));
                xw->model.resize(15, 15);
                xw->updateClueLists();
            }
        }
    }

    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

Document& document()
{
    static Document d;
    return d;
}

// Selects `count` items from the top of page `page` (0-based) down, in list
// order, as a rubber band over a few pages would; 0 selects nothing.
void selectFromPage(DocumentModel& m, int page, int count)
{
    for (int i = 0; i < m.itemCount(); ++i) {
        PageItem* item = m.itemAt(i);
        const bool chosen = count > 0 && item->getRect().top.millimetres >= float(page) * kPageHeight;
        item->setSelected(chosen);
        count -= chosen ? 1 : 0;
    }
}

// Scrolled so that the window's top edge lies `pagesDown` pages into the document.
// The view keeps its text measurements between repaints; `cold` forgets
// them each time, as for the first repaint after a document opens. The
// selection's frames are drawn over the pages, as on the screen.
void repaint(benchmark::State& state, double pagesDown, bool cold, int selected = 0)
{
    Document& d = document();
    selectFromPage(d.doc.model(), int(pagesDown), selected);
    MeasuredTextCache cache;
    QImage window(1000, 800, QImage::Format_ARGB32_Premultiplied);
    const QPoint scroll(0, int(pagesDown * kPageHeight / 25.4 * kDpi));
    for (auto _ : state) {
        if (cold)
            cache.clear();
        QPainter painter(&window);
        paintDocumentView(d.doc.model(), painter, kDpi, scroll, window.rect(), cache);
        paintSelection(d.doc.model(), painter, kDpi, scroll, window.rect());
    }
    state.counters["selected"] = double(d.doc.model().selectedCount());
    selectFromPage(d.doc.model(), 0, 0);
}

void BM_RepaintFirstPage(benchmark::State& state) { repaint(state, 0.0, false); }
BENCHMARK(BM_RepaintFirstPage)->Unit(benchmark::kMillisecond);

void BM_RepaintMiddlePage(benchmark::State& state) { repaint(state, 4.7, false); }
BENCHMARK(BM_RepaintMiddlePage)->Unit(benchmark::kMillisecond);

// The same window with 50 items of pages 5 to 7 selected.
void BM_RepaintMiddlePageWith50Selected(benchmark::State& state) { repaint(state, 4.7, false, 50); }
BENCHMARK(BM_RepaintMiddlePageWith50Selected)->Unit(benchmark::kMillisecond);

void BM_RepaintLastPage(benchmark::State& state) { repaint(state, 9.3, false); }
BENCHMARK(BM_RepaintLastPage)->Unit(benchmark::kMillisecond);

void BM_FirstRepaintAfterOpening(benchmark::State& state) { repaint(state, 4.7, true); }
BENCHMARK(BM_FirstRepaintAfterOpening)->Unit(benchmark::kMillisecond);

} // namespace
