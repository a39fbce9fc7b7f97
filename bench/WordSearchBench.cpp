// Laying out word searches: time per puzzle and the share of puzzles that
// hold every word ("complete"), for a roomy grid, a tight one, one whose
// letters outnumber its cells, and a large shape that cannot hold its last word.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "model/DocumentModel.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {

std::vector<std::string> readList(const char* name)
{
    std::ifstream in(std::string(ZENTROVA_TEST_DATA) + "/wordsearch/" + name);
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            words.push_back(line);
    return words;
}

void run(benchmark::State& state, int size, int difficulty, const std::vector<std::string>& words,
         void (*shape)(WordSearch&) = nullptr)
{
    DocumentModel model;
    auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect::mm(0, 100, 0, 100), 0));
    ws->setSize(size, size);
    ws->difficulty = difficulty;
    if (shape)
        shape(*ws);
    for (const std::string& w : words)
        ws->words.push_back({w});
    model.random().seed(1);
    double complete = 0, placed = 0;
    for (auto _ : state) {
        complete += ws->generate() ? 1 : 0;
        for (const PlacedWord& w : ws->words)
            placed += w.xdir != 0 || w.ydir != 0 ? 1 : 0;
    }
    state.counters["complete"] = benchmark::Counter(complete, benchmark::Counter::kAvgIterations);
    state.counters["words_placed"] =
        benchmark::Counter(placed / static_cast<double>(words.size()), benchmark::Counter::kAvgIterations);
}

void RoomyTwentyGridThirtyWordsHard(benchmark::State& state)
{
    run(state, 20, Hard, readList("fruit-and-vegetables.txt"));
}

void TightFifteenGridThirtyFiveWordsHard(benchmark::State& state)
{
    run(state, 15, Hard, readList("common-35.txt"));
}

void OverfullFifteenGridFortyFiveWordsHard(benchmark::State& state)
{
    run(state, 15, Hard, readList("common-45.txt"));
}

// 50 x 50 without its two diagonals: no run of 50 cells is left, so the last
// of 100 words, 50 letters long, never fits.
void WorstCaseFiftyGridHundredWords(benchmark::State& state)
{
    std::vector<std::string> words = readList("common-45.txt");
    for (const std::string& w : readList("fruit-and-vegetables.txt"))
        words.push_back(w);
    for (const std::string& w : readList("common-35.txt"))
        if (words.size() < 99)
            words.push_back(w + "s");
    std::string longest;
    for (int i = 0; i < 50; ++i)
        longest.push_back(static_cast<char>('a' + i % 26));
    words.push_back(longest);
    run(state, 50, Hard, words, [](WordSearch& ws) {
        for (int i = 0; i < 50; ++i)
            ws.inPuzzle[i][i] = ws.inPuzzle[i][49 - i] = false;
    });
}

} // namespace

BENCHMARK(RoomyTwentyGridThirtyWordsHard)->Unit(benchmark::kMicrosecond);
BENCHMARK(TightFifteenGridThirtyFiveWordsHard)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverfullFifteenGridFortyFiveWordsHard)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorstCaseFiftyGridHundredWords)->Unit(benchmark::kMillisecond)->Iterations(5);
