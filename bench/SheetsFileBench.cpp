// Word search sheets as the batch command makes them and writes them to a
// document: the time per puzzle should stay flat from 10 to 1,000 puzzles,
// and saving or loading 1,000 puzzles should take under 0.3 s each.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "support/SheetWords.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;
using zentrova::bench::fruitAndVegetables;

namespace {

class Scratch {
public:
    Scratch()
    {
        char pattern[] = "/tmp/zentrova-bench-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/sheets.zvd";
    }
    ~Scratch()
    {
        std::remove(path.c_str());
        rmdir(dir.c_str());
    }
    std::string dir;
    std::string path;
};

struct Document {
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

WordSearchBatchOptions options(int count)
{
    WordSearchBatchOptions o;
    o.size = 20;
    o.difficulty = 2;
    o.count = count;
    return o;
}

// Time per puzzle, and the growth with the count fitted.
void reportPerPuzzle(benchmark::State& state)
{
    state.SetComplexityN(state.range(0));
    state.counters["per_puzzle"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// The batch command's work for a .zvd: lay the puzzles out, write the file.
void BM_BuildAndSaveSheets(benchmark::State& state)
{
    const std::vector<std::string> words = fruitAndVegetables();
    Scratch scratch;
    for (auto _ : state) {
        Document d;
        buildWordSearchSheets(d.doc.model(), words, options(int(state.range(0))));
        if (!d.doc.save(scratch.path))
            state.SkipWithError("save failed");
    }
    reportPerPuzzle(state);
}
BENCHMARK(BM_BuildAndSaveSheets)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// What the batch command does now: each puzzle written as it is laid out.
void BM_WriteSheetsAsMade(benchmark::State& state)
{
    const std::vector<std::string> words = fruitAndVegetables();
    Scratch scratch;
    for (auto _ : state) {
        Document d;
        std::vector<WordSearchBatchMiss> misses;
        std::string error;
        if (!writeWordSearchSheets(scratch.path, d.doc.model(), words, options(int(state.range(0))), {}, misses, error))
            state.SkipWithError(error.c_str());
    }
    reportPerPuzzle(state);
}
BENCHMARK(BM_WriteSheetsAsMade)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveThousandPuzzles(benchmark::State& state)
{
    Document d;
    buildWordSearchSheets(d.doc.model(), fruitAndVegetables(), options(1000));
    Scratch scratch;
    for (auto _ : state)
        if (!d.doc.save(scratch.path))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveThousandPuzzles)->Unit(benchmark::kMillisecond);

void BM_LoadThousandPuzzles(benchmark::State& state)
{
    Scratch scratch;
    {
        Document d;
        buildWordSearchSheets(d.doc.model(), fruitAndVegetables(), options(1000));
        d.doc.save(scratch.path);
    }
    Document d;
    for (auto _ : state)
        if (!d.doc.load(scratch.path))
            state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadThousandPuzzles)->Unit(benchmark::kMillisecond);

} // namespace
