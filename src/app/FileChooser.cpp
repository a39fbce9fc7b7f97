#include "app/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zentrova {

namespace {
std::optional<QString> run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// A name to save under: `suggested` at first, given the suffix when it has none.
std::optional<QString> askSaveName(QWidget* parent, const char* title, const char* filter, const char* suffix,
                                   const QString& suggested)
{
    QFileDialog dialog(parent, QString::fromLatin1(title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString::fromLatin1(filter));
    // Added before the dialog asks about replacing a file, so it asks about the right one.
    dialog.setDefaultSuffix(QString::fromLatin1(suffix));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    return run(dialog);
}
} // namespace

std::optional<QString> QtFileChooser::openFileName(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A document's plain XML text opens as well as the compound file.
    dialog.setNameFilters({QString::fromLatin1(kOpenDocumentFilter), QString::fromLatin1(kPuzzleFilter),
                           QString::fromLatin1(kObjectPictureFilter), QStringLiteral("All Files (*)")});
    return run(dialog);
}

std::optional<QString> FileChooser::puzzleFileName(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Insert From File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromLatin1(kPuzzleFilter));
    return run(dialog);
}

std::optional<QString> QtFileChooser::saveFileName(QWidget* parent, const QString& suggested)
{
    return askSaveName(parent, "Save As", kDocumentFilter, "zvd", suggested);
}

std::optional<QString> QtFileChooser::objectPictureName(QWidget* parent, const QString& suggested)
{
    return askSaveName(parent, "Update", kObjectPictureFilter, "svg", suggested);
}

QString withDocumentExtension(const QString& path)
{
    const QFileInfo info(path);
    if (!info.suffix().isEmpty())
        return path;
    QString name = path;
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name + QStringLiteral(".zvd");
}

} // namespace zentrova
