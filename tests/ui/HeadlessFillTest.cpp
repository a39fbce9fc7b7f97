#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>
#include <string>
#include <vector>

#include "crossword/CrosswordFill.h"
#include "crossword/WordListFiles.h"
#include "crossword/XWord.h"
#include "dialogs/Ui.h"
#include "document/CZentrovaDoc.h"
#include "interchange/PuzzleImport.h"
#include "model/Clipboard.h"
#include "model/DocumentModel.h"
#include "settings/Preferences.h"
#include "support/CrosswordGridText.h"
#include "ui/RunZentrova.h"
#include "wizard/CrosswordPatterns.h"

using namespace zentrova;

namespace {

const char* kDictionary = "/usr/share/dict/american-english";

std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A document holding one crossword for each pattern given.
void writeCrosswords(const QString& path, const std::vector<CrosswordModel>& patterns)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    Preferences::instance().setShowWizard(false);
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    doc.onNewDocument();
    float top = 10;
    for (const CrosswordModel& pattern : patterns) {
        auto* xw = static_cast<XWord*>(doc.model().createPuzzle("xword", LengthRect::mm(top, top + 60, 10, 70)));
        ASSERT_TRUE(xw);
        xw->model = pattern;
        xw->updateClueLists();
        top += 130;
    }
    ASSERT_TRUE(doc.save(local(path)));
    Preferences::installStore(nullptr);
}

std::vector<CrosswordModel> crosswordsOf(const QString& path)
{
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    std::vector<CrosswordModel> models;
    EXPECT_TRUE(openAnyDocument(doc, local(path)));
    for (int i = 0; i < doc.model().itemCount(); ++i)
        if (auto* xw = dynamic_cast<XWord*>(doc.model().itemAt(i)))
            models.push_back(xw->model);
    return models;
}

std::vector<std::string> answersOf(const CrosswordModel& m)
{
    std::vector<std::string> out;
    for (const CrosswordWord& w : m.words)
        out.push_back(w.answer);
    return out;
}

// A file of the text in the folder; its path.
QString fileIn(const QTemporaryDir& dir, const char* name, const char* text)
{
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return dir.filePath(name);
}

CrosswordModel wizardPattern(int size)
{
    CrosswordModel m;
    applyCrosswordPattern(m, size, size == 9 ? mediumCrosswordPattern() : largeCrosswordPattern());
    return m;
}

bool holdsAsAWord(const std::string& clue, const std::string& answer)
{
    const QRegularExpression word("\\b" + QRegularExpression::escape(QString::fromStdString(answer)) + "\\b",
                                  QRegularExpression::CaseInsensitiveOption);
    return word.match(QString::fromStdString(clue)).hasMatch();
}

} // namespace

