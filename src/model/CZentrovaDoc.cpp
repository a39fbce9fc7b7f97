#include "model/CZentrovaDoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "model/Clipboard.h"
#include "foundation/AtomicFile.h"
#include "model/CompoundFile.h"
#include "model/DocumentText.h"
#include "model/Ui.h"
#include "tracker/Preferences.h"

namespace zentrova {

CZentrovaDoc::CZentrovaDoc(Ui& ui, Clipboard& clipboard)
    : userInterface(ui), clipboardSeam(clipboard), undoHistory(content), wizard(&blankWizard)
{
    content.setUi(&ui);
    content.setClipboard(&clipboard);
    undoHistory.reset();
    content.random().seedFromClock();
}

void CZentrovaDoc::setNewDocumentWizard(NewDocumentWizard* w) { wizard = w ? w : &blankWizard; }

bool CZentrovaDoc::onNewDocument()
{
    // The model is cleared before the history takes its base entry, so that
    // undo can never bring back the previous document.
    itemTracker.reset();
    content.reset();
    if (embedded)
        content.pageLayout().setLayout("Custom", LengthPoint(100.0f, 75.0f, Millimetres), 1);
    else if (Preferences::instance().showWizard())
        wizard->run(*this);
    undoHistory.reset();
    modified = false;
    pictureKind = object_picture::Kind::None;
    return true;
}

void CZentrovaDoc::placeItem(const LengthRect& rect)
{
    PageItem* item = pendingKind == 0 ? content.paste(rect) : content.createPuzzle(pendingType, rect);
    if (item)
        for (int i = 0; i < content.itemCount(); ++i)
            if (content.itemAt(i) == item)
                content.selectOnly(i);
    commit("Add Item");
}

void CZentrovaDoc::commit(const std::string& action)
{
    modified = true;
    updateAllViews();
    undoHistory.record(action);
}

void CZentrovaDoc::updateAllViews()
{
    if (viewUpdater)
        viewUpdater();
}

std::string CZentrovaDoc::contents() const { return documentText(content); }

bool CZentrovaDoc::save(const std::string& path)
{
    std::string error;
    if (!compound_file::writeContents(path, contents(), error)) {
        reportSaveFailure(path, error);
        return false;
    }
    modified = false;
    return true;
}

bool CZentrovaDoc::saveText(const std::string& path)
{
    std::string error;
    if (!writeFileAtomically(path, contents(), error)) {
        reportSaveFailure(path, error);
        return false;
    }
    return true;
}

namespace {
// The whole file, or false with errno's reason.
bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (f) {
        char buffer[64 * 1024];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
            bytes.append(buffer, n);
        if (!std::ferror(f.get()))
            return true;
    }
    reason = std::strerror(errno);
    return false;
}
} // namespace

bool CZentrovaDoc::load(const std::string& path)
{
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason)) {
        userInterface.messageBox("The file " + path + " could not be opened.\n" + reason, MessageIcon::Stop,
                                 MessageButtons::Ok);
        return false;
    }
    // A picture is opened through the document it carries.
    const object_picture::Kind kind = object_picture::kindOf(bytes);
    if (kind != object_picture::Kind::None) {
        const std::optional<std::string> text = object_picture::documentTextOf(bytes);
        if (!text) {
            userInterface.messageBox("The picture " + path + " does not contain a Zentrova document.",
                                     MessageIcon::Stop, MessageButtons::Ok);
            return false;
        }
        if (!loadBytes(*text))
            return false;
        pictureKind = kind;
        return true;
    }
    if (!loadBytes(bytes))
        return false;
    pictureKind = object_picture::Kind::None;
    return true;
}

bool CZentrovaDoc::loadBytes(std::string_view fileBytes)
{
    // Everything that can reject the file is checked before the open
    // document is touched.
    std::optional<std::string> text = compound_file::readContents(fileBytes);
    XmlDocPtr doc = text ? parseDocumentText(*text) : nullptr;
    if (!doc) {
        reportInvalidFile();
        return false;
    }
    content.reset();
    readDocumentElements(content, doc.get());
    undoHistory.reset();
    modified = false;
    return true;
}

void CZentrovaDoc::reportInvalidFile()
{
    userInterface.messageBox(kNotValidFileMessage, MessageIcon::Stop, MessageButtons::Ok);
}

void CZentrovaDoc::reportSaveFailure(const std::string& path, const std::string& reason)
{
    userInterface.messageBox("The document could not be saved as " + path + ".\n" + reason, MessageIcon::Stop,
                             MessageButtons::Ok);
}

} // namespace zentrova
