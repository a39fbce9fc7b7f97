#include "platform/ManualLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "foundation/Translate.h"

namespace zentrova {

namespace {

const QString kEnglishManual = QStringLiteral("zentrova.pdf");

// The file names to look for, the most fitting first.
QStringList manualNames(const std::string& code)
{
    QStringList names;
    const QString language = QString::fromStdString(code);
    if (!language.isEmpty() && language != QLatin1String("en")) {
        names << QStringLiteral("zentrova-%1.pdf").arg(language);
        const qsizetype territory = language.indexOf(u'_');
        if (territory > 0)
            names << QStringLiteral("zentrova-%1.pdf").arg(language.left(territory));
    }
    names << kEnglishManual;
    return names;
}

} // namespace

std::string findUserManual(const std::vector<std::string>& folders, const std::string& code)
{
    for (const QString& name : manualNames(code))
        for (const std::string& folder : folders) {
            const QFileInfo candidate(QDir(QFile::decodeName(folder.c_str())).filePath(name));
            if (candidate.isFile())
                return QFile::encodeName(candidate.absoluteFilePath()).toStdString();
        }
    return kEnglishManual.toStdString();
}

std::string findUserManual()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders = {
        programDir.path(),
        // The build tree: the program in src/, the manual in docs/.
        programDir.filePath(QStringLiteral("../docs")),
        QStringLiteral(ZENTROVA_DOC_DIR),
        // A copy of the installed tree moved elsewhere.
        programDir.filePath(QStringLiteral("../share/doc/zentrova")),
    };
    // Installed under another prefix, such as ~/.local or /usr/local.
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("doc/zentrova"));
    std::vector<std::string> paths;
    for (const QString& folder : folders)
        paths.push_back(QFile::encodeName(folder).toStdString());
    return findUserManual(paths, interfaceLanguage());
}

} // namespace zentrova