TEST(HeadlessFill, FillsTheWizardPatternsKeepingTypedAnswersIntoEveryFormat)
{
    const LoadedWordList list = loadWordList(kDictionary);
    if (!list.list)
        GTEST_SKIP() << list.error;
    QTemporaryDir dir;
    const QString in = dir.filePath("patterns.zvd");
    CrosswordModel medium = wizardPattern(9);
    // A word of the list in the first slot, typed before the fill.
    medium.words[0].answer = list.list->text(medium.words[0].length, 0);
    medium.recompute();
    const CrosswordModel large = wizardPattern(11);
    writeCrosswords(in, {medium, large});

    const QString out = dir.filePath("filled.zvd");
    ZentrovaRun run = runZentrova({"--fill", in, out, "--words", kDictionary, "--seed", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<CrosswordModel> filled = crosswordsOf(out);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(fillFault(medium, answersOf(filled[0]), *list.list), "");
    EXPECT_EQ(fillFault(large, answersOf(filled[1]), *list.list), "");
    EXPECT_EQ(filled[0].words[0].answer, medium.words[0].answer) << "the typed answer is kept";

    // The same seed, the same fill; --puzzle fills that crossword alone.
    const QString again = dir.filePath("again.zvd");
    ASSERT_EQ(runZentrova({"--seed", "5", "--fill", in, again, "--words", kDictionary}).exitCode, 0);
    EXPECT_EQ(answersOf(crosswordsOf(again)[1]), answersOf(filled[1]));
    const QString second = dir.filePath("second.zvd");
    run = runZentrova({"--fill", in, second, "--puzzle", "2", "--words", kDictionary});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(answersOf(crosswordsOf(second)[0]), answersOf(medium));
    EXPECT_EQ(fillFault(large, answersOf(crosswordsOf(second)[1]), *list.list), "");

    // The system's list is the default; puzzle files and pages are written too
    // (.puz from a pattern whose words are the grid's runs, as .puz must be).
    const QString small = dir.filePath("small.zvd");
    writeCrosswords(small, {crosswordFromGridText("...\n#.#\n...\n")});
    for (const char* name : {"filled.ipuz", "filled.puz", "filled.pdf"}) {
        run = runZentrova({"--fill", QString(name).endsWith(".puz") ? small : in, dir.filePath(name)});
        EXPECT_EQ(run.exitCode, 0) << name << run.errors.toStdString();
        EXPECT_GT(QFile(dir.filePath(name)).size(), 60) << name;
    }
    QFile ipuz(dir.filePath("filled.ipuz"));
    ASSERT_TRUE(ipuz.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ipuz.readAll().contains("\"solution\"")) << "the fill is the puzzle's solution";
}

// Each bad input is named, exits as documented and writes nothing.
TEST(HeadlessFill, BadInputsSayWhichAndWriteNothing)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("h.zvd");
    writeCrosswords(in, {crosswordFromGridText("...\n#.#\n...\n")});
    const QString wide = dir.filePath("wide.zvd");
    writeCrosswords(wide, {crosswordFromGridText("....\n")});
    const QString three = dir.filePath("three.zvd");
    writeCrosswords(three, {crosswordFromGridText("...\n###\n...\n###\n...\n")});
    const QString none = dir.filePath("none.zvd");
    writeCrosswords(none, {});
    auto listFile = [&](const char* name, const char* text) { return fileIn(dir, name, text); };
    const QString words = listFile("words", "cat\ndog\nemu\nyak\n");
    const QString empty = listFile("empty", "\n42\n");
    const QString missing = dir.filePath("missing");

    struct Case {
        QStringList args; // OUT is added
        int exitCode;
        QString message;
    };
    const Case cases[] = {
        {{in, "--words", missing}, 1, "Cannot read the word list " + missing + ": No such file or directory"},
        {{in, "--words", empty}, 1, "The word list " + empty + " has no words of letters only"},
        {{wide, "--words", words}, 1, "The word list has no word of 4 letters, which slot 1 Across needs"},
        {{three, "--words", listFile("two", "cat\ndog\n")},
         1,
         "The word list has only 2 words of 3 letters, too few for the 3 slots of 3 letters"},
        {{none, "--words", words}, 1, "The document holds no crossword to fill"},
        {{in, "--words", words, "--puzzle", "2"}, 1, "puzzle 2 of " + in + " is no crossword"},
        {{dir.filePath("absent.zvd"), "--words", words}, 1, ""},
        {{in, "--words", words}, 3, "No fill exists"},
        {{in, "--words", words, "--time-limit", "0"},
         2,
         "--time-limit must be a number of seconds more than 0 and at most 86400"},
        {{in, "--words", words, "--time-limit", "1e308"},
         2,
         "--time-limit must be a number of seconds more than 0 and at most 86400"},
        {{in, "--words", words, "--seed", "4294967296"}, 2, "--seed must be a whole number from 0 to 4294967295"},
        {{in, "--words", words, "--seed", "-1"}, 2, "--seed must be a whole number from 0 to 4294967295"},
    };
    const QString out = dir.filePath("out.zvd");
    for (const Case& c : cases) {
        const ZentrovaRun run = runZentrova(QStringList{"--fill"} + c.args + QStringList{out});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString() << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.args.join(' ').toStdString();
    }
    const ZentrovaRun wrongKind = runZentrova({"--fill", in, dir.filePath("out.png"), "--words", words});
    EXPECT_EQ(wrongKind.exitCode, 1);
    EXPECT_TRUE(wrongKind.errors.contains(".zvd, .pdf, .ipuz or .puz")) << wrongKind.errors.toStdString();
}

// A crossword already complete is left as it is while the others are filled;
// a PDF shows the filled answers in the solutions, on a page after the
// document's, as the batch commands' PDFs do.
TEST(HeadlessFill, CompleteCrosswordsStayAndAPdfShowsTheSolutionsOnAPageOfTheirOwn)
{
    QTemporaryDir dir;
    CrosswordModel done = crosswordFromGridText("....\n");
    done.words[0].answer = "WREN";
    done.recompute();
    const QString in = dir.filePath("two.zvd");
    writeCrosswords(in, {done, crosswordFromGridText("...\n")});
    QFile list(dir.filePath("words"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("cat\n");
    list.close();

    const QString filled = dir.filePath("filled.zvd");
    ZentrovaRun run = runZentrova({"--fill", in, filled, "--words", list.fileName(), "--seed", "4294967295"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<CrosswordModel> crosswords = crosswordsOf(filled);
    ASSERT_EQ(crosswords.size(), 2u);
    EXPECT_EQ(crosswords[0].words[0].answer, "WREN");
    EXPECT_EQ(crosswords[1].words[0].answer, "CAT");

    const QString pdf = dir.filePath("filled.pdf");
    run = runZentrova({"--fill", in, pdf, "--words", list.fileName()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const auto tool = [](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    EXPECT_TRUE(tool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2\\b"))) << "the document's page, then the solutions'";
    const QString solutions = tool("pdftotext", {"-f", "2", "-l", "2", pdf, "-"}).remove(QRegularExpression("\\s"));
    EXPECT_TRUE(solutions.contains("WREN")) << solutions.toStdString();
    EXPECT_TRUE(solutions.contains("CAT")) << solutions.toStdString();
}

// --words takes a language's name in English or its own, or its code, in any
// case; an unknown one is refused naming the lists installed.
TEST(HeadlessFill, WordsByLanguageFillFromThatList)
{
    const LoadedWordList german = loadWordList("/usr/share/dict/ngerman");
    if (!german.list)
        GTEST_SKIP() << german.error;
    QTemporaryDir dir;
    const QString in = dir.filePath("medium.zvd");
    const CrosswordModel medium = wizardPattern(9);
    writeCrosswords(in, {medium});
    std::vector<std::string> first;
    for (const char* name : {"German", "de", "DEUTSCH"}) {
        const QString out = dir.filePath("filled.zvd");
        const ZentrovaRun run = runZentrova({"--fill", in, out, "--words", name});
        ASSERT_EQ(run.exitCode, 0) << name << run.errors.toStdString();
        const std::vector<std::string> answers = answersOf(crosswordsOf(out)[0]);
        EXPECT_EQ(fillFault(medium, answers, *german.list), "") << name;
        if (first.empty())
            first = answers;
        EXPECT_EQ(answers, first) << name << " names the same list";
    }
    const ZentrovaRun unknown = runZentrova({"--fill", in, dir.filePath("out.zvd"), "--words", "Klingon"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.errors.contains("--words Klingon: no such file, and no installed word list of that language; "
                                        "the installed ones are "))
        << unknown.errors.toStdString();
    EXPECT_TRUE(unknown.errors.contains("German")) << unknown.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.zvd")));
}

// Ä, É, Ñ and ß are letters of their own, one a square, from the list
// through the fill to the saved grid, the puzzle files and the printed solution.
TEST(HeadlessFill, LettersPastAsciiTakeASquareEachEndToEnd)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("ring.zvd");
    writeCrosswords(in, {crosswordFromGridText("...\n.#.\n...\n")});
    QFile list(dir.filePath("words"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("äßé\näño\néña\noßa\n");
    list.close();

    const QString filled = dir.filePath("filled.zvd");
    ZentrovaRun run = runZentrova({"--fill", in, filled, "--words", list.fileName()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const CrosswordModel ring = crosswordsOf(filled)[0];
    std::multiset<std::string> answers;
    for (const CrosswordWord& w : ring.words)
        answers.insert(w.answer);
    EXPECT_EQ(answers, (std::multiset<std::string>{"ÄßÉ", "ÄÑO", "ÉÑA", "OßA"})) << "ß has no single upper case";
    EXPECT_EQ(ring.solution[0][0], U'Ä');
    EXPECT_EQ(ring.solution[1][1], char32_t(0));

    const QString ipuz = dir.filePath("filled.ipuz");
    ASSERT_EQ(runZentrova({"--fill", in, ipuz, "--words", list.fileName()}).exitCode, 0);
    QFile puzzle(ipuz);
    ASSERT_TRUE(puzzle.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(puzzle.readAll());
    for (const char* square : {"\"Ä\"", "\"ß\"", "\"É\"", "\"Ñ\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(square))) << square << " in " << text.toStdString();

    // .puz holds Latin-1, which has all four.
    const QString puz = dir.filePath("filled.puz");
    ASSERT_EQ(runZentrova({"--fill", in, puz, "--words", list.fileName()}).exitCode, 0);
    QFile puzFile(puz);
    ASSERT_TRUE(puzFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = puzFile.readAll();
    for (const char latin1 : {'\xC4', '\xDF', '\xC9', '\xD1'})
        EXPECT_TRUE(bytes.contains(latin1)) << int(static_cast<unsigned char>(latin1));

    const QString pdf = dir.filePath("filled.pdf");
    ASSERT_EQ(runZentrova({"--fill", in, pdf, "--words", list.fileName()}).exitCode, 0);
    QProcess toText;
    toText.start("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    toText.waitForFinished();
    const QString printed = QString::fromUtf8(toText.readAllStandardOutput());
    for (const char* letter : {"Ä", "ß", "É", "Ñ"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(letter))) << letter << " in " << printed.toStdString();
}

// --fill prints the fill's quality, fills no word below --min-score and none
// of the offensive words or those of --exclude, and names a bad score's line.
TEST(HeadlessFill, ScoresMinimumAndExclusionsShapeTheFillAndItsReport)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("one.zvd");
    writeCrosswords(in, {crosswordFromGridText("....\n")});
    auto file = [&](const char* name, const char* text) { return fileIn(dir, name, text); };
    const QString words = file("scored", "slut;100\nwren;95\nlark;80\nmoth;30\n");
    const QString mine = file("mine", "# not this one\nwren\n");
    const QString out = dir.filePath("out.zvd");

    struct Case {
        QStringList args;
        std::string answer;
        QString report;
    };
    const Case cases[] = {
        {{}, "WREN", "Average score 95.0; weakest 95: WREN"},
        {{"--exclude", mine}, "LARK", "Average score 80.0; weakest 80: LARK"},
        {{"--exclude", mine, "--min-score", "20"}, "LARK", "weakest 80: LARK"},
    };
    for (const Case& c : cases) {
        const ZentrovaRun run = runZentrova(QStringList{"--fill", in, out, "--words", words} + c.args);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.output.contains(c.report)) << run.output.toStdString();
        EXPECT_EQ(crosswordsOf(out)[0].words[0].answer, c.answer) << c.args.join(' ').toStdString();
    }

    QFile::remove(out);
    ZentrovaRun run = runZentrova({"--fill", in, out, "--words", words, "--exclude", mine, "--min-score", "81"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.errors.contains("slot 1 Across can take no word from the list scored 81 or more"))
        << run.errors.toStdString();
    run = runZentrova({"--fill", in, out, "--words", words, "--min-score", "high"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains("--min-score must be a whole number from 0 to 100")) << run.errors.toStdString();
    run = runZentrova({"--fill", in, out, "--words", file("bad", "wren;95\nlark;loud\n")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("line 2 (\"lark;loud\")")) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

// --clues: a typed clue stays, empty ones take WordNet's first definition,
// none holds its answer, and the standard output counts them.
TEST(HeadlessFill, CluesFillTheEmptyCluesAndKeepTheTypedOnes)
{
    if (!QFile::exists("/usr/share/wordnet/index.noun"))
        GTEST_SKIP() << "wordnet-base is not installed";
    QTemporaryDir dir;
    CrosswordModel pattern = crosswordFromGridText("...\n#.#\n...\n");
    for (CrosswordWord& w : pattern.words) {
        if (w.number == 1)
            w.answer = "CAT", w.clue = "Feline";
        if (w.number == 2)
            w.answer = "ASH";
    }
    pattern.recompute();
    const QString in = dir.filePath("in.zvd");
    writeCrosswords(in, {pattern});
    QFile list(dir.filePath("words"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("ohm\n");
    list.close();

    const QString out = dir.filePath("out.zvd");
    const ZentrovaRun run = runZentrova({"--fill", in, out, "--words", list.fileName(), "--clues"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The fill's quality line first, then the clues'.
    EXPECT_EQ(run.output, "Average score 50.0; weakest 50: OHM\n"
                          "Clues: 3 of 3 entries have one (2 suggested, 1 typed kept)\n");
    const std::vector<CrosswordModel> filled = crosswordsOf(out);
    ASSERT_EQ(filled.size(), 1u);
    for (const CrosswordWord& w : filled[0].words) {
        ASSERT_FALSE(w.clue.empty()) << w.answer;
        EXPECT_FALSE(holdsAsAWord(w.clue, w.answer)) << w.clue;
        if (w.number == 1) {
            EXPECT_EQ(w.clue, "Feline");
        }
        if (w.number == 3) {
            EXPECT_EQ(w.answer, "OHM");
        }
    }

    // Without the database, it says so before filling and writes nothing.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WNSEARCHDIR", dir.filePath("no-wordnet"));
    const ZentrovaRun missing = runZentrova({"--fill", in, out + ".zvd", "--words", list.fileName(), "--clues"}, env);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errors.contains("WordNet's database is not installed (" + dir.filePath("no-wordnet") +
                                        "): install the package wordnet-base"))
        << missing.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out + ".zvd"));
}

// The daily-style 15 x 15 filled from the default list (common words, no
// names or abbreviations, as a newsletter's fill would be): nine entries in
// ten or more get a clue, and no clue holds its answer.
TEST(HeadlessFill, CluesCoverNineInTenEntriesOfADaily15x15)
{
    if (defaultWordListPath().empty() || !QFile::exists("/usr/share/wordnet/index.noun"))
        GTEST_SKIP() << "no word list or no WordNet";
    QTemporaryDir dir;
    QFile patternFile(QString(ZENTROVA_TEST_DATA) + "/crossword/daily-15x15.txt");
    ASSERT_TRUE(patternFile.open(QIODevice::ReadOnly));
    const QString in = dir.filePath("daily.zvd");
    writeCrosswords(in, {crosswordFromGridText(patternFile.readAll().toStdString())});

    const QString out = dir.filePath("clued.zvd");
    const ZentrovaRun run =
        runZentrova({"--fill", in, out, "--clues", "--time-limit", "60"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QRegularExpressionMatch counts = QRegularExpression("Clues: (\\d+) of (\\d+) entries").match(run.output);
    ASSERT_TRUE(counts.hasMatch()) << run.output.toStdString();
    EXPECT_GE(counts.captured(1).toDouble(), 0.9 * counts.captured(2).toDouble()) << run.output.toStdString();
    const std::vector<CrosswordModel> clued = crosswordsOf(out);
    ASSERT_EQ(clued.size(), 1u);
    for (const CrosswordWord& w : clued[0].words)
        EXPECT_FALSE(holdsAsAWord(w.clue, w.answer)) << w.answer << ": " << w.clue;
}
