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
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "model/Clipboard.h"
#include "model/PageLayout.h"
#include "output/qt/PageExporter.h"

namespace zentrova {

std::string crosswordBatchUsage()
{
    return ztr("BatchCrossword",
               "  --crossword WORDS OUT [--count N] [--seed N] [--blocks] [--title TEXT]\n"
               "                     lay out crosswords from WORDS, a UTF-8 text (one answer a line,\n"
               "                     then a tab or ':' and its clue) or CSV file (answer, clue): each\n"
               "                     crossword with its clue lists on its own page (two when they\n"
               "                     need), the solutions on the pages after them; 800 at most. OUT\n"
               "                     is a document (.zvd), a PDF (.pdf) or, for one crossword, an\n"
               "                     .ipuz puzzle. --blocks makes the empty squares black; without\n"
               "                     it only the answers' squares show. --title prints TEXT over each\n"
               "                     crossword. Seed from the clock (the same\n"
               "                     seed gives the same crosswords). Exits 3 when an answer found no\n"
               "                     place (named), 1 on a bad list.\n");
}

namespace {

int usage(const std::string& message) { return batchUsage(message, "--crossword", crosswordBatchUsage()); }

// The list's entries, or nothing with the reason (naming the line) printed.
std::optional<std::vector<AnswerEntry>> readList(const std::string& path)
{
    std::string bytes, error;
    if (!readWholeFile(path, bytes, error, kMaxDocumentBytes)) {
        failBatch(withArgs(ztr("BatchArguments", "the word list %1 could not be read: %2"), {path, error}));
        return std::nullopt;
    }
    AnswerListError listError;
    std::optional<std::string> text = answerListFromFile(bytes, answerFileFormat(path), listError);
    std::optional<std::vector<AnswerEntry>> entries;
    if (text)
        entries = parseAnswerList(*text, listError);
    if (!entries)
        failBatch(withArgs(ztr("BatchArguments", "the word list %1: %2"), {path, listError.message}));
    return entries;
}

} // namespace

int runCrosswordBatch(int argc, char** argv)
{
    CrosswordSheetOptions options;
    const std::vector<BatchOption> own = {
        flagOption("--blocks", options.blocks),
        {"--title", true,
         [&options](const std::string& value, std::string& refusal) {
             options.title = value;
             if (value.find_first_not_of(" \t") == std::string::npos)
                 refusal = ztr("BatchCrossword", "--title needs a text to print over the crossword");
             return refusal.empty();
         }},
    };
    std::string error;
    const std::optional<BatchRequest> request = parseBatchArguments(argc, argv, own, options.count, options.seed, error);
    if (!request)
        return usage(error);
    const bool pdf = endsWithExtension(request->out, ".pdf"), ipuz = endsWithExtension(request->out, ".ipuz");
    if (!pdf && !ipuz && !endsWithExtension(request->out, ".zvd"))
        return usage(
            withArgs(ztr("BatchCrossword", "%1: the output's name must end in .zvd, .pdf or .ipuz"), {request->out}));
    if (ipuz && options.count != 1)
        return usage(ztr("BatchCrossword", "an .ipuz file holds one crossword: leave out --count"));

    const std::optional<std::vector<AnswerEntry>> entries = readList(request->words);
    if (!entries)
        return 1;
    if (!request->seedGiven)
        options.seed = seedFromClock();

    // The clue lists are sized to their text, which needs fonts.
    const std::unique_ptr<QGuiApplication> app = makeHeadlessGuiApplication();

    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    TextMeasureContext measure;
    const std::vector<CrosswordSheetMiss> misses =
        buildCrosswordSheets(doc.model(), *entries, options, measure.context(),
                             batchProgress(options.count, ztr("BatchCrossword", "%1 of %2 crosswords laid out")));
    // Clue lists too long for their crossword's page take the next one with them.
    if (doc.model().pageLayout().getPageCount() > kMaxPageCount)
        return usage(withArgs(ztr("BatchCrossword", "the %1 crosswords of %2 and their solutions need more than the %3 "
                                                    "pages a document holds (their clue lists take pages of their "
                                                    "own): ask for fewer with --count"),
                              {std::to_string(options.count), request->words, std::to_string(kMaxPageCount)}));

    if (pdf) {
        PageExporter exporter;
        if (!exporter.exportToFile(doc.model(), request->out, ExportFormat::Pdf, error))
            return failBatch(
                withArgs(ztr("BatchArguments", "the PDF could not be written to %1.\n%2"), {request->out, error}));
    } else if (ipuz) {
        if (const int status = writeNthPuzzle(doc.model(), request->out, 1); status != 0)
            return status;
    } else if (!doc.save(request->out)) {
        return 1;
    }

    for (const CrosswordSheetMiss& miss : misses)
        sayError(withArgs(ztr("BatchCrossword", "crossword %1: %2"), {std::to_string(miss.puzzle), miss.message}));
    return misses.empty() ? 0 : 3;
}

} // namespace zentrova
