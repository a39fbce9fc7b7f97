#include "model/UndoHistory.h"

#include "foundation/Translate.h"
#include "foundation/XmlAttributes.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"

namespace zentrova {

void UndoHistory::takeSnapshot() { scratch.xml = documentText(model); }

void UndoHistory::reset()
{
    position = 0;
    entries.clear();
    takeSnapshot();
    scratch.serial = ++lastSerial;
    entries.push_front(scratch);
}

void UndoHistory::record(const std::string& name)
{
    while (position > 0) {
        entries.pop_front();
        --position;
    }
    takeSnapshot();
    scratch.name = name;
    scratch.serial = ++lastSerial;
    entries.push_front(scratch);
    while (entries.size() > kMaxEntries)
        entries.pop_back();
}

void UndoHistory::undo()
{
    if (!canUndo())
        return;
    restore(position + 1);
    ++position;
}

void UndoHistory::redo()
{
    if (!canRedo())
        return;
    restore(position - 1);
    --position;
}

std::string UndoHistory::undoName() const { return canUndo() ? entries[position].name : std::string(); }

std::string UndoHistory::redoName() const { return canRedo() ? entries[position - 1].name : std::string(); }

std::string UndoHistory::shownName(const std::string& name) { return ztr("UndoHistory", name.c_str()); }

std::string UndoHistory::undoLabel() const
{
    return (canUndo() ? withArgs(ztr("UndoHistory", "Undo %1"), {shownName(undoName())}) : ztr("UndoHistory", "Undo")) +
           "\tCtrl+Z";
}

std::string UndoHistory::redoLabel() const
{
    return (canRedo() ? withArgs(ztr("UndoHistory", "Redo %1"), {shownName(redoName())}) : ztr("UndoHistory", "Redo")) +
           "\tCtrl+Y";
}

void UndoHistory::restore(std::size_t index)
{
    model.reset();
    if (index >= entries.size() || entries[index].xml.empty())
        return;
    XmlDocPtr doc = parseXml(entries[index].xml);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root)
        return;
    for (xmlNodePtr c = root->children; c; c = c->next)
        if (hasName(c, "document")) {
            model.readXml(doc.get(), c);
            break;
        }
}

} // namespace zentrova
