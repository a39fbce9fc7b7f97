#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cctype>
#include <functional>
#include <string>

#include "ui/RunZentrova.h"

// Hand-made files that once made the program slow, huge or wrong, run
// through the real `zentrova --export` as a user would. Each row states the
// refusal or the sane result; how fast they go is the benchmarks' business.

namespace {

std::string document(const std::string& pageLayout, const std::string& items)
{
    return "<?xml version=\"1.0\"?>\n<zentrova><document><grid size=\"2.000000\"/>" + pageLayout + "<items>" + items +
           "</items></document></zentrova>\n";
}

std::string page(double widthMm, double heightMm, int pages = 1)
{
    return "<pagelayout xsize=\"" + std::to_string(widthMm) + "\" ysize=\"" + std::to_string(heightMm) +
           "\" pages=\"" + std::to_string(pages) + "\" pagesizename=\"Custom\"/>";
}

std::string textBox(double left, double top, double right, double bottom, const std::string& text)
{
    return "<textbox l=\"" + std::to_string(left) + "\" r=\"" + std::to_string(right) + "\" t=\"" +
           std::to_string(top) + "\" b=\"" + std::to_string(bottom) +
           "\" sel=\"0\" id=\"11\"><text color=\"0\" justify=\"0\">" + text +
           "</text><border color=\"0\" width=\"0.500000\" show=\"1\"/><fill color=\"16777215\" show=\"1\"/>"
           "<font height=\"14\" weight=\"400\" italic=\"0\" underline=\"0\" strikeout=\"0\" face=\"Arial\" "
           "paf=\"34\"/></textbox>";
}

// A pasted word list: 300,000 characters in one paragraph.
std::string wordList()
{
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += (i % 5 == 0 ? "hippopotamus " : "ox ");
    return text;
}

struct HostileFile {
    const char* name;
    std::function<std::string()> content;
    const char* output;  // the picture asked for; its extension names the format
    const char* refusal; // part of the message when refused; nullptr when the export must succeed
};

const HostileFile kHostileFiles[] = {
    {"a page of 5 m as PNG", [] { return document(page(5000, 5000), ""); }, "big.png", "Page Setup"},
    {"a page of 5 m as a bitmap", [] { return document(page(5000, 5000), ""); }, "big.bmp", "Page Setup"},
    {"a page of 5 m as SVG", [] { return document(page(5000, 5000), ""); }, "big.svg", nullptr},
    {"300,000 characters in a wide box",
     [] { return document(page(1000, 300), textBox(5, 5, 995, 295, wordList())); }, "words.png", nullptr},
};

class HostileExports : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileExports, AreRefusedWithAMessageOrExportedSanely)
{
    const HostileFile& row = GetParam();
    QTemporaryDir dir;
    const QString input = dir.filePath("hostile.xml");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = row.content();
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    const QString output = dir.filePath(QString::fromUtf8(row.output));

    const ZentrovaRun run = runZentrova({"--export", output, input});
    ASSERT_TRUE(run.finished) << "still running after ten minutes";
    if (row.refusal) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(row.refusal))) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    } else {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_GT(QFile(output).size(), 0);
    }
    // Nothing half-written is left beside the picture.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), row.refusal ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Export, HostileExports, ::testing::ValuesIn(kHostileFiles),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// The temporary space runs out while a PDF is written (here: a limit on the
// size of any file the program writes). The failure is told, the earlier
// picture stays as it was, and no temporary file is left anywhere.
TEST(FailedExport, IsToldAndLeavesTheOldPictureAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("many-pages.xml");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string doc = document(page(210, 297, 60), textBox(20, 20, 190, 1000, wordList().substr(0, 5000)));
    file.write(doc.data(), qint64(doc.size()));
    file.close();
    const QString output = dir.filePath("sheet.pdf");
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier picture");
    old.close();
    const QString temp = dir.filePath("tmp");
    QDir().mkpath(temp);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temp);
    // Ignored signals stay ignored across exec: writes past the limit fail
    // with an error instead of ending the process.
    const ZentrovaRun run = runZentrova({"-c", "trap '' XFSZ; ulimit -f 64; exec \"$0\" \"$@\"",
                                         QStringLiteral(ZENTROVA_EXE), "--export", output, input},
                                        env, QStringLiteral("/bin/sh"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("could not be written")) << run.errors.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the earlier picture"));
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the document and the old picture
}

// Ctrl+C or a kill while a long PDF is written leaves no temporary file.
TEST(FailedExport, InterruptedExportLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("many-pages.xml");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string doc = document(page(210, 297, 1000), textBox(20, 20, 190, 280, wordList().substr(0, 3000)));
    file.write(doc.data(), qint64(doc.size()));
    file.close();
    const QString temp = dir.filePath("tmp");
    QDir().mkpath(temp);
    auto temporaryFiles = [&] { return QDir(temp).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); };

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temp);
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZENTROVA_EXE), {"--export", dir.filePath("sheet.pdf"), input});
    ASSERT_TRUE(p.waitForStarted());
    for (int waited = 0; temporaryFiles().isEmpty() && waited < 60000 && p.state() == QProcess::Running; waited += 20)
        QThread::msleep(20);
    ASSERT_EQ(p.state(), QProcess::Running) << "the export ended before it could be interrupted";
    ASSERT_FALSE(temporaryFiles().isEmpty());
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit) << "ended by the signal";
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet.pdf")));
}

} // namespace
