#include "app/HeadlessFill.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BatchArguments.h"
#include "app/HeadlessExport.h"
#include "app/HeadlessOptions.h"
#include "app/StderrUi.h"
#include "crossword/ClueListRefit.h"
#include "crossword/ClueSuggestions.h"
#include "crossword/CrosswordSheets.h"
#include "crossword/FillCrosswords.h"
#include "crossword/WordListFiles.h"
#include "crossword/WordListLanguages.h"
#include "crossword/XWord.h"
#include "document/CZentrovaDoc.h"
#include "foundation/Translate.h"
#include "foundation/Utf8.h"
#include "interchange/PuzzleFiles.h"
#include "interchange/PuzzleImport.h"
#include "model/Clipboard.h"
#include "model/DocumentModel.h"
#include "model/PageLayout.h"
#include "output/qt/ResolutionDialog.h"

namespace zentrova {

std::string fillUsage()
{
    return ztr("HeadlessFill", "  --fill IN OUT [--words LIST] [--seed N] [--time-limit S] [--min-score N]\n"
                               "         [--exclude FILE] [--puzzle N] [--clues]\n"
                               "                     give the empty answers of every crossword of IN (or of\n"
                               "                     puzzle N only) words of the list LIST (one word a line,\n"
                               "                     UTF-8, \"WORD;SCORE\" to score it 0 to 100, plain words 50;\n"
                               "                     or an installed list by its language: German, de, Deutsch;\n"
                               "                     default the English words of scowl scored by how common\n"
                               "                     they are, else the first installed list), each word scoring\n"
                               "                     N or more (default 50), the best fill found first by its\n"
                               "                     weakest word, then by its average; offensive words and those\n"
                               "                     of FILE (one a line) left out; keeping the answers typed;\n"
                               "                     write OUT as .zvd, .pdf, .ipuz or .puz (the first crossword\n"
                               "                     filled) and print the fill's average score and weakest\n"
                               "                     words. The same seed (default 1) gives the same fill; S\n"
                               "                     seconds at most (default 10, up to 86400). A PDF shows the\n"
                               "                     solutions on pages after the document's. Crosswords already\n"
                               "                     complete are left as they are. Exits 3, writing nothing,\n"
                               "                     when no fill is found.\n") +
           ztr("HeadlessFill", "                     --clues gives every empty clue of those crosswords the\n"
                               "                     first definition WordNet has for its answer (clues typed\n"
                               "                     are kept) and says which answers got none.\n");
}

namespace {

int malformed(const std::string& message)
{
    sayError(message);
    const std::string usage = ztr("HeadlessFill", "Usage: zentrova --fill IN OUT [options]\n") + fillUsage();
    std::fputs(usage.c_str(), stderr);
    return 2;
}

bool isDocumentPath(const std::string& path)
{
    const std::string lower = asciiLower(path);
    return lower.size() > 4 && lower.ends_with(".zvd");
}

// A day: longer than any fill is worth waiting for, and a number too large
// for a time limit ends up as none.
constexpr double kLongestFillSeconds = 86400;

// Seconds more than 0 and at most a day; nothing for anything else.
std::optional<double> secondsSwitch(const HeadlessLine& line)
{
    const auto it = line.values.find("--time-limit");
    if (it == line.values.end())
        return kDefaultFillSeconds;
    const char* text = it->second.c_str();
    char* end = nullptr;
    const double s = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(s > 0 && s <= kLongestFillSeconds))
        return std::nullopt;
    return s;
}

// The crosswords' solutions, filled, on pages of their own after the
// document's, as the batch commands' PDFs show theirs; one already shown
// where the document put it stays there.
void showFilledSolutions(DocumentModel& model, const std::vector<XWord*>& crosswords)
{
    std::vector<XWord*> hidden;
    for (XWord* crossword : crosswords)
        if (const PageItem* solution = crossword->getChild(2); solution && !solution->isShown())
            hidden.push_back(crossword);
    if (!hidden.empty())
        showCrosswordSolutions(model, hidden, model.pageLayout().getPageCount());
}

// Empty clues take WordNet's first suggestion; the standard output says how
// many entries have a clue and names those left without.
void writeClues(const std::vector<XWord*>& crosswords, ClueSuggester& suggester)
{
    for (std::size_t i = 0; i < crosswords.size(); ++i) {
        XWord& crossword = *crosswords[i];
        const SuggestedClues done = writeSuggestedClues(crossword.model, suggester);
        const std::string clued = std::to_string(done.suggested + done.typed), entries = std::to_string(done.entries),
                          suggested = std::to_string(done.suggested), typed = std::to_string(done.typed);
        std::string report =
            crosswords.size() > 1
                ? withArgs(ztr("HeadlessFill", "Crossword %1 clues: %2 of %3 entries have one (%4 suggested, %5 "
                                               "typed kept)"),
                           {std::to_string(i + 1), clued, entries, suggested, typed})
                : withArgs(ztr("HeadlessFill", "Clues: %1 of %2 entries have one (%3 suggested, %4 typed kept)"),
                           {clued, entries, suggested, typed});
        std::string unclued;
        for (const CrosswordWord* word : done.unclued) {
            const std::string number = std::to_string(word->number);
            unclued += (unclued.empty() ? "" : ", ") +
                       (word->down ? withArgs(ztr("HeadlessFill", "%1 Down %2"), {number, word->answer})
                                   : withArgs(ztr("HeadlessFill", "%1 Across %2"), {number, word->answer}));
        }
        if (!unclued.empty())
            report = withArgs(ztr("HeadlessFill", "%1; WordNet has none for %2"), {report, unclued});
        std::printf("%s\n", report.c_str());
        // Written clues are longer than empty ones: the lists grow to hold them
        // and the group is fitted again where they would run off the page.
        refitClueLists(crossword);
    }
}

} // namespace

