// Lays out word lists for bench/crossword_side_by_side.sh: one list a line on
// standard input, words separated by spaces; one line out per list:
//   placed words width height crossings microseconds
// where microseconds is the mean processor time of one layout over the runs.
// Usage: crossword_layout_tool [--seed N] [--effort N] [--runs N] [--aspect WIDTH/HEIGHT]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "crossword/CrosswordLayout.h"

using namespace zentrova;

int main(int argc, char** argv)
{
    CrosswordLayoutOptions options;
    int runs = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (name == "--aspect")
            options.aspect = std::strtod(argv[i + 1], nullptr);
        else if (name == "--seed")
            options.seed = static_cast<std::uint32_t>(value);
        else if (name == "--effort")
            options.effort = static_cast<int>(value);
        else if (name == "--runs")
            runs = static_cast<int>(std::max(1L, value));
        else {
            std::cerr << "unknown option " << name << "\n";
            return 1;
        }
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.empty())
            continue;
        CrosswordLayout layout;
        const std::clock_t start = std::clock();
        for (int r = 0; r < runs; ++r)
            layout = layOutCrossword(words, options);
        const double spent = double(std::clock() - start) * 1e6 / CLOCKS_PER_SEC;
        std::printf("%d %zu %d %d %d %.1f\n", layout.placedCount(), words.size(), layout.width, layout.height,
                    layout.crossings, spent / runs);
    }
    return 0;
}
