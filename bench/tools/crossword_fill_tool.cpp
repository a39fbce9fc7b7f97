// Fills one crossword pattern from a word list, headless, for the side-by-side
// script: the wizard's patterns by name or a grid drawn as text.
//
//   crossword_fill_tool PATTERN [--words LIST] [--seed N] [--time-limit S] [--min-score N]
//                       [--exclude FILE] [--keep-offensive] [--print] [--answers]
//   crossword_fill_tool PATTERN --deck
//
// PATTERN is "medium" (the wizard's 9 x 9), "large" (11 x 11), "daily" (15 x 15),
// "weekend" (21 x 21) or a file of rows
// ('#' a block). --deck prints the pattern's slots as lines of cell numbers and
// fills nothing. Prints the processor time of reading the list (with indexing
// the lengths the pattern has) and of the fill, then the fill's quality: its
// average score and its weakest words. The offensive words are left out as
// the program leaves them out (unless --keep-offensive, as before there was
// such a list), with the words of --exclude. --answers prints each filled
// word on a line of its own, after "answer ". Exit status: 0 filled and
// checked valid, 3 no fill, 1 bad input, 2 a fill that fails the check.
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <string>

#include "crossword/CrosswordFill.h"
#include "crossword/WordListFiles.h"
#include "crossword/WordListLanguages.h"
#include "foundation/Utf8.h"
#include "foundation/WholeFile.h"
#include "support/CrosswordGridText.h"
#include "wizard/CrosswordPatterns.h"

using namespace zentrova;

namespace {
int usage()
{
    std::fprintf(stderr, "usage: crossword_fill_tool PATTERN [--words LIST] [--seed N] [--time-limit S]"
                         " [--min-score N] [--exclude FILE] [--keep-offensive] [--print | --answers | --deck]\nPATTERN: medium, large, daily, weekend or a file of rows ('#' a block)\n");
    return 1;
}

bool loadPattern(const std::string& name, CrosswordModel& model)
{
    if (name == "daily" || name == "weekend") {
        applyCrosswordRows(model, name == "daily" ? dailyCrosswordRows() : weekendCrosswordRows());
        return true;
    }
    if (name == "medium" || name == "large") {
        applyCrosswordPattern(model, name == "medium" ? 9 : 11,
                              name == "medium" ? mediumCrosswordPattern() : largeCrosswordPattern());
        return true;
    }
    std::string text, reason;
    if (!readWholeFile(name, text, reason, 1 << 20)) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), reason.c_str());
        return false;
    }
    model = crosswordFromGridText(text);
    return true;
}

// One line per slot, its cells numbered in reading order.
void printDeck(const CrosswordModel& model)
{
    for (const CrosswordWord& w : model.words) {
        std::string line;
        for (int k = 0; k < w.length; ++k) {
            const int x = w.down ? w.x : w.x + k, y = w.down ? w.y + k : w.y;
            if (k)
                line += ' ';
            line += std::to_string(y * model.columns() + x);
        }
        std::printf("%s\n", line.c_str());
    }
}

void printGrid(const CrosswordModel& model)
{
    for (int y = 0; y < model.rows(); ++y) {
        std::string row;
        for (int x = 0; x < model.columns(); ++x) {
            const char32_t c = model.solution[std::size_t(x)][std::size_t(y)];
            row += model.inWord[std::size_t(x)][std::size_t(y)] ? (c ? encodeUtf8(c) : std::string(".")) : "#";
        }
        std::printf("%s\n", row.c_str());
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    std::string pattern = argv[1], words;
    auto excluded = std::make_shared<ExcludedWords>();
    FillOptions options;
    bool deck = false, print = false, answers = false, offensive = true;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--deck")
            deck = true;
        else if (arg == "--print")
            print = true;
        else if (arg == "--answers")
            answers = true;
        else if (arg == "--keep-offensive")
            offensive = false;
        else if (i + 1 < argc && arg == "--words")
            words = argv[++i];
        else if (i + 1 < argc && arg == "--seed")
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (i + 1 < argc && arg == "--time-limit")
            options.timeLimitSeconds = std::strtod(argv[++i], nullptr);
        else if (i + 1 < argc && arg == "--min-score")
            options.minScore = std::atoi(argv[++i]);
        else if (i + 1 < argc && arg == "--exclude") {
            if (std::string error; !addExcludedWordsFile(argv[++i], *excluded, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
        else
            return usage();
    }
    if (words.empty())
        words = defaultWordListPath();
    else if (const NamedWordList named = wordListNamed(words); named.error.empty())
        words = named.path;
    std::string error;
    if (offensive && !addExcludedWordsFile(offensiveWordsPath(), *excluded, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    options.excluded = excluded;
    CrosswordModel model;
    if (!loadPattern(pattern, model))
        return 1;
    if (deck) {
        printDeck(model);
        return 0;
    }

    // Processor time, which other work on the machine disturbs less than the clock on the wall.
    const auto ms = [](std::clock_t from, std::clock_t to) { return 1000.0 * double(to - from) / CLOCKS_PER_SEC; };
    const std::clock_t start = std::clock();
    const LoadedWordList list = loadWordList(words);
    if (!list.list) {
        std::fprintf(stderr, "%s\n", list.error.c_str());
        return 1;
    }
    // A list indexes the words of a length at their first use: part of reading it, not of the fill.
    for (const CrosswordWord& w : model.words)
        list.list->group(w.length);
    const std::clock_t loaded = std::clock();
    const FillResult fill = fillCrossword(model, *list.list, options);
    const std::clock_t filled = std::clock();
    std::printf("list %.2f ms, fill %.2f ms, %llu choices, %llu failures, %d restarts\n", ms(start, loaded),
                ms(loaded, filled), static_cast<unsigned long long>(fill.choices),
                static_cast<unsigned long long>(fill.failures), fill.restarts);
    if (!fill.filled()) {
        std::fprintf(stderr, "%s\n", fill.message.c_str());
        return fill.status == FillStatus::BadInput ? 1 : 3;
    }
    if (const std::string fault = fillFault(model, fill.answers, *list.list); !fault.empty()) {
        std::fprintf(stderr, "invalid fill: %s\n", fault.c_str());
        return 2;
    }
    std::printf("quality: %s\n", fillQuality(fill).c_str());
    if (answers)
        for (std::size_t i = 0; i < model.words.size(); ++i)
            if (model.words[i].length > 0 && model.words[i].answer.empty())
                std::printf("answer %s\n", fill.answers[i].c_str());
    applyFill(model, fill);
    if (print)
        printGrid(model);
    return 0;
}
