#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/DocumentModel.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "settings/Preferences.h"
#include "ui/RunZentrova.h"
#include "wordsearch/WordSearch.h"

using namespace zentrova;

namespace {

// A word search whose solution, when shown, marks its words in the grid.
void writeWordSearch(const QString& path)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    Preferences::instance().setShowWizard(false);
    SilentUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc(ui, clipboard);
    doc.onNewDocument();
    doc.model().random().seed(7);
    auto* ws = static_cast<WordSearch*>(doc.model().createPuzzle("wordsearch", LengthRect::mm(10, 90, 10, 90)));
    ws->setSize(10, 10);
    ws->words = {{"ZEBRA"}, {"GIRAFFE"}, {"OKAPI"}};
    ASSERT_TRUE(ws->generate());
    ASSERT_TRUE(doc.save(QFile::encodeName(path).toStdString()));
    Preferences::installStore(nullptr);
}

} // namespace

TEST(HeadlessExport, SolutionFollowsThePreferenceUnlessTheCommandLineSaysOtherwise)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath("puzzle.zvd");
    writeWordSearch(doc);

    auto exportWith = [&](const char* preference, const QStringList& flags) {
        const QString config = dir.filePath(QStringLiteral("config-%1").arg(preference));
        QDir().mkpath(config + "/Veltmark");
        QFile conf(config + "/Veltmark/Zentrova.conf");
        EXPECT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QByteArray("[Prefs]\nSolution=") + preference + "\n");
        conf.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config);
        // As a cron job or a bare container runs it: the platform's notes stay off standard error.
        env.remove("XDG_RUNTIME_DIR");
        const QString out = dir.filePath(QStringLiteral("page-%1-%2.png").arg(preference).arg(flags.join("")));
        const ZentrovaRun run = runZentrova(QStringList{"--export"} + flags + QStringList{out, doc}, env);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors, QString());
        // The preference is read, never written, by an export.
        conf.open(QIODevice::ReadOnly);
        EXPECT_EQ(conf.readAll(), QByteArray("[Prefs]\nSolution=") + preference + "\n");
        return QImage(out);
    };

    const QImage hidden = exportWith("0", {});
    const QImage shown = exportWith("1", {});
    ASSERT_FALSE(hidden.isNull());
    EXPECT_NE(hidden, shown);
    EXPECT_EQ(exportWith("0", {"--solution"}), shown);
    EXPECT_EQ(exportWith("1", {"--no-solution"}), hidden);
}
