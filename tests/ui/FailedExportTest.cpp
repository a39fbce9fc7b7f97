// A PDF export that fails or is interrupted: the failure is told, the
// earlier picture stays, and no temporary file is left anywhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#include "support/HostileFiles.h"
#include "ui/RunZentrova.h"

namespace hostile = zentrova::test::hostile;

namespace {

// A document of that many A4 pages with a text box of `text` at `box`, in
// `dir`, with a folder "tmp" beside it for the program's temporary files.
QString writeDocument(const QTemporaryDir& dir, const char* pages, const std::string& text, hostile::BoxMm box)
{
    const QString input = dir.filePath("many-pages.xml");
    QFile file(input);
    const std::string doc = hostile::pageLayout("210", "297", pages, text, box);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(doc.data(), qint64(doc.size()));
    QDir().mkpath(dir.filePath("tmp"));
    return input;
}

// The temporary space runs out while a PDF is written (here: a limit on the
// size of any file the program writes). The failure is told, the earlier
// picture stays as it was, and no temporary file is left anywhere.
TEST(FailedExport, IsToldAndLeavesTheOldPictureAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString input = writeDocument(dir, "60", hostile::wordList(5000), {20, 20, 190, 1000});
    const QString output = dir.filePath("sheet.pdf");
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier picture");
    old.close();
    const QString temp = dir.filePath("tmp");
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
    const QString input = writeDocument(dir, "1000", hostile::wordList(3000), {20, 20, 190, 280});
    const QString temp = dir.filePath("tmp");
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
