#include "app/BatchWordSearch.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/BatchArguments.h"
#include "app/StderrUi.h"
#include "foundation/WholeFile.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "output/qt/PageExporter.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchBatch.h"

namespace zentrova {

const char* const kWordSearchBatchUsage =
    "  --wordsearch WORDS OUT [--size N] [--difficulty easy|medium|hard] [--lower]\n"
    "                     [--count N] [--seed N]\n"
    "                     make word searches from the word list WORDS (one word a line,\n"
    "                     UTF-8, '#' starts a comment): each puzzle on its own page with\n"
    "                     its word list, the solutions on the pages after them. OUT is a\n"
    "                     document (.zvd) or a PDF (.pdf). Grid N x N (default 15),\n"
    "                     difficulty medium, 1 puzzle, seed from the clock (the same seed\n"
    "                     gives the same puzzles). Exits 3 when a word found no place.\n";

namespace {

int usage(const std::string& message)
{
    std::fprintf(stderr, "zentrova: %s\nUsage: zentrova --wordsearch WORDS OUT [options]\n%s", message.c_str(),
                 kWordSearchBatchUsage);
    return 2;
}

struct Request {
    std::string words;
    std::string out;
    WordSearchBatchOptions options;
    bool seedGiven = false;
};

// Nothing on error; the message is in error.
std::optional<Request> parseArguments(int argc, char** argv, std::string& error)
{
    Request r;
    std::vector<std::string> positional;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        const bool takesValue = arg == "--size" || arg == "--difficulty" || arg == "--count" || arg == "--seed";
        if (takesValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        long long n = 0;
        if (arg == "--size") {
            if (!parseNumber(value, 1, kMaxGridCells, n)) {
                error = "--size must be a whole number from 1 to " + std::to_string(kMaxGridCells);
                return std::nullopt;
            }
            r.options.size = static_cast<int>(n);
        } else if (arg == "--difficulty") {
            const std::string level = lowerAscii(value);
            if (level == "easy")
                r.options.difficulty = Easy;
            else if (level == "medium")
                r.options.difficulty = Medium;
            else if (level == "hard")
                r.options.difficulty = Hard;
            else {
                error = "--difficulty must be easy, medium or hard";
                return std::nullopt;
            }
        } else if (arg == "--count") {
            if (!parseNumber(value, 1, 1000, n)) {
                error = "--count must be a whole number from 1 to 1000";
                return std::nullopt;
            }
            r.options.count = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!parseNumber(value, 0, 4294967295LL, n)) {
                error = "--seed must be a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            r.options.seed = static_cast<std::uint32_t>(n);
            r.seedGiven = true;
        } else if (arg == "--lower") {
            r.options.lower = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2) {
        error = "give the word list and the output file";
        return std::nullopt;
    }
    r.words = positional[0];
    r.out = positional[1];
    return r;
}

} // namespace

int runWordSearchBatch(int argc, char** argv)
{
    std::string error;
    std::optional<Request> request = parseArguments(argc, argv, error);
    if (!request)
        return usage(error);
    const bool pdf = endsWithExtension(request->out, ".pdf");
    if (!pdf && !endsWithExtension(request->out, ".zvd"))
        return usage(request->out + ": the output's name must end in .zvd or .pdf");

    std::string bytes;
    if (!readWholeFile(request->words, bytes, error, kMaxDocumentBytes))
        return failBatch("the word list " + request->words + " could not be read: " + error);
    const std::optional<std::vector<std::string>> words = parseWordList(bytes, error);
    if (!words)
        return failBatch("the word list " + request->words + ": " + error);
    if (const auto problem = checkWordSearchBatch(*words, request->options))
        return failBatch("the word list " + request->words + ": " + *problem);

    if (!request->seedGiven)
        request->options.seed = seedFromClock();

    // Fonts need a platform, not a window: without a display, draw offscreen.
    std::unique_ptr<QGuiApplication> app;
    if (pdf)
        app = makeHeadlessGuiApplication();

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    const int total = request->options.count;
    const auto progress = [total](int done, int) {
        if (total >= 10 && (done % 10 == 0 || done == total))
            std::fprintf(stderr, "zentrova: %d of %d puzzles laid out\n", done, total);
    };
    std::vector<WordSearchBatchMiss> misses;
    if (pdf) {
        misses = buildWordSearchSheets(doc.model(), *words, request->options, progress);
        PageExporter exporter;
        if (!exporter.exportToFile(doc.model(), request->out, ExportFormat::Pdf, error))
            return failBatch("the PDF could not be written to " + request->out + ".\n" + error);
    } else if (!writeWordSearchSheets(request->out, doc.model(), *words, request->options, progress, misses, error)) {
        doc.reportSaveFailure(request->out, error);
        return 1;
    }

    for (const WordSearchBatchMiss& miss : misses) {
        std::string names;
        for (const std::string& w : miss.words)
            names += (names.empty() ? "" : ", ") + w;
        std::fprintf(stderr, "zentrova: puzzle %d: no place was found for %s\n", miss.puzzle, names.c_str());
    }
    return misses.empty() ? 0 : 3;
}

} // namespace zentrova
