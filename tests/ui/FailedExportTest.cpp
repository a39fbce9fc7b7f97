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

// The temporary space runs out while a PDF is written (here: a limit on the
// size of any file the program writes). The failure is told, the earlier
// picture stays as it was, and no temporary file is left anywhere.
TEST(FailedExport, IsToldAndLeavesTheOldPictureAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString input = dir.filePath("many-pages.xml");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string doc = hostile::pageLayout("210", "297", "60", hostile::wordList(5000), {20, 20, 190, 1000});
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
    const std::string doc = hostile::pageLayout("210", "297", "1000", hostile::wordList(3000), {20, 20, 190, 280});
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
