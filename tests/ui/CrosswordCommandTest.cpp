/*
 * Runs the command-line program through runZentrova with --crossword on word lists written into a
 * temporary directory, then inspects what it leaves behind. PDF output is checked through the
 * external pdfinfo and pdftotext tools. An .ipuz file is read back with readPuzzleBytes. Failed
 * runs are judged by exit code, by error text and by whether an output file exists. Each test
 * writes its list, runs the program and asserts the exit code before looking at any output.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "foundation/WholeFile.h"
#include "interchange/PuzzleFiles.h"
#include "ui/RunZentrova.h"

using namespace zentrova;

namespace {

// Eight answers, each with a clue; only Saturn's clue contains "brightest", so finding that word
// on a page shows this list's clues are printed there.
const char* const kEight = "planet: It goes round a star\n"
                           "comet: An icy visitor with a tail\n"
                           "moon: It goes round a planet\n"
                           "nebula: A cloud of gas and dust\n"
                           "orbit: The path round a star\n"
                           "galaxy: Billions of stars together\n"
                           "meteor: A shooting star\n"
                           "Saturn: The planet with the brightest rings\n";

// Writes the bytes under name inside dir and returns the full path; a failed open is only a
// non-fatal test failure, and the path is returned either way.
QString write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// What a PDF reader makes of the file: its page count and its text.
QString pdfTool(const char* tool, const QStringList& args)
{
    // Only standard output is returned; a run that passes the 60-second limit is a non-fatal
    // failure, and whatever output arrived by then is still returned.
    QProcess p;
    p.start(tool, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(CrosswordCommand, TenCrosswordsIntoOnePdfThenTheirSolutions)
{
    QTemporaryDir dir;
    const QString words = write(dir, "space.txt", kEight);
    const QString out = dir.filePath("ten.pdf");
    // The fixed seed is what lets this test expect an exact page count.
    const ZentrovaRun run = runZentrova({"--crossword", words, out, "--count", "10", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString info = pdfTool("pdfinfo", {out});
    // Thirteen pages for ten crosswords: ten puzzle pages, then pages that carry the solutions.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+13\\n"))) << info.toStdString();
    // Page 1 and page 10 each hold a crossword's clue lists; page 11 holds solutions, not clues.
    for (const char* page : {"1", "10"}) {
        // -f and -l limit pdftotext to that single page, and "-" sends the text to standard
        // output, which pdfTool returns.
        const QString text = pdfTool("pdftotext", {"-f", page, "-l", page, out, "-"});
        EXPECT_TRUE(text.contains("Across") && text.contains("Down")) << page;
        EXPECT_TRUE(text.contains("brightest")) << page << text.toStdString();
    }
    EXPECT_FALSE(pdfTool("pdftotext", {"-f", "11", "-l", "11", out, "-"}).contains("Across"));
}

TEST(CrosswordCommand, OneCrosswordIntoIpuzReadsBackWithItsAnswersAndClues)
{
    QTemporaryDir dir;
    // A comma-separated list with non-ASCII letters; the expected result upper-cases the answers
    // (Äpfel becomes ÄPFEL) and keeps the clues as typed.
    const QString words = write(dir, "space.csv", "Äpfel,Obst vom Baum\nBirne,Auch Obst\nErdbeere,Rot und süß\n");
    const QString out = dir.filePath("one.ipuz");
    const ZentrovaRun run = runZentrova({"--crossword", words, out, "--seed", "1", "--blocks"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    std::string bytes, error;
    // The path goes through QFile::encodeName to get the bytes the file system expects; the read
    // is capped at 1 << 20 bytes (1 MiB).
    ASSERT_TRUE(readWholeFile(QFile::encodeName(out).toStdString(), bytes, error, 1 << 20)) << error;
    const ImportOutcome read = readPuzzleBytes(bytes, PuzzleFormat::Ipuz);
    ASSERT_TRUE(read.puzzle) << read.error;
    const CrosswordModel& m = read.puzzle->crossword;
    ASSERT_EQ(m.words.size(), 3u);
    std::vector<std::string> answers;
    for (const CrosswordWord& w : m.words)
        answers.push_back(w.answer + "|" + w.clue);
    // Sorted so the check does not depend on word order; as UTF-8 bytes, Ä begins with 0xC3, so
    // "ÄPFEL|..." sorts after "BIRNE" and "ERDBEERE".
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"BIRNE|Auch Obst", "ERDBEERE|Rot und süß", "ÄPFEL|Obst vom Baum"}));
}

TEST(CrosswordCommand, BadListsWriteNothingAndUnconnectedAnswersAreNamed)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* list;
        int exit;
        const char* said;
    };
    // Exit 1 means the list was refused, and the message names the failing line: an empty list, a
    // clue with no answer, a digit, "Moon" repeating "moon" regardless of case, or a 52-letter
    // answer. Exit 3 means the file was still written but the unconnected answer is named.
    const Case cases[] = {
        {"empty.txt", "\n\n", 1, "no answers"},
        {"noanswer.txt", "moon: fine\n: no answer here\n", 1, "Line 2"},
        {"digit.txt", "moon: fine\nr2d2: a robot\n", 1, "Line 2"},
        {"twice.txt", "moon: fine\nstar: ok\nMoon: again\n", 1, "Line 3"},
        {"long.txt", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz: too long\n", 1, "Line 1"},
        {"apart.txt", "moon: fine\nnoon: fine too\nxyz: shares nothing\n", 3, "\"xyz\" (line 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString words = write(dir, c.name, c.list);
        const QString out = dir.filePath(QString(c.name) + ".zvd");
        const ZentrovaRun run = runZentrova({"--crossword", words, out, "--seed", "1"});
        EXPECT_EQ(run.exitCode, c.exit) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.said)) << run.errors.toStdString();
        // An output file is expected only in the exit-3 case; a refused list writes nothing.
        EXPECT_EQ(QFile::exists(out), c.exit == 3);
    }
    // Two crosswords into one .ipuz is expected to stop with exit code 2.
    const ZentrovaRun many = runZentrova({"--crossword", dir.filePath("apart.txt"), dir.filePath("x.ipuz"), "--count", "2"});
    EXPECT_EQ(many.exitCode, 2) << "an .ipuz file holds one crossword";
}

TEST(CrosswordCommand, TitlePrintsOverTheCrosswordAndMustSaySomething)
{
    QTemporaryDir dir;
    const QString words = write(dir, "space.txt", kEight);
    const QString out = dir.filePath("titled.pdf");
    const ZentrovaRun run = runZentrova({"--crossword", words, out, "--seed", "1", "--title", "The Night Sky"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString page = pdfTool("pdftotext", {"-f", "1", "-l", "1", out, "-"});
    // The title must be the first text on page 1.
    EXPECT_TRUE(page.trimmed().startsWith("The Night Sky")) << page.toStdString();

    // A title of a single space counts as empty: exit 2, a message, and no PDF written.
    const ZentrovaRun blank = runZentrova({"--crossword", words, dir.filePath("blank.pdf"), "--title", " "});
    EXPECT_EQ(blank.exitCode, 2);
    EXPECT_TRUE(blank.errors.contains("--title needs a text")) << blank.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("blank.pdf")));
}
