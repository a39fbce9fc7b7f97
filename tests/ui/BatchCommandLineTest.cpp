/*
 * Runs the batch command line in-process through runZentrova and checks its exit status and error
 * text. One test feeds malformed argument lists and expects status 2, the fault line, then the
 * command's usage. The other makes the largest allowed word-search batch, opens the written file
 * again and counts its pages and its shown solutions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dialogs/Ui.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/DocumentModel.h"
#include "ui/RunZentrova.h"

using namespace zentrova;

namespace {

// 800 puzzles take 800 pages, and their 800 solutions, four to a page, take 200 more: exactly the
// 1000 a document holds. So 0, 801 and 1000 all get this message.
const char* const kCountRefusal = "zentrova: --count must be a whole number from 1 to 800 (each puzzle takes a page "
                                  "and four solutions another; a document holds at most 1000 pages)\n";

// One malformed invocation: the arguments after the program name and the exact fault line expected
// before the usage.
struct Case {
    QStringList args;
    const char* said;
};

} // namespace

// A malformed line is refused before any file is read: exit status 2, the
// fault named, then the command's usage.
TEST(BatchCommandLine, AMalformedLineExitsTwoNamingTheFault)
{
    const Case cases[] = {
        {{"--crossword", "words.txt"}, "zentrova: give the word list and the output file\n"},
        {{"--crossword", "words.txt", "out.zvd", "--count"}, "zentrova: --count needs a value\n"},
        {{"--crossword", "words.txt", "out.zvd", "--count", "0"}, kCountRefusal},
        // Past 800 the puzzles and their solutions would pass the 1,000 pages a document holds.
        {{"--crossword", "words.txt", "out.zvd", "--count", "801"}, kCountRefusal},
        {{"--wordsearch", "words.txt", "out.zvd", "--count", "1000"}, kCountRefusal},
        {{"--crossword", "words.txt", "out.zvd", "--seed", "4294967296"},
         "zentrova: --seed must be a whole number from 0 to 4294967295\n"},
        {{"--crossword", "words.txt", "out.zvd", "--lower"}, "zentrova: unknown option --lower\n"},
        {{"--wordsearch", "words.txt", "out.zvd", "--size", "51"},
         "zentrova: --size must be a whole number from 1 to 50\n"},
        {{"--wordsearch", "words.txt", "out.zvd", "--difficulty", "tricky"},
         "zentrova: --difficulty must be easy, medium or hard\n"},
        {{"--wordsearch", "words.txt", "out.zvd", "--blocks"}, "zentrova: unknown option --blocks\n"},
        {{"--wordsearch", "words.txt", "out.ipuz"}, "zentrova: out.ipuz: the output's name must end in .zvd or .pdf\n"},
    };
    for (const Case& c : cases) {
        // Names the argument list in any failure reported from this pass of the loop.
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ZentrovaRun run = runZentrova(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // args[0] is --crossword or --wordsearch as given, so the usage names that command;
        // startsWith allows anything printed after it.
        const QString usage = "Usage: zentrova " + c.args[0] + " WORDS OUT [options]\n";
        EXPECT_TRUE(run.errors.startsWith(QString::fromUtf8(c.said) + usage)) << run.errors.toStdString();
    }
}

// The largest batch fills the pages a document holds, and every one of them,
// solutions included, is there when it is opened again.
TEST(BatchCommandLine, TheLargestBatchReadsBackWhole)
{
    QTemporaryDir dir;
    const QString words = dir.filePath("words.txt"), out = dir.filePath("sheets.zvd");
    QFile list(words);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("ab\n");
    list.close();
    const ZentrovaRun run = runZentrova({"--wordsearch", words, out, "--count", "800", "--size", "2", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    ASSERT_TRUE(doc.load(QFile::encodeName(out).toStdString()));
    EXPECT_EQ(doc.model().pageLayout().getPageCount(), 1000);
    int solutions = 0;
    // A solution counts only when shown and its top lies at least 800 × 297 mm down, past the
    // first 800 page heights where the puzzles end.
    for (int i = 0; i < doc.model().itemCount(); ++i)
        if (const PageItem* item = doc.model().itemAt(i); item->typeName() == "WordSearchAnswer" && item->isShown())
            solutions += item->getRect().top.millimetres >= 800 * 297.0f;
    EXPECT_EQ(solutions, 800);
}
