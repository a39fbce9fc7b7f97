#include "app/BatchCrossword.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/BatchArguments.h"
#include "app/HeadlessExport.h"
#include "app/StderrUi.h"
#include "app/TextMeasureContext.h"
#include "crossword/AnswerList.h"
#include "crossword/CrosswordSheets.h"
#include "document/CZentrovaDoc.h"
#include "foundation/WholeFile.h"
#include "model/Clipboard.h"
#include "output/qt/PageExporter.h"

namespace zentrova {

const char* const kCrosswordBatchUsage =
    "  --crossword WORDS OUT [--count N] [--seed N] [--blocks]\n"
    "                     lay out crosswords from WORDS, a UTF-8 text (one answer a line,\n"
    "                     then a tab or ':' and its clue) or CSV file (answer, clue): each\n"
    "                     crossword with its clue lists on its own page, the solutions on\n"
    "                     the pages after them. OUT is a document (.zvd), a PDF (.pdf) or,\n"
    "                     for one crossword, an .ipuz puzzle. --blocks makes the empty\n"
    "                     squares black; without it only the answers' squares show. Seed\n"
    "                     from the clock (the same seed gives the same crosswords). Exits 3\n"
    "                     when an answer found no place (named), 1 on a bad list.\n";

namespace {

int usage(const std::string& message)
{
    std::fprintf(stderr, "zentrova: %s\nUsage: zentrova --crossword WORDS OUT [options]\n%s", message.c_str(),
                 kCrosswordBatchUsage);
    return 2;
}

struct Request {
    std::string words;
    std::string out;
    CrosswordSheetOptions options;
    bool seedGiven = false;
};

std::optional<Request> parseArguments(int argc, char** argv, std::string& error)
{
    Request r;
    std::vector<std::string> positional;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == "--count" || arg == "--seed") {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            value = argv[++i];
        }
        long long n = 0;
        if (arg == "--count") {
            if (!parseNumber(value, 1, 1000, n)) {
                error = "--count must be a whole number from 1 to 1000";
                return std::nullopt;
            }
            r.options.count = int(n);
        } else if (arg == "--seed") {
            if (!parseNumber(value, 0, 4294967295LL, n)) {
                error = "--seed must be a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            r.options.seed = std::uint32_t(n);
            r.seedGiven = true;
        } else if (arg == "--blocks") {
            r.options.blocks = true;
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

// The list's entries, or nothing with the reason (naming the line) printed.
std::optional<std::vector<AnswerEntry>> readList(const std::string& path)
{
    std::string bytes, error;
    if (!readWholeFile(path, bytes, error, kMaxDocumentBytes)) {
        failBatch("the word list " + path + " could not be read: " + error);
        return std::nullopt;
    }
    AnswerListError listError;
    std::optional<std::string> text = answerListFromFile(bytes, answerFileFormat(path), listError);
    std::optional<std::vector<AnswerEntry>> entries;
    if (text)
        entries = parseAnswerList(*text, listError);
    if (!entries)
        failBatch("the word list " + path + ": " + listError.message);
    return entries;
}

} // namespace

int runCrosswordBatch(int argc, char** argv)
{
    std::string error;
    std::optional<Request> request = parseArguments(argc, argv, error);
    if (!request)
        return usage(error);
    const bool pdf = endsWithExtension(request->out, ".pdf"), ipuz = endsWithExtension(request->out, ".ipuz");
    if (!pdf && !ipuz && !endsWithExtension(request->out, ".zvd"))
        return usage(request->out + ": the output's name must end in .zvd, .pdf or .ipuz");
    if (ipuz && request->options.count != 1)
        return usage("an .ipuz file holds one crossword: leave out --count");

    const std::optional<std::vector<AnswerEntry>> entries = readList(request->words);
    if (!entries)
        return 1;
    if (!request->seedGiven)
        request->options.seed = seedFromClock();

    // The clue lists are sized to their text, which needs fonts.
    const std::unique_ptr<QGuiApplication> app = makeHeadlessGuiApplication();

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    TextMeasureContext measure;
    const int total = request->options.count;
    const auto progress = [total](int done, int) {
        if (total >= 10 && (done % 10 == 0 || done == total))
            std::fprintf(stderr, "zentrova: %d of %d crosswords laid out\n", done, total);
    };
    const std::vector<CrosswordSheetMiss> misses =
        buildCrosswordSheets(doc.model(), *entries, request->options, measure.context(), progress);

    if (pdf) {
        PageExporter exporter;
        if (!exporter.exportToFile(doc.model(), request->out, ExportFormat::Pdf, error))
            return failBatch("the PDF could not be written to " + request->out + ".\n" + error);
    } else if (ipuz) {
        if (const int status = writeNthPuzzle(doc.model(), request->out, 1); status != 0)
            return status;
    } else if (!doc.save(request->out)) {
        return 1;
    }

    for (const CrosswordSheetMiss& miss : misses)
        std::fprintf(stderr, "zentrova: crossword %d: %s\n", miss.puzzle, miss.message.c_str());
    return misses.empty() ? 0 : 3;
}

} // namespace zentrova
