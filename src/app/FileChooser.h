#pragma once

#include <QString>

#include <optional>

#include "foundation/Translate.h"

class QWidget;

namespace zentrova {

// Asks the user for a document file to open or to save to.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> openFileName(QWidget* parent) = 0;
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& suggested) = 0;
    // Insert > From File: an ipuz or .puz file.
    virtual std::optional<QString> puzzleFileName(QWidget* parent);
    // Where a new object picture goes (.svg or .png).
    virtual std::optional<QString> objectPictureName(QWidget* parent, const QString& suggested)
    {
        return saveFileName(parent, suggested);
    }
};

// The file dialogs, filtered to document files.
class QtFileChooser : public FileChooser {
public:
    std::optional<QString> openFileName(QWidget* parent) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& suggested) override;
    std::optional<QString> objectPictureName(QWidget* parent, const QString& suggested) override;
};

// The name with ".zvd" added when it has no extension of its own.
QString withDocumentExtension(const QString& path);

// The dialogs' filters, shown translated under the context "FileChooser".
inline constexpr const char* kDocumentFilter = ZT_NOOP("FileChooser", "Zentrova Files (*.zvd)");
inline constexpr const char* kPuzzleFilter = ZT_NOOP("FileChooser", "Puzzle Files (*.ipuz *.puz)");
inline constexpr const char* kObjectPictureFilter = ZT_NOOP("FileChooser", "Zentrova Object Pictures (*.svg *.png)");
inline constexpr const char* kOpenDocumentFilter = ZT_NOOP("FileChooser", "Zentrova Files (*.zvd *.xml)");

} // namespace zentrova
