// Crafted files through the real program's headless commands: each is refused
// with a message, or converted and exported to a sane result. How fast is the
// benchmarks' business, not this test's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <string>

#include "model/DocumentModel.h"
#include "support/HostileFiles.h"
#include "ui/RunZentrova.h"

using namespace zentrova;
namespace hostile = zentrova::test::hostile;

namespace {

// One crafted input. `refusal` is a part of the message both commands must
// refuse it with; `exportRefusal` the one only --export gives (the file reads
// well but its picture must not be made). `converted` checks the document text
// --convert writes, `exported` the picture `exportCommand` writes.
struct HostileFile {
    const char* name;
    std::function<std::string()> bytes; // or null when `path` names the input
    const char* path = nullptr;
    const char* refusal = nullptr;
    const char* exportExtension = ".png";
    const char* exportRefusal = nullptr;
    std::function<void(const std::string& text)> converted = nullptr;
    std::function<void(const QByteArray& picture)> exported = nullptr;
    const char* exportCommand = "--export";
};

void PrintTo(const HostileFile& file, std::ostream* os) { *os << file.name; }

const char* const kNotValid = "This is not a valid Zentrova file";
const char* const kMakeItSmaller = "Page Setup"; // the message says where to make the page smaller

std::string fiveMetrePage() { return hostile::pageLayout("5000", "5000", "1"); }

const HostileFile kHostileFiles[] = {
    {"a compound directory chained through 60,000 entries", [] { return hostile::chainedDirectory(60000); }, nullptr,
     kNotValid},
    {"a 50 KB entity referenced 20,000 times in a text", hostile::entityBombInText, nullptr, kNotValid},
    {"a 50 KB entity referenced 20,000 times in an attribute", hostile::entityBombInAttribute, nullptr, kNotValid},
    {"more items than there are ids", [] { return hostile::textBoxes(DocumentModel::kMaxItems + 1); }, nullptr,
     kNotValid},
    // The count read is clamped to the 1,000 pages Page Setup allows, which
    // bounds printing and PDF export.
    {"2,000,000,000 pages", [] { return hostile::pageLayout("210", "297", "2000000000"); }, nullptr, nullptr, ".bmp",
     nullptr, [](const std::string& text) { EXPECT_NE(text.find("pages=\"1000\""), std::string::npos) << text; },
     [](const QByteArray& bmp) { EXPECT_TRUE(bmp.startsWith("BM")); }},
    {"pages of 5,000 mm by 0 mm", [] { return hostile::pageLayout("5000", "0", "1"); }, nullptr, nullptr, ".png",
     nullptr, [](const std::string& text) {
         EXPECT_NE(text.find("xsize=\"5000.000000\" ysize=\"1.000000\""), std::string::npos) << text;
     }},
    {"a page of 5 m as PNG", fiveMetrePage, nullptr, nullptr, ".png", kMakeItSmaller},
    {"a page of 5 m as a bitmap", fiveMetrePage, nullptr, nullptr, ".bmp", kMakeItSmaller},
    {"a page of 5 m as SVG", fiveMetrePage, nullptr, nullptr, ".svg", nullptr, nullptr,
     [](const QByteArray& svg) { EXPECT_TRUE(svg.contains("<svg")); }},
    {"300,000 characters in a wide box",
     [] { return hostile::pageLayout("1000", "300", "1", hostile::wordList(300000), {5, 5, 995, 295}); }, nullptr,
     nullptr, ".png", nullptr, nullptr, [](const QByteArray& png) { EXPECT_TRUE(png.startsWith("\x89PNG")); }},
    {"a 5 m text box as an object picture",
     [] { return hostile::pageLayout("210", "297", "1", "huge", {0, 0, 5000, 5000}); }, nullptr, nullptr, ".png",
     "SVG object picture", nullptr, nullptr, "--export-object"},
    {"an endless input", nullptr, "/dev/zero", "larger than 256 MB"},
    {"an object picture carrying 11 MB of document", hostile::hugeObjectSvg, nullptr, nullptr, ".png", nullptr,
     [](const std::string& text) { EXPECT_NE(text.find("inside a huge picture"), std::string::npos); }},
    // Read as orphans: no link is kept that could send a command round for ever.
    {"companions linked to themselves and to each other", hostile::loopingCompanions, nullptr, nullptr, ".png",
     nullptr, [](const std::string& text) {
         for (const char* link : {"wordsearch=\"3\"", "wordsearch=\"5\"", "xword=\"4\""})
             EXPECT_EQ(text.find(link), std::string::npos) << link << " in " << text;
         EXPECT_NE(text.find("<xwordclue"), std::string::npos) << text;
     }},
};

class HostileFiles : public ::testing::TestWithParam<HostileFile> {};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void expectOutcome(const char* command, const ZentrovaRun& run, const char* refusal)
{
    ASSERT_TRUE(run.finished) << command << " still running after ten minutes";
    if (refusal) {
        EXPECT_EQ(run.exitCode, 1) << command << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromLatin1(refusal))) << command << ": " << run.errors.toStdString();
    } else {
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.errors.toStdString();
    }
}

} // namespace

TEST_P(HostileFiles, AreRefusedOrReadSanelyByConvertAndExport)
{
    const HostileFile& file = GetParam();
    QTemporaryDir dir;
    QStringList expectedFiles;
    QString input = file.path ? QString::fromLatin1(file.path) : dir.filePath("hostile");
    if (file.bytes) {
        QFile f(input);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = file.bytes();
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        expectedFiles << "hostile";
    }
    const QString converted = dir.filePath("converted.xml");
    const QString pictureName = QStringLiteral("picture") + QString::fromLatin1(file.exportExtension);
    const QString picture = dir.filePath(pictureName);

    expectOutcome("--convert", runZentrova({"--convert", input, converted}), file.refusal);
    expectOutcome(file.exportCommand, runZentrova({file.exportCommand, picture, input}),
                  file.refusal ? file.refusal : file.exportRefusal);

    if (!file.refusal) {
        expectedFiles << "converted.xml";
        if (file.converted)
            file.converted(contents(converted).toStdString());
    }
    if (!file.refusal && !file.exportRefusal) {
        expectedFiles << pictureName;
        EXPECT_GT(QFile(picture).size(), 0);
        if (file.exported)
            file.exported(contents(picture));
    }
    // What was refused wrote nothing, and nothing half-written is left beside.
    expectedFiles.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFiles, ::testing::ValuesIn(kHostileFiles),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
