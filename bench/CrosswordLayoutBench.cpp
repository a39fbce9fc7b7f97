// Laying out a crossword from a word list of 10, 20, 40, 60 and 100 common words
// at the default effort: time per layout, the bounding area, the crossings
// and the share of words placed. Each run lays out a different list of the
// same size, drawn from the committed word file, so the figures are averages.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "crossword/CrosswordLayout.h"
#include "foundation/Random.h"

using namespace zentrova;

namespace {

const std::vector<std::string>& commonWords()
{
    static const std::vector<std::string> words = [] {
        std::ifstream in(std::string(ZENTROVA_TEST_DATA) + "/crossword/common-words.txt");
        std::vector<std::string> out;
        for (std::string w; std::getline(in, w);)
            if (!w.empty())
                out.push_back(w);
        return out;
    }();
    return words;
}

// `count` different words, drawn by the generator.
std::vector<std::string> drawList(Random& random, std::size_t count)
{
    std::vector<std::string> pool = commonWords();
    std::vector<std::string> list;
    while (list.size() < count && !pool.empty()) {
        const std::size_t at = std::size_t(random.rand15()) * 32768u + std::size_t(random.rand15());
        list.push_back(pool[at % pool.size()]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at % pool.size()));
    }
    return list;
}

void LayOutCommonWords(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    Random random(1);
    std::vector<std::vector<std::string>> lists;
    for (int i = 0; i < 16; ++i)
        lists.push_back(drawList(random, count));
    double area = 0, crossings = 0, placed = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const CrosswordLayout layout = layOutCrossword(lists[next++ % lists.size()]);
        area += layout.width * layout.height;
        crossings += layout.crossings;
        placed += layout.placedCount() / static_cast<double>(count);
    }
    state.counters["area"] = benchmark::Counter(area, benchmark::Counter::kAvgIterations);
    state.counters["crossings"] = benchmark::Counter(crossings, benchmark::Counter::kAvgIterations);
    state.counters["words_placed"] = benchmark::Counter(placed, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(LayOutCommonWords)->Arg(10)->Arg(20)->Arg(40)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);
