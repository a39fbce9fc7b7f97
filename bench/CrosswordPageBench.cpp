// The page of a crossword from a list, as `--crossword LIST OUT.pdf` lays it
// out with Qt's font metrics: the time to lay out and compose it, and as
// counters the printed lines a clue (the lists drawn with the same metrics),
// the clue font in points, and the grid's and the key's squares in mm.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/TextMeasureContext.h"
#include "crossword/CrosswordSheets.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "drawing/TextBoxHeight.h"
#include "foundation/ViewTransform.h"
#include "foundation/WholeFile.h"
#include "model/DocumentModel.h"

using namespace zentrova;

namespace {

// Draws nothing; counts the lines a list prints, measured by `inner`.
class LineCounter : public EstimatedTextMeasure {
public:
    explicit LineCounter(DrawingContext& inner) : inner(inner) {}
    FontSpec selectFont(const FontSpec& f) override { return inner.selectFont(f); }
    DeviceSize textExtent(std::string_view text) override { return inner.textExtent(text); }
    TextMetrics textMetrics() override { return inner.textMetrics(); }
    void textOut(DevicePoint, std::string_view) override { ++lines; }

    int lines = 0;

private:
    DrawingContext& inner;
};

void CrosswordPage(benchmark::State& state, const char* list)
{
    std::string bytes, reason;
    if (!readWholeFile(std::string(ZENTROVA_TEST_DATA) + "/crossword/" + list, bytes, reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    AnswerListError error;
    const auto entries = parseAnswerList(bytes, error);
    if (!entries) {
        state.SkipWithError(error.message.c_str());
        return;
    }
    TextMeasureContext measure;
    for (auto _ : state) {
        DocumentModel model;
        buildCrosswordSheets(model, *entries, CrosswordSheetOptions{}, measure.context());
        XWord* x = nullptr;
        for (int i = 0; i < model.itemCount() && !x; ++i)
            x = dynamic_cast<XWord*>(model.itemAt(i));
        if (!x) {
            state.SkipWithError("no crossword");
            return;
        }
        state.PauseTiming();
        int lines = 0, clues = 0;
        for (const int slot : {0, 1})
            if (auto* clueList = dynamic_cast<XWordClue*>(x->getChild(slot))) {
                LineCounter counter(measure.context());
                clueList->draw(counter, ViewTransform{});
                lines += counter.lines - 1; // less the heading
                clues += int(clueList->words.size());
            }
        state.counters["clues"] = clues;
        state.counters["linesPerClue"] = double(lines) / std::max(clues, 1);
        state.counters["cluePoints"] = std::abs(x->clueFont.lfHeight);
        state.counters["squareMm"] = x->getRect().widthMm() / float(x->model.columns());
        state.counters["keySquareMm"] = x->getChild(2)->getRect().widthMm() / float(x->model.columns());
        state.counters["grid"] = x->model.columns() * 1000 + x->model.rows(); // columns * 1000 + rows
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(CrosswordPage, astronomy20, "astronomy.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CrosswordPage, generalKnowledge60, "general-knowledge.txt")->Unit(benchmark::kMillisecond);
