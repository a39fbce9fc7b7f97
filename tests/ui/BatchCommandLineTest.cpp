#include <gtest/gtest.h>

#include "ui/RunZentrova.h"

namespace {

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
        {{"--crossword", "words.txt", "out.zvd", "--count", "0"},
         "zentrova: --count must be a whole number from 1 to 1000\n"},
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
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ZentrovaRun run = runZentrova(c.args);
        EXPECT_EQ(run.exitCode, 2);
        const QString usage = "Usage: zentrova " + c.args[0] + " WORDS OUT [options]\n";
        EXPECT_TRUE(run.errors.startsWith(QString::fromUtf8(c.said) + usage)) << run.errors.toStdString();
    }
}
