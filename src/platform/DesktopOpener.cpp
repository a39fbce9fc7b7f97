/*
 * Opens a file with the desktop's handler through xdg-open. First it checks that the file exists,
 * that xdg-open is on the path and, through xdg-mime, that the file's type has a default
 * application. Each of these failures comes back as its own result.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <optional>

namespace zentrova {

namespace {
// Whether the desktop names a default application for the type; nothing when
// it cannot be asked.
std::optional<bool> hasDefaultApplication(const QString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // It waits at most 2 s for the query to start and 5 s for it to finish, so a hanging query
    // cannot stall the caller longer.
    if (!query.waitForStarted(2000) || !query.waitForFinished(5000))
        return std::nullopt;
    // An empty answer, after trimming, means no default application is set.
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

CommandHost::OpenResult openWithDesktopApplication(const std::string& file)
{
    const QFileInfo info(QString::fromStdString(file));
    if (!info.isFile())
        return CommandHost::OpenResult::Failed;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return CommandHost::OpenResult::NoLauncher;
    const QString type = QMimeDatabase().mimeTypeForFile(info).name();
    // The result is compared with false so that an unanswered query (nullopt) still goes on to try
    // opening the file.
    if (hasDefaultApplication(type) == false)
        return CommandHost::OpenResult::NoApplication;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? CommandHost::OpenResult::Opened
                                                                                   : CommandHost::OpenResult::Failed;
}

} // namespace zentrova
