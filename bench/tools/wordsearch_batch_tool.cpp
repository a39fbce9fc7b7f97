// The word search batch's own work, timed for bench/side_by_side.sh the way
// the npm generators are timed there: in one process, after a warm-up run,
// as processor time (user + system, so writing the document counts). A run
// of the command itself is mostly the program starting, whose cost on a
// shared machine wanders by more than a thousand puzzles cost.
// Usage: wordsearch_batch_tool WORDS OUT.zvd SIZE PUZZLES
// Prints: microseconds per puzzle (median of five runs), then 1 when every
// puzzle placed every word, else 0.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/DocumentModel.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchBatch.h"

using namespace zentrova;

namespace {
double processorMicros()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: wordsearch_batch_tool WORDS OUT.zvd SIZE PUZZLES\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    const auto words = parseWordList(text, error);
    WordSearchBatchOptions options;
    options.size = std::atoi(argv[3]);
    options.count = std::atoi(argv[4]);
    options.difficulty = Hard;
    options.seed = 1;
    if (!words || checkWordSearchBatch(*words, options)) {
        std::fprintf(stderr, "wordsearch_batch_tool: the word list does not make puzzles of this size\n");
        return 1;
    }

    const auto run = [&](bool& complete) {
        DocumentModel model;
        std::vector<WordSearchBatchMiss> misses;
        const double start = processorMicros();
        if (!writeWordSearchSheets(argv[2], model, *words, options, {}, misses, error)) {
            std::fprintf(stderr, "wordsearch_batch_tool: %s\n", error.c_str());
            std::exit(1);
        }
        complete = misses.empty();
        return (processorMicros() - start) / options.count;
    };
    bool complete = true;
    run(complete); // warm-up
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(run(complete));
    std::sort(times.begin(), times.end());
    std::printf("%.1f %d\n", times[2], complete ? 1 : 0);
    return 0;
}
