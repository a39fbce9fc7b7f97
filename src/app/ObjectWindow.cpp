// The main window in the state of an object picture opened for editing.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QScrollBar>

#include "app/CMainFrame.h"
#include "app/CZentrovaView.h"
#include "app/CommandTable.h"
#include "document/CZentrovaDoc.h"
#include "dialogs/Ui.h"
#include "foundation/qt/QtText.h"
#include "output/qt/ObjectPictureWriter.h"
#include "model/CommandIds.h"

namespace zentrova {

namespace {
std::string fileSystemName(const QString& path) { return QFile::encodeName(path).toStdString(); }
} // namespace

void CMainFrame::setObjectKind(object_picture::Kind kind)
{
    if (kind != objectKind) {
        objectKind = kind;
        buildMenuBar(isObjectWindow() ? objectMenuSpec() : mainMenuSpec());
    }
    // Ctrl+S updates the picture; two actions on one key would both be dead.
    const QList<QKeySequence> ctrlS{QKeySequence(Qt::CTRL | Qt::Key_S)};
    action(ID_FILE_SAVE)->setShortcuts(isObjectWindow() ? QList<QKeySequence>() : ctrlS);
    action(ID_OBJECT_UPDATE)->setShortcuts(isObjectWindow() ? ctrlS : QList<QKeySequence>());
}

bool CMainFrame::newObject(const QString& picture)
{
    const object_picture::Kind kind =
        picture.isEmpty() ? object_picture::Kind::Svg : objectKindForPath(fileSystemName(picture));
    if (kind == object_picture::Kind::None) {
        ui.messageBox(withArgs(ztr("CMainFrame", "An object picture's name must end in .svg or .png: %1"),
                               {picture.toStdString()}),
                      MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    if (!saveModified())
        return false;
    doc.setEmbedded(true);
    doc.onNewDocument();
    setObjectKind(kind);
    setDocumentPath(picture);
    viewWidget->horizontalScrollBar()->setValue(0);
    viewWidget->verticalScrollBar()->setValue(0);
    doc.updateAllViews();
    viewWidget->syncCursor();
    return true;
}

bool CMainFrame::updateObject()
{
    QString target = path;
    object_picture::Kind kind = objectKind;
    if (target.isEmpty()) {
        const std::optional<QString> chosen =
            fileChooser->objectPictureName(this, untitledName() + QStringLiteral(".svg"));
        if (!chosen || chosen->isEmpty())
            return false;
        target = QFileInfo(*chosen).suffix().isEmpty() ? *chosen + QStringLiteral(".svg") : *chosen;
        kind = objectKindForPath(fileSystemName(target));
        if (kind == object_picture::Kind::None) {
            ui.messageBox(withArgs(ztr("CMainFrame", "An object picture's name must end in .svg or .png: %1"),
                                   {target.toStdString()}),
                          MessageIcon::Stop, MessageButtons::Ok);
            return false;
        }
    }
    std::string error;
    if (!writeObjectPicture(doc.model(), fileSystemName(target), kind, error)) {
        const std::string failure =
            path.isEmpty()
                ? ztr("CMainFrame", "The object picture %1 could not be written.\n%2")
                : ztr("CMainFrame", "The object picture %1 could not be updated; it was left as it was.\n%2");
        ui.messageBox(withArgs(failure, {target.toStdString(), error}), MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    // Undo from here changes the picture again.
    doc.markClean();
    if (path.isEmpty()) {
        objectKind = kind;
        setDocumentPath(target);
    }
    return true;
}

bool CMainFrame::saveCopyAs()
{
    const QFileInfo picture(path);
    const QString suggested = path.isEmpty()
                                  ? untitledName() + QStringLiteral(".zvd")
                                  : picture.dir().filePath(picture.completeBaseName() + QStringLiteral(".zvd"));
    const std::optional<QString> chosen = fileChooser->saveFileName(this, suggested);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString file = withDocumentExtension(*chosen);
    if (!path.isEmpty() && QFileInfo(file).absoluteFilePath() == path) {
        ui.messageBox(
            withArgs(ztr("CMainFrame", "A copy cannot replace the object picture itself: %1"), {file.toStdString()}),
            MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    // A copy leaves the picture's changes pending.
    return doc.saveCopy(fileSystemName(file));
}

} // namespace zentrova
