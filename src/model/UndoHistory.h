#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace zentrova {

class DocumentModel;

// One stored state: the whole document text and the action that produced it.
struct UndoSnapshot {
    // The action's English name, marked ZT_NOOP("UndoHistory", ...) where it is
    // recorded and translated where shown, so a change of language shows at once.
    std::string name;
    std::uint64_t serial = 0; // tells states apart: never reused within a history
    std::string xml; // exactly what saving would write; empty when there is none
};

// Undo and redo over whole-document snapshots, newest first. The oldest entry
// is the base state; at most kMaxEntries are kept.
class UndoHistory {
public:
    static constexpr std::size_t kMaxEntries = 10;

    explicit UndoHistory(DocumentModel& model) : model(model) {}
    virtual ~UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // Forgets everything; the current content becomes the base entry.
    virtual void reset();
    // Stores the current content as the newest entry, dropping any redo states.
    virtual void record(const std::string& name);
    virtual void undo();
    virtual bool canUndo() const { return position + 1 < entries.size(); }
    virtual std::string undoName() const;
    virtual void redo();
    virtual bool canRedo() const { return position > 0; }
    virtual std::string redoName() const;
    // Rebuilds the model from the entry at that index.
    virtual void restore(std::size_t index);
    virtual void takeSnapshot();

    // The Edit menu's texts: "Undo Move\tCtrl+Z", or "Undo\tCtrl+Z" when disabled.
    std::string undoLabel() const;
    std::string redoLabel() const;
    // A recorded name in the interface language.
    static std::string shownName(const std::string& name);

    std::size_t entryCount() const { return entries.size(); }
    std::size_t currentPosition() const { return position; }
    // The serial of the entry equal to the current content; a new one for every
    // recorded or reset state, so that a state once left can be recognised.
    std::uint64_t currentSerial() const { return entries.empty() ? 0 : entries[position].serial; }

private:
    DocumentModel& model;
    std::deque<UndoSnapshot> entries;
    std::size_t position = 0;
    UndoSnapshot scratch;
    std::uint64_t lastSerial = 0;
};

} // namespace zentrova
