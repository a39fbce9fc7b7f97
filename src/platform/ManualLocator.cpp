#include "platform/ManualLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zentrova {

std::string findUserManual()
{
    const QString name = QStringLiteral("zentrova.pdf");
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programDir.filePath(name),
        // The build tree: the program in src/, the manual in docs/.
        programDir.filePath(QStringLiteral("../docs/") + name),
        QStringLiteral(ZENTROVA_DOC_DIR "/") + name,
        // A copy of the installed tree moved elsewhere.
        programDir.filePath(QStringLiteral("../share/doc/zentrova/") + name),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return QFile::encodeName(QFileInfo(candidate).absoluteFilePath()).toStdString();
    return name.toStdString();
}

} // namespace zentrova
