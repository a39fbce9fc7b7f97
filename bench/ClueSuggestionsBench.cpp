// Clue suggestions for the answers of a 21 x 21 crossword (140 entries, the
// first 140 of the committed common words, in capitals as a grid holds them):
// opening WordNet's database and finding the first suggestion of each (what
// --clues does), or eight each (what Edit Clue lists), and the share of
// answers that got one.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "crossword/ClueSuggestions.h"
#include "foundation/Utf8.h"

using namespace zentrova;

namespace {

std::vector<std::string> answers()
{
    std::ifstream in(std::string(ZENTROVA_TEST_DATA) + "/crossword/common-words.txt");
    std::vector<std::string> out;
    for (std::string w; out.size() < 140 && std::getline(in, w);)
        if (!w.empty())
            out.push_back(asciiUpper(w));
    return out;
}

void suggest(benchmark::State& state)
{
    const std::vector<std::string> words = answers();
    const std::size_t most = std::size_t(state.range(0));
    std::size_t clued = 0;
    for (auto _ : state) {
        std::string error;
        auto suggester = ClueSuggester::open(WordNet::kDebianFolder, error);
        if (!suggester) {
            state.SkipWithError(error.c_str());
            return;
        }
        clued = 0;
        for (const std::string& answer : words)
            clued += !suggester->suggestions(answer, most).empty();
    }
    state.counters["answers"] = double(words.size());
    state.counters["clued %"] = 100.0 * double(clued) / double(words.size());
}

} // namespace

BENCHMARK(suggest)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
