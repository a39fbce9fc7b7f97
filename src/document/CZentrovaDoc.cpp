#include "document/CZentrovaDoc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "model/Clipboard.h"
#include "foundation/AtomicFile.h"
#include "foundation/Translate.h"
#include "foundation/WholeFile.h"
#include "model/CompoundFile.h"
#include "model/DocumentText.h"
#include "model/ItemKinds.h"
#include "foundation/XmlAttributes.h"
#include "dialogs/Ui.h"
#include "settings/Preferences.h"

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
    markClean();
    pictureKind = object_picture::Kind::None;
    return true;
}

void CZentrovaDoc::placeItem(const LengthRect& rect)
{
    // A paste selects what it pasted, which may be several groups.
    PageItem* item = nullptr;
    switch (pending.source) {
    case PlacementRequest::Source::Paste:
        item = content.paste(rect);
        break;
    case PlacementRequest::Source::NewItem:
        item = pending.kind->build(content, rect);
        break;
    case PlacementRequest::Source::PreparedGroup:
        item = pending.placeGroup(content, LengthPoint(rect.left, rect.top), textMeasure());
        break;
    }
    // A placement that adds nothing leaves no undo step; a refused paste has said why.
    if (!item) {
        if (!pending.isPaste())
            userInterface.messageBox(
                withArgs(ztr("CZentrovaDoc", "Nothing was added: a document holds at most %1 items, and this one is full."),
                         {std::to_string(DocumentModel::kMaxItems)}),
                MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    if (!pending.isPaste())
        for (int i = 0; i < content.itemCount(); ++i)
            if (content.itemAt(i) == item)
                content.selectOnly(i);
    commit(ZT_NOOP("UndoHistory", "Add Item"));
}

LengthPoint CZentrovaDoc::clickPlacementSize() const { return pending.clickSize; }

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
    if (!write(path))
        return false;
    markClean();
    return true;
}

bool CZentrovaDoc::saveCopy(const std::string& path) { return write(path); }

bool CZentrovaDoc::write(const std::string& path)
{
    // A name ending in ".xml" keeps the plain text other tools read; every
    // other name gets the compound file.
    std::string error;
    const bool written = isPlainTextName(path) ? writeFileAtomically(path, contents(), error)
                                               : compound_file::writeContents(
                                                     path,
                                                     [this](const std::function<bool(std::string_view)>& piece) {
                                                         return writeDocumentText(content, piece);
                                                     },
                                                     error);
    if (!written)
        reportSaveFailure(path, error);
    return written;
}

bool CZentrovaDoc::isPlainTextName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() <= 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext == ".xml";
}

void CZentrovaDoc::undo()
{
    undoHistory.undo();
    modified = undoHistory.currentSerial() != cleanSerial;
    updateAllViews();
}

void CZentrovaDoc::redo()
{
    undoHistory.redo();
    modified = undoHistory.currentSerial() != cleanSerial;
    updateAllViews();
}

void CZentrovaDoc::markClean()
{
    modified = false;
    cleanSerial = undoHistory.currentSerial();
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
// The number of items the document text holds, counting only up to the limit.
bool holdsTooManyItems(xmlDocPtr doc)
{
    int count = 0;
    for (xmlNodePtr d = xmlDocGetRootElement(doc)->children; d; d = d->next)
        if (hasName(d, "document"))
            for (xmlNodePtr list = d->children; list; list = list->next)
                if (hasName(list, "items"))
                    for (xmlNodePtr e = list->children; e; e = e->next)
                        if (e->type == XML_ELEMENT_NODE && isItemElementName(reinterpret_cast<const char*>(e->name)) &&
                            ++count > DocumentModel::kMaxItems)
                            return true;
    return false;
}
} // namespace

bool CZentrovaDoc::load(const std::string& path)
{
    std::string bytes, reason;
    if (!readWholeFile(path, bytes, reason, kMaxDocumentBytes)) {
        userInterface.messageBox(withArgs(ztr("CZentrovaDoc", "The file %1 could not be opened.\n%2"), {path, reason}),
                                 MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    // A picture is opened through the document it carries.
    const object_picture::Kind kind = object_picture::kindOf(bytes);
    if (kind != object_picture::Kind::None) {
        const std::optional<std::string> text = object_picture::documentTextOf(bytes);
        if (!text) {
            userInterface.messageBox(
                withArgs(ztr("CZentrovaDoc", "The picture %1 does not contain a Zentrova document."), {path}),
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
    // Each item needs an id of its own, and there are only so many.
    if (!doc || holdsTooManyItems(doc.get())) {
        reportInvalidFile();
        return false;
    }
    content.reset();
    readDocumentElements(content, doc.get());
    undoHistory.reset();
    markClean();
    return true;
}

void CZentrovaDoc::reportInvalidFile()
{
    userInterface.messageBox(ztr("CZentrovaDoc", kNotValidFileMessage), MessageIcon::Stop, MessageButtons::Ok);
}

void CZentrovaDoc::reportSaveFailure(const std::string& path, const std::string& reason)
{
    userInterface.messageBox(withArgs(ztr("CZentrovaDoc", "The document could not be saved as %1.\n%2"), {path, reason}),
                             MessageIcon::Stop, MessageButtons::Ok);
}

} // namespace zentrova