int runFillCommand(const HeadlessLine& line, const char* programName)
{
    const std::string& in = line.operands[0];
    const std::string& out = line.operands[1];
    const std::optional<ExportFormat> format = formatForPath(out);
    const bool document = isDocumentPath(out);
    const bool pdf = format == ExportFormat::Pdf;
    const std::optional<PuzzleFormat> puzzleFormat = format ? (*format)->puzzle : std::nullopt;
    if (!document && !pdf && !puzzleFormat)
        return failBatch(
            withArgs(ztr("HeadlessFill", "%1: the file's name must end in .zvd, .pdf, .ipuz or .puz"), {out}));
    std::uint32_t seed = 1;
    std::string refusal;
    if (const auto given = line.values.find("--seed");
        given != line.values.end() && !seedOption(seed).apply(given->second, refusal))
        return malformed(refusal);
    const std::optional<double> seconds = secondsSwitch(line);
    if (!seconds)
        return malformed(
            withArgs(ztr("HeadlessFill", "--time-limit must be a number of seconds more than 0 and at most %1"),
                     {std::to_string(int(kLongestFillSeconds))}));
    const std::optional<int> minScore = intSwitch(line, "--min-score", kDefaultMinScore, 0, kMaxWordScore);
    if (!minScore)
        return malformed(withArgs(ztr("HeadlessFill", "--min-score must be a whole number from 0 to %1"),
                                  {std::to_string(kMaxWordScore)}));
    const auto exclude = line.values.find("--exclude");
    std::string exclusionError;
    const std::shared_ptr<const ExcludedWords> excluded =
        fillExclusions(exclude != line.values.end() ? exclude->second : std::string(), exclusionError);
    if (!excluded)
        return failBatch(exclusionError);
    const bool onePuzzle = line.values.count("--puzzle") > 0;
    const int puzzle = intSwitch(line, "--puzzle", 1, 1, 32767).value_or(1);

    const auto words = line.values.find("--words");
    const NamedWordList named =
        words != line.values.end() ? wordListNamed(words->second) : NamedWordList{defaultWordListPath(), {}};
    if (!named.error.empty())
        return failBatch(named.error);
    const std::string& listPath = named.path;
    if (listPath.empty())
        return failBatch(ztr("HeadlessFill", "no word list is installed: give one with --words LIST"));
    const LoadedWordList list = loadWordList(listPath);
    if (!list.list)
        return failBatch(list.error);

    // Asked for clues, the database must be there before the fill is worth running.
    std::unique_ptr<ClueSuggester> suggester;
    if (line.values.count("--clues")) {
        std::string error;
        suggester = ClueSuggester::open(WordNet::defaultFolder(), error);
        if (!suggester)
            return failBatch(error);
    }

    // Pages need fonts; documents and puzzle files do not.
    std::optional<HeadlessPlatform> platform;
    if (pdf && !document)
        platform.emplace(programName);
    StderrUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    if (!openAnyDocument(doc, in))
        return 1;

    std::vector<XWord*> crosswords;
    if (onePuzzle) {
        auto* crossword = dynamic_cast<XWord*>(puzzleAt(doc.model(), puzzle));
        if (!crossword)
            return failBatch(
                withArgs(ztr("HeadlessFill", "puzzle %1 of %2 is no crossword"), {std::to_string(puzzle), in}));
        crosswords.push_back(crossword);
    } else {
        for (int i = 0; i < doc.model().itemCount(); ++i)
            if (auto* crossword = dynamic_cast<XWord*>(doc.model().itemAt(i)))
                crosswords.push_back(crossword);
    }
    FillOptions options;
    options.seed = seed;
    options.timeLimitSeconds = *seconds;
    options.minScore = *minScore;
    options.excluded = excluded;
    const CrosswordsFill fill = fillCrosswords(crosswords, *list.list, options);
    if (!fill.filled()) {
        sayError(fill.message);
        return fill.status == FillStatus::BadInput ? 1 : 3;
    }
    for (const std::string& quality : fill.qualities)
        std::printf("%s\n", quality.c_str());
    if (suggester)
        writeClues(crosswords, *suggester);

    if (document)
        return doc.save(out) ? 0 : 1;
    if (pdf) {
        showFilledSolutions(doc.model(), crosswords);
        if (doc.model().pageLayout().getPageCount() > kMaxPageCount)
            return failBatch(
                withArgs(ztr("HeadlessFill", "the solutions would take %1 past the %2 pages a document holds"),
                         {out, std::to_string(kMaxPageCount)}));
        return writePages(doc.model(), out, *format, kDefaultExportDpi);
    }
    std::string error;
    if (!writePuzzleFile(crosswords.front(), *puzzleFormat, out, error))
        return failBatch(withArgs(ztr("HeadlessExport", "the puzzle could not be written to %1.\n%2"), {out, error}));
    return 0;
}

} // namespace zentrova
