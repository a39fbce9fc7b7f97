// Sizing and placing a crossword group: an imported 21 x 21 puzzle with 140
// clues (read, placed with its title and notes), and lists that fit no page
// at any square or font size, where every arrangement is tried and fails.
// Text is measured by the estimating context, as headless imports do.
#include <benchmark/benchmark.h>

#include <string>

#include "crossword/CrosswordGroupFit.h"
#include "drawing/TextBoxHeight.h"
#include "foundation/WholeFile.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzzlePlacement.h"
#include "model/DocumentModel.h"

using namespace zentrova;

namespace {

void ImportTwentyOneSquared(benchmark::State& state)
{
    std::string bytes, reason;
    if (!readWholeFile(std::string(ZENTROVA_TEST_DATA) + "/interchange/big-21x21.ipuz", bytes, reason)) {
        state.SkipWithError(reason.c_str());
        return;
    }
    for (auto _ : state) {
        const ImportOutcome in = readIpuz(bytes);
        if (!in.puzzle) {
            state.SkipWithError(in.error.c_str());
            return;
        }
        DocumentModel model;
        EstimatedTextMeasure measure;
        benchmark::DoNotOptimize(placeImportedPuzzle(model, *in.puzzle, measure));
    }
}

void NothingFits(benchmark::State& state)
{
    std::string list = "Across";
    for (int i = 1; i <= 400; ++i)
        list += "\n\r" + std::to_string(i) + ". A clue far too long for any page at all, however small (5)";
    const CrosswordGroupSpace a4{LengthRect::mm(20, 277, 20, 190), 297};
    for (auto _ : state) {
        EstimatedTextMeasure measure;
        const CrosswordGroupLayout l = fitCrosswordGroup(measure, 15, 15, list, list, CrosswordClueStyle{}, a4);
        if (l.fits) {
            state.SkipWithError("the lists fitted");
            return;
        }
    }
}

} // namespace

BENCHMARK(ImportTwentyOneSquared)->Unit(benchmark::kMillisecond);
BENCHMARK(NothingFits)->Unit(benchmark::kMillisecond);
