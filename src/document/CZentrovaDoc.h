#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "drawing/TextBoxHeight.h"
#include "foundation/Translate.h"
#include "model/DocumentModel.h"
#include "document/NewDocumentWizard.h"
#include "document/PlacementRequest.h"
#include "model/ObjectPicture.h"
#include "model/UndoHistory.h"
#include "tracker/ItemTracker.h"

namespace zentrova {

class Clipboard;
class DrawingContext;
class Ui;

inline constexpr const char* kNotValidFileMessage = ZT_NOOP("CZentrovaDoc", "This is not a valid Zentrova file");
// Far above any real document; an endless input is refused at this size.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{256} << 20;

// The document: its content, its undo history and its files. One instance is
// reused for every new or opened document.
class CZentrovaDoc : public TrackerDocument {
public:
    CZentrovaDoc(Ui& ui, Clipboard& clipboard);
    ~CZentrovaDoc() override = default;
    CZentrovaDoc(const CZentrovaDoc&) = delete;
    CZentrovaDoc& operator=(const CZentrovaDoc&) = delete;

    // Starts a blank document (the wizard may fill it); the result is the
    // history's base entry and the document is unmodified.
    virtual bool onNewDocument();

    // Writes a compound file, or the plain document text to a name ending in
    // ".xml". A failure is told to the user and leaves any existing file as it was.
    virtual bool save(const std::string& path);
    // Writes the same file as save, leaving the state counted as saved alone.
    bool saveCopy(const std::string& path);
    static bool isPlainTextName(const std::string& path);
    // Writes the plain document text instead, with the same guarantees.
    bool saveText(const std::string& path);
    // Opens a compound file or a plain document text. A failure is told to
    // the user and leaves the open document exactly as it was.
    virtual bool load(const std::string& path);
    // The kind of object picture the last successful load read the document
    // from; None for a document file.
    object_picture::Kind openedPicture() const { return pictureKind; }
    // The load step for bytes already read from a file or a container.
    virtual bool loadBytes(std::string_view fileBytes);
    // The document text written into files.
    std::string contents() const;

    bool isModified() const { return modified; }
    void setModifiedFlag(bool value = true) { modified = value; }
    // The current state is the one saved or opened: undo and redo measure
    // the modified state from it.
    void markClean();
    // Undo and redo; the document is clean again when they reach the state
    // last saved or opened.
    void undo();
    void redo();

    // Embedded in another application: new documents get a small custom page and no wizard.
    bool isEmbedded() const { return embedded; }
    void setEmbedded(bool value) { embedded = value; }
    // Null restores the default, which leaves new documents blank.
    void setNewDocumentWizard(NewDocumentWizard* wizard);

    DocumentModel& model() { return content; }
    const DocumentModel& model() const { return content; }
    UndoHistory& history() { return undoHistory; }
    const UndoHistory& history() const { return undoHistory; }
    ItemTracker& tracker() { return itemTracker; }
    const ItemTracker& tracker() const { return itemTracker; }

    // Ends a placement: pastes or creates in the rectangle, selects the
    // result and records "Add Item"; when nothing was created, says why and
    // records nothing.
    virtual void placeItem(const LengthRect& rect) override;
    LengthPoint clickPlacementSize() const override;
    // Marks the document modified, repaints and records the named undo step.
    void commit(const std::string& action) override;
    // Repaints every view through the installed updater (none by default).
    void updateAllViews() override;
    void setViewUpdater(std::function<void()> updater) { viewUpdater = std::move(updater); }
    DocumentModel& trackedModel() override { return content; }
    Ui& ui() const { return userInterface; }
    Clipboard& clipboard() const { return clipboardSeam; }
    // Measures text where the document sizes boxes itself (an imported
    // puzzle's clue lists): the installed context, else an estimate.
    DrawingContext& textMeasure() const { return measure ? *measure : estimatedMeasure; }
    void setTextMeasure(DrawingContext* context)
    {
        measure = context;
        content.setTextMeasure(context);
    }
    // Tells the user the document could not be saved as path, and why.
    void reportSaveFailure(const std::string& path, const std::string& reason);

    // What the next placement creates.
    PlacementRequest pending;

private:
    void reportInvalidFile();
    bool write(const std::string& path);

    Ui& userInterface;
    Clipboard& clipboardSeam;
    DocumentModel content;
    ItemTracker itemTracker{*this};
    UndoHistory undoHistory;
    BlankDocumentWizard blankWizard;
    NewDocumentWizard* wizard;
    std::function<void()> viewUpdater;
    bool modified = false;
    // The history entry that was saved or opened; 0 when none is.
    std::uint64_t cleanSerial = 0;
    bool embedded = false;
    DrawingContext* measure = nullptr;
    mutable EstimatedTextMeasure estimatedMeasure;
    object_picture::Kind pictureKind = object_picture::Kind::None;
};

} // namespace zentrova
