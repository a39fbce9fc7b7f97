#include "app/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "foundation/qt/QtText.h"

namespace zentrova {

namespace {
std::optional<QString> run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// A name to save under: `suggested` at first, given the suffix when it has none.
std::optional<QString> askSaveName(QWidget* parent, const QString& title, const char* filter, const char* suffix,
                                   const QString& suggested)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtr("FileChooser", filter));
    // Added before the dialog asks about replacing a file, so it asks about the right one.
    dialog.setDefaultSuffix(QString::fromLatin1(suffix));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    return run(dialog);
}
} // namespace

std::optional<QString> QtFileChooser::openFileName(QWidget* parent)
{
    QFileDialog dialog(parent, qtr("FileChooser", "Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A document's plain XML text opens as well as the compound file.
    dialog.setNameFilters({qtr("FileChooser", kOpenDocumentFilter), qtr("FileChooser", kPuzzleFilter),
                           qtr("FileChooser", kObjectPictureFilter), qtr("FileChooser", "All Files (*)")});
    return run(dialog);
}

std::optional<QString> FileChooser::puzzleFileName(QWidget* parent)
{
    QFileDialog dialog(parent, qtr("FileChooser", "Insert From File"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(qtr("FileChooser", kPuzzleFilter));
    return run(dialog);
}

std::optional<QString> QtFileChooser::saveFileName(QWidget* parent, const QString& suggested)
{
    return askSaveName(parent, qtr("FileChooser", "Save As"), kDocumentFilter, "zvd", suggested);
}

std::optional<QString> QtFileChooser::objectPictureName(QWidget* parent, const QString& suggested)
{
    //: The title of the dialog asking where a new object picture goes.
    return askSaveName(parent, qtr("FileChooser", "Update"), kObjectPictureFilter, "svg", suggested);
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
