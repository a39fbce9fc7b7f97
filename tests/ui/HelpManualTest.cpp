#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "foundation/Translate.h"
#include "platform/ManualLocator.h"

using namespace zentrova;
using namespace zentrova::test;

namespace {

void writeFile(const QString& path, const QByteArray& bytes = "%PDF-1.4\n")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

std::string fileName(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName().toStdString(); }

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : name(name), had(qEnvironmentVariableIsSet(name)),
                                                           old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv() { had ? qputenv(name, old) : qunsetenv(name); }

private:
    const char* name;
    bool had;
    QByteArray old;
};

// The interface language for one test; English again afterwards.
struct ScopedInterfaceLanguage {
    explicit ScopedInterfaceLanguage(const std::string& code) { setInterfaceLanguage(code); }
    ~ScopedInterfaceLanguage() { setInterfaceLanguage("en"); }
};

} // namespace

TEST(ManualLocator, FindsTheManualInTheLanguageThenItsBaseLanguageThenEnglish)
{
    QTemporaryDir first, second;
    const QString a = first.path(), b = second.path();
    writeFile(a + "/zentrova.pdf");
    writeFile(b + "/zentrova.pdf");
    writeFile(b + "/zentrova-de.pdf");
    writeFile(b + "/zentrova-pt.pdf");
    writeFile(a + "/zentrova-pt_BR.pdf");
    // A folder named like a translation is no manual.
    QDir(a).mkpath("zentrova-fr.pdf");
    const std::vector<std::string> folders = {a.toStdString(), b.toStdString()};

    const struct {
        const char* language;
        QString expected;
    } cases[] = {
        {"en", a + "/zentrova.pdf"},
        {"de", b + "/zentrova-de.pdf"},     // a translation in a later folder beats English in the first
        {"pt_BR", a + "/zentrova-pt_BR.pdf"},
        {"pt_PT", b + "/zentrova-pt.pdf"},  // the base language when the territory has none
        {"fr", a + "/zentrova.pdf"},
        {"", a + "/zentrova.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findUserManual(folders, c.language), c.expected.toStdString()) << c.language;

    // Nowhere: the bare English name, for the working directory.
    EXPECT_EQ(findUserManual({(a + "/missing").toStdString()}, "de"), "zentrova.pdf");
}

namespace {

// The main window with a desktop that has no PDF viewer: F1 then tells the
// user where the manual is, which shows the file the window chose to open.
struct HelpWindow : MainWindowFixture {
    HelpWindow()
    {
        // A launcher that is never reached and a desktop that names no viewer.
        writeFile(tools.path() + "/xdg-open", "#!/bin/sh\nexit 1\n");
        writeFile(tools.path() + "/xdg-mime", "#!/bin/sh\nexit 0\n");
        for (const char* tool : {"/xdg-open", "/xdg-mime"})
            QFile::setPermissions(tools.path() + tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Both manuals installed where the desktop keeps its data, so the test
        // needs none built; the build tree's own, when built, are found first.
        writeFile(data.path() + "/doc/zentrova/zentrova.pdf");
        writeFile(data.path() + "/doc/zentrova/zentrova-de.pdf");
    }

    // The manual F1 names, from its message.
    std::string pressF1()
    {
        ui.messages.clear();
        view().setFocus();
        QTest::keyClick(frame.get(), Qt::Key_F1);
        if (ui.messages.size() != 1)
            return "no single message";
        const std::string& text = ui.messages[0].text;
        const std::size_t end = text.rfind(".pdf"), start = text.rfind(" /", end);
        return start == std::string::npos || end == std::string::npos ? text : text.substr(start + 1, end + 3 - start);
    }

    QTemporaryDir tools, data;
    ScopedEnv path{"PATH", QFile::encodeName(tools.path())};
    ScopedEnv dataHome{"XDG_DATA_HOME", QFile::encodeName(data.path())};
    ScopedEnv dataDirs{"XDG_DATA_DIRS", QFile::encodeName(data.path())};
};

} // namespace

TEST_F(HelpWindow, F1OpensTheManualInTheInterfaceLanguage)
{
    {
        ScopedInterfaceLanguage german("de");
        const std::string manual = pressF1();
        EXPECT_EQ(fileName(manual), "zentrova-de.pdf") << manual;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(manual)).isFile()) << manual;
    }
    const std::string manual = pressF1();
    EXPECT_EQ(fileName(manual), "zentrova.pdf") << manual;
    EXPECT_TRUE(QFileInfo(QString::fromStdString(manual)).isFile()) << manual;
}
