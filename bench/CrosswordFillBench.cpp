// Filling crossword patterns from Debian's American English list (package
// wamerican): the wizard's 9 x 9 and 11 x 11 patterns and a daily-newspaper
// style 15 x 15 (76 slots, stacked eights in two corners). Each iteration
// fills with the next seed, so the time is an average over seeds; every fill
// is checked valid. Reading and indexing the list is measured on its own.
// The daily-style 15 x 15 and 21 x 21 are also filled as the program fills by
// default, from the English list scored from scowl with the offensive words
// left out, counting the fills' average score and weakest word.
// bench/fill_side_by_side.sh compares the daily patterns with qxw.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "crossword/CrosswordFill.h"
#include "crossword/ExcludedWords.h"
#include "crossword/WordListFiles.h"
#include "foundation/WholeFile.h"
#include "support/CrosswordGridText.h"
#include "wizard/CrosswordPatterns.h"

using namespace zentrova;

namespace {
const char* const kList = "/usr/share/dict/american-english";

void fill(benchmark::State& state, const CrosswordModel& pattern, const std::string& listPath = kList,
          std::shared_ptr<const ExcludedWords> excluded = nullptr)
{
    const LoadedWordList list = loadWordList(listPath);
    if (!list.list) {
        state.SkipWithError((list.error + " (install the package wamerican, or scowl)").c_str());
        return;
    }
    std::uint32_t seed = 0;
    double choices = 0, failures = 0, restarts = 0, average = 0, weakest = 0;
    for (auto _ : state) {
        FillOptions options;
        options.seed = ++seed;
        options.excluded = excluded;
        const FillResult result = fillCrossword(pattern, *list.list, options);
        state.PauseTiming();
        const std::string fault = result.filled() ? fillFault(pattern, result.answers, *list.list) : result.message;
        state.ResumeTiming();
        if (!fault.empty()) {
            state.SkipWithError(("seed " + std::to_string(seed) + ": " + fault).c_str());
            return;
        }
        choices += double(result.choices);
        failures += double(result.failures);
        restarts += result.restarts;
        average += result.averageScore;
        weakest += result.weakestScore;
    }
    state.counters["choices"] = benchmark::Counter(choices, benchmark::Counter::kAvgIterations);
    state.counters["failures"] = benchmark::Counter(failures, benchmark::Counter::kAvgIterations);
    state.counters["restarts"] = benchmark::Counter(restarts, benchmark::Counter::kAvgIterations);
    state.counters["slots"] = double(pattern.words.size());
    state.counters["average"] = benchmark::Counter(average, benchmark::Counter::kAvgIterations);
    state.counters["weakest"] = benchmark::Counter(weakest, benchmark::Counter::kAvgIterations);
}

CrosswordModel dailyPattern(benchmark::State& state, const char* name)
{
    std::string text, reason;
    if (!readWholeFile(std::string(ZENTROVA_TEST_DATA) + "/crossword/" + name, text, reason))
        state.SkipWithError(reason.c_str());
    return crosswordFromGridText(text);
}

// As the program fills by default: the scored list, the offensive words left out.
void scoredFill(benchmark::State& state, const char* name)
{
    std::string error;
    const std::shared_ptr<const ExcludedWords> excluded = fillExclusions("", error);
    const std::string list = defaultWordListPath();
    if (!excluded || list.empty()) {
        state.SkipWithError(excluded ? "no word list is installed" : error.c_str());
        return;
    }
    const CrosswordModel pattern = dailyPattern(state, name);
    if (!state.error_occurred())
        fill(state, pattern, list, excluded);
}

CrosswordModel wizardPattern(int size)
{
    CrosswordModel m;
    applyCrosswordPattern(m, size, size == 9 ? mediumCrosswordPattern() : largeCrosswordPattern());
    return m;
}

void WizardNineByNine(benchmark::State& state) { fill(state, wizardPattern(9)); }

void WizardElevenByEleven(benchmark::State& state) { fill(state, wizardPattern(11)); }

void DailyFifteenByFifteen(benchmark::State& state)
{
    const CrosswordModel pattern = dailyPattern(state, "daily-15x15.txt");
    if (!state.error_occurred())
        fill(state, pattern);
}

void ScoredDailyFifteenByFifteen(benchmark::State& state) { scoredFill(state, "daily-15x15.txt"); }

void ScoredDailyTwentyOneByTwentyOne(benchmark::State& state) { scoredFill(state, "daily-21x21.txt"); }

// Every length indexed, or only those of the wizard's 9 x 9 (as a fill of it does).
void readAndIndex(benchmark::State& state, const std::vector<int>& lengths)
{
    std::string bytes, reason;
    if (!readWholeFile(kList, bytes, reason)) {
        state.SkipWithError((reason + " (install the package wamerican)").c_str());
        return;
    }
    for (auto _ : state) {
        const WordList list(bytes);
        if (lengths.empty())
            benchmark::DoNotOptimize(list.size());
        for (int length : lengths)
            benchmark::DoNotOptimize(list.group(length).count());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

void ReadAndIndexTheList(benchmark::State& state) { readAndIndex(state, {}); }

void ReadAndIndexForTheNineByNine(benchmark::State& state)
{
    std::vector<int> lengths;
    for (const CrosswordWord& w : wizardPattern(9).words)
        lengths.push_back(w.length);
    readAndIndex(state, lengths);
}
} // namespace

BENCHMARK(WizardNineByNine)->Unit(benchmark::kMillisecond);
BENCHMARK(WizardElevenByEleven)->Unit(benchmark::kMillisecond);
BENCHMARK(DailyFifteenByFifteen)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(ScoredDailyFifteenByFifteen)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ScoredDailyTwentyOneByTwentyOne)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReadAndIndexTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndIndexForTheNineByNine)->Unit(benchmark::kMillisecond);
