/*
 * Runs the word search batch command. It reads the shared batch arguments plus this command's
 * size, difficulty and lowercase options, then reads and checks the word list. It lays the puzzles
 * out in a document model and writes them either as a PDF through the page exporter or as a
 * document file. The checks come in order: command line, output extension, file read, list parse,
 * then a check of the whole batch. Any failure returns before an output exists. Puzzles that could
 * not place every word are reported on standard error afterwards, and they make the exit status 3.
 */
#include "app/BatchWordSearch.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/BatchArguments.h"
#include "app/StderrUi.h"
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "output/qt/PageExporter.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchBatch.h"

namespace zentrova {

std::string wordSearchBatchUsage()
{
    // The help text goes through ztr in the "BatchWordSearch" context, so it is translated along
    // with the program's other strings.
    return ztr("BatchWordSearch",
               "  --wordsearch WORDS OUT [--size N] [--difficulty easy|medium|hard] [--lower]\n"
               "                     [--count N] [--seed N]\n"
               "                     make word searches from the word list WORDS (one word a line,\n"
               "                     UTF-8, '#' starts a comment): each puzzle on its own page with\n"
               "                     its word list, the solutions on the pages after them. OUT is a\n"
               "                     document (.zvd) or a PDF (.pdf). Grid N x N (default 15),\n"
               "                     difficulty medium, 1 puzzle (800 at most), seed from the clock\n"
               "                     (the same seed gives the same puzzles). Exits 3 when a word\n"
               "                     found no place.\n");
}

namespace {

// Prints the message together with this command's usage and returns batchUsage's status; the
// header gives 2 for a malformed command line.
int usage(const std::string& message) { return batchUsage(message, "--wordsearch", wordSearchBatchUsage()); }

} // namespace

int runWordSearchBatch(int argc, char** argv)
{
    WordSearchBatchOptions options;
    // These parsers write straight into options while parseBatchArguments runs them. numberOption
    // limits --size to 1 through kMaxGridCells.
    const std::vector<BatchOption> own = {
        numberOption("--size", 1, kMaxGridCells, [&options](long long n) { options.size = static_cast<int>(n); }),
        {"--difficulty", true,
         [&options](const std::string& value, std::string& refusal) {
             // Case is folded first, so "Hard" and "HARD" both select Hard.
             const std::string level = lowerAscii(value);
             if (level == "easy")
                 options.difficulty = Easy;
             else if (level == "medium")
                 options.difficulty = Medium;
             else if (level == "hard")
                 options.difficulty = Hard;
             else {
                 // Any other word is refused with this message; the parser does not fall back to a
                 // default difficulty.
                 refusal = ztr("BatchWordSearch", "--difficulty must be easy, medium or hard");
                 return false;
             }
             return true;
         }},
        flagOption("--lower", options.lower),
    };
    std::string error;
    // The shared parser also fills options.count and options.seed and returns the WORDS and OUT
    // paths; an empty result leaves the reason in error.
    const std::optional<BatchRequest> request = parseBatchArguments(argc, argv, own, options.count, options.seed, error);
    if (!request)
        return usage(error);
    // The extension chooses the writer: .pdf goes through PageExporter and .zvd through
    // writeWordSearchSheets. Any other name is a usage error, raised before the word list is even
    // read.
    const bool pdf = endsWithExtension(request->out, ".pdf");
    if (!pdf && !endsWithExtension(request->out, ".zvd"))
        return usage(
            withArgs(ztr("BatchWordSearch", "%1: the output's name must end in .zvd or .pdf"), {request->out}));

    std::string bytes;
    // The read is capped at kMaxDocumentBytes. A failed read or parse ends in failBatch while
    // nothing has been written yet.
    if (!readWholeFile(request->words, bytes, error, kMaxDocumentBytes))
        return failBatch(
            withArgs(ztr("BatchArguments", "the word list %1 could not be read: %2"), {request->words, error}));
    const std::optional<std::vector<std::string>> words = parseWordList(bytes, error);
    if (!words)
        return failBatch(withArgs(ztr("BatchArguments", "the word list %1: %2"), {request->words, error}));
    // checkWordSearchBatch rejects words and options that cannot form a batch at all. This is
    // separate from misses, which are words a single puzzle failed to place.
    if (const auto problem = checkWordSearchBatch(*words, options))
        return failBatch(withArgs(ztr("BatchArguments", "the word list %1: %2"), {request->words, *problem}));

    // Only an explicit --seed repeats the same puzzles; otherwise each run takes a new seed from
    // the clock.
    if (!request->seedGiven)
        options.seed = seedFromClock();

    // Fonts need a platform, not a window: without a display, draw offscreen.
    std::unique_ptr<QGuiApplication> app;
    // Only the PDF path creates the application object. The unique_ptr keeps it alive until the
    // function returns, which is past the export; for .zvd it stays null.
    if (pdf)
        app = makeHeadlessGuiApplication();

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    // Progress counts against options.count, for example "3 of 10 puzzles laid out".
    const auto progress = batchProgress(options.count, ztr("BatchWordSearch", "%1 of %2 puzzles laid out"));
    std::vector<WordSearchBatchMiss> misses;
    if (pdf) {
        // The sheets are built in memory and then exported. If the export fails, the function
        // returns 1 before any misses are listed.
        misses = buildWordSearchSheets(doc.model(), *words, options, progress);
        PageExporter exporter;
        if (!exporter.exportToFile(doc.model(), request->out, ExportFormat::Pdf, error))
            return failBatch(
                withArgs(ztr("BatchArguments", "the PDF could not be written to %1.\n%2"), {request->out, error}));
    } else if (!writeWordSearchSheets(request->out, doc.model(), *words, options, progress, misses, error)) {
        // A failed document write is reported through the document's own save-failure message
        // instead of failBatch.
        doc.reportSaveFailure(request->out, error);
        return 1;
    }

    for (const WordSearchBatchMiss& miss : misses) {
        std::string names;
        for (const std::string& w : miss.words)
            names += (names.empty() ? "" : ", ") + w;
        sayError(withArgs(ztr("BatchWordSearch", "puzzle %1: no place was found for %2"),
                          {std::to_string(miss.puzzle), names}));
    }
    // Misses do not stop the write: the file exists, and the status still becomes 3.
    return misses.empty() ? 0 : 3;
}

} // namespace zentrova
