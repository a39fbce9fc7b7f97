// Crafted files through the real program's headless commands: each is refused
// with a message, or converted and exported to a sane result. How fast is the
// benchmarks' business, not this test's.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>
#include <functional>
#include <string>

#include "model/DocumentModel.h"
#include "support/HostileFiles.h"

using namespace zentrova;
namespace hostile = zentrova::test::hostile;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString errors;
    bool wroteOutput = false;
    QByteArray output;
};

ProgramRun runProgram(const QStringList& arguments, const QString& output)
{
    QProcess p;
    p.start(QStringLiteral(ZENTROVA_EXE), arguments);
    ProgramRun r;
    if (!p.waitForFinished(5 * 60 * 1000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "did not finish: " << arguments.join(' ').toStdString();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.errors = QString::fromUtf8(p.readAllStandardError());
    QFile f(output);
    r.wroteOutput = f.open(QIODevice::ReadOnly);
    if (r.wroteOutput)
        r.output = f.readAll();
    return r;
}

// One crafted input. `refusal` is a part of the message it must be refused
// with; when empty the file must be read, and `converted` checks the document
// text that --convert writes and `exported` the picture --export writes.
struct HostileFile {
    const char* name;
    std::function<std::string()> bytes; // or null when `path` names the input
    const char* path = nullptr;
    const char* refusal = "";
    std::function<void(const std::string& text)> converted = nullptr;
    const char* exportExtension = ".png";
    std::function<void(const QByteArray& picture)> exported = nullptr;
};

const char* const kNotValid = "This is not a valid Zentrova file";

const HostileFile kHostileFiles[] = {
    {"a compound directory chained through 60,000 entries", [] { return hostile::chainedDirectory(60000); }, nullptr,
     kNotValid},
    {"a 50 KB entity referenced 20,000 times in a text", hostile::entityBombInText, nullptr, kNotValid},
    {"a 50 KB entity referenced 20,000 times in an attribute", hostile::entityBombInAttribute, nullptr, kNotValid},
    {"more items than there are ids", [] { return hostile::textBoxes(DocumentModel::kMaxItems + 1); }, nullptr,
     kNotValid},
    // The count read is clamped to the 1,000 pages Page Setup allows, which
    // bounds printing and PDF export.
    {"2,000,000,000 pages", [] { return hostile::pageLayout("210", "297", "2000000000"); }, nullptr, "",
     [](const std::string& text) { EXPECT_NE(text.find("pages=\"1000\""), std::string::npos) << text; }, ".bmp",
     [](const QByteArray& bmp) { EXPECT_TRUE(bmp.startsWith("BM")); }},
    {"pages of 5,000 mm by 0 mm", [] { return hostile::pageLayout("5000", "0", "1"); }, nullptr, "",
     [](const std::string& text) {
         EXPECT_NE(text.find("xsize=\"5000.000000\" ysize=\"1.000000\""), std::string::npos) << text;
     }},
    {"an endless input", nullptr, "/dev/zero", "larger than 256 MB"},
};

class HostileFiles : public ::testing::TestWithParam<HostileFile> {};

} // namespace

TEST_P(HostileFiles, AreRefusedOrReadSanelyByConvertAndExport)
{
    const HostileFile& file = GetParam();
    QTemporaryDir dir;
    QString input = file.path ? QString::fromLatin1(file.path) : dir.filePath("hostile");
    if (file.bytes) {
        QFile f(input);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string bytes = file.bytes();
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    const QString converted = dir.filePath("converted.xml");
    const QString picture = dir.filePath(QStringLiteral("picture") + QString::fromLatin1(file.exportExtension));
    const ProgramRun convert = runProgram({"--convert", input, converted}, converted);
    const ProgramRun exportRun = runProgram({"--export", picture, input}, picture);

    for (const ProgramRun* r : {&convert, &exportRun}) {
        const char* what = r == &convert ? "--convert" : "--export";
        if (*file.refusal) {
            EXPECT_EQ(r->exitCode, 1) << what << ": " << r->errors.toStdString();
            EXPECT_TRUE(r->errors.contains(QString::fromLatin1(file.refusal))) << what << ": " << r->errors.toStdString();
            EXPECT_FALSE(r->wroteOutput) << what;
        } else {
            EXPECT_EQ(r->exitCode, 0) << what << ": " << r->errors.toStdString();
            EXPECT_TRUE(r->wroteOutput) << what;
        }
    }
    if (file.converted && convert.wroteOutput)
        file.converted(convert.output.toStdString());
    if (file.exported && exportRun.wroteOutput)
        file.exported(exportRun.output);
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileFiles, ::testing::ValuesIn(kHostileFiles),
                         [](const ::testing::TestParamInfo<HostileFile>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });
