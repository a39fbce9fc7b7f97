#include "document/DocumentCommands.h"

#include <algorithm>
#include <cmath>

#include "document/CZentrovaDoc.h"
#include "foundation/Translate.h"
#include "model/Clipboard.h"
#include "dialogs/Ui.h"
#include "model/CommandIds.h"
#include "model/ItemKinds.h"
#include "tracker/ItemTracker.h"
#include "settings/Preferences.h"

namespace zentrova {

namespace {
int itemCode(int id)
{
    switch (id) {
    case ID_ITEM_EDIT: return CmdEdit;
    case ID_ITEM_PROPERTIES: return CmdProperties;
    case ID_ITEM_DESIGN: return CmdDesign;
    case ID_ITEM_RECALC: return CmdRecalc;
    default: return -1;
    }
}

constexpr int kHandled[] = {
    ID_ITEM_EDIT, ID_ITEM_PROPERTIES, ID_ITEM_DESIGN, ID_ITEM_RECALC, ID_EDIT_UNDO, ID_EDIT_REDO,
    ID_EDIT_PASTE, ID_SELECT_OBJECTS,
    ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_CLEAR, ID_LAYOUT_FORWARD, ID_LAYOUT_BACK, ID_LAYOUT_TOFRONT,
    ID_LAYOUT_TOBACK, ID_LAYOUT_GRID, ID_LAYOUT_PAGESETUP, ID_LAYOUT_UNITS, ID_HELP_HELP, ID_HELP_WIZARDS,
    ID_VIEW_SOLUTION, ID_FILE_EXPORT, ID_EDIT_COPYIMAGE, ID_EDIT_SELECT_GROUP,
};

const char* const kNoViewerMessage = ZT_NOOP("DocumentCommands", "No program to open PDF files is installed. Install a "
                                                                  "PDF viewer from your distribution; the manual is the "
                                                                  "file %1.");
const char* const kNoLauncherMessage =
    ZT_NOOP("DocumentCommands", "No program to open files with is installed (xdg-open, from the package xdg-utils). "
                                "Install it; the manual is the file %1.");
const char* const kHelpFailedMessage =
    ZT_NOOP("DocumentCommands", "Could not open the help file. Please re-install the program, or contact the vendor");
} // namespace

bool DocumentCommands::handles(int id)
{
    return std::find(std::begin(kHandled), std::end(kHandled), id) != std::end(kHandled) || kindInsertedBy(id) ||
           preparedInsertFor(id);
}

DocumentCommands::DocumentCommands(CZentrovaDoc& doc, CommandHost& host) : doc(doc), host(host)
{
    doc.setViewUpdater([&host] { host.updateAllViews(); });
}

void DocumentCommands::arm(PlacementRequest request)
{
    doc.pending = std::move(request);
    doc.tracker().beginPlacement();
}

bool DocumentCommands::insert(int id)
{
    if (const ItemKind* kind = kindInsertedBy(id)) {
        arm(PlacementRequest::newItem(*kind));
        return true;
    }
    const PreparedInsert* prepared = preparedInsertFor(id);
    if (!prepared)
        return false;
    // On OK the next click places what the dialog made.
    if (std::optional<GroupPlacer> placer = prepared->prepare(doc.model()))
        arm(PlacementRequest::preparedGroup(*prepared, std::move(*placer)));
    return true;
}

void DocumentCommands::itemCommand(int id)
{
    // These act on one item: with several selected there is no telling which.
    PageItem* item = doc.model().selectedCount() == 1 ? doc.model().selectedItem() : nullptr;
    const int code = itemCode(id);
    if (!item || !item->supportsCommand(code))
        return;
    switch (id) {
    case ID_ITEM_EDIT:
        if (item->edit())
            doc.commit(ZT_NOOP("UndoHistory", "Edit"));
        break;
    case ID_ITEM_PROPERTIES:
        if (item->properties()) {
            if (!item->isShown())
                item->setSelected(false);
            doc.commit(ZT_NOOP("UndoHistory", "Edit Properties"));
        }
        break;
    case ID_ITEM_DESIGN:
        // Design changes what is saved (shape, words, answers): it is an edit like any other.
        if (item->design())
            doc.commit(ZT_NOOP("UndoHistory", "Design"));
        break;
    case ID_ITEM_RECALC:
        if (item->recalc())
            doc.commit(ZT_NOOP("UndoHistory", "Recalc"));
        break;
    }
}

bool DocumentCommands::execute(int id)
{
    DocumentModel& m = doc.model();
    const bool selection = m.selectedIndex() >= 0;
    switch (id) {
    case ID_ITEM_EDIT:
    case ID_ITEM_PROPERTIES:
    case ID_ITEM_DESIGN:
    case ID_ITEM_RECALC:
        itemCommand(id);
        return true;
    case ID_EDIT_UNDO:
        doc.undo();
        return true;
    case ID_EDIT_REDO:
        doc.redo();
        return true;
    case ID_EDIT_PASTE:
        arm(PlacementRequest::paste(id));
        return true;
    case ID_SELECT_OBJECTS:
        doc.tracker().cancelPlacement();
        return true;
    case ID_EDIT_COPY:
        if (selection)
            m.copySelection();
        return true;
    case ID_EDIT_CUT:
        if (selection) {
            m.copySelection();
            m.deleteSelection();
            doc.commit(ZT_NOOP("UndoHistory", "Cut"));
        }
        return true;
    case ID_EDIT_CLEAR:
        if (selection) {
            m.deleteSelection();
            doc.commit(ZT_NOOP("UndoHistory", "Delete"));
        }
        return true;
    case ID_LAYOUT_FORWARD:
    case ID_LAYOUT_BACK:
    case ID_LAYOUT_TOFRONT:
    case ID_LAYOUT_TOBACK:
        if (selection) {
            if (id == ID_LAYOUT_FORWARD) {
                m.bringForward();
                doc.commit(ZT_NOOP("UndoHistory", "Forward"));
            } else if (id == ID_LAYOUT_BACK) {
                m.sendBackward();
                doc.commit(ZT_NOOP("UndoHistory", "Back"));
            } else if (id == ID_LAYOUT_TOFRONT) {
                m.bringToFront();
                doc.commit(ZT_NOOP("UndoHistory", "To Front"));
            } else {
                m.sendToBack();
                doc.commit(ZT_NOOP("UndoHistory", "To Back"));
            }
        }
        return true;
    case ID_LAYOUT_GRID:
        gridSettings();
        return true;
    case ID_LAYOUT_PAGESETUP:
        pageSetup();
        return true;
    case ID_LAYOUT_UNITS:
        units();
        return true;
    case ID_HELP_HELP:
        help();
        return true;
    case ID_HELP_WIZARDS: {
        Preferences& p = Preferences::instance();
        p.setShowWizard(!p.showWizard());
        p.save();
        return true;
    }
    case ID_VIEW_SOLUTION: {
        Preferences& p = Preferences::instance();
        p.setShowSolution(!p.showSolution());
        p.save();
        doc.updateAllViews(); // the grids read the preference when they draw
        return true;
    }
    case ID_FILE_EXPORT:
        host.exportPages();
        return true;
    case ID_EDIT_SELECT_GROUP:
        m.selectPuzzleGroups();
        doc.updateAllViews();
        return true;
    case ID_EDIT_COPYIMAGE:
        host.copyImage();
        return true;
    default:
        return insert(id);
    }
}

CommandState DocumentCommands::state(int id) const
{
    const DocumentModel& m = doc.model();
    PageItem* selected = m.selectedItem();
    const bool armed = doc.tracker().isPlacementArmed();
    CommandState s;
    switch (id) {
    case ID_ITEM_EDIT:
    case ID_ITEM_PROPERTIES:
    case ID_ITEM_DESIGN:
    case ID_ITEM_RECALC:
        s.enabled = selected && m.selectedCount() == 1 && selected->supportsCommand(itemCode(id));
        break;
    case ID_EDIT_UNDO:
        s.enabled = doc.history().canUndo();
        s.text = doc.history().undoLabel();
        break;
    case ID_EDIT_REDO:
        s.enabled = doc.history().canRedo();
        s.text = doc.history().redoLabel();
        break;
    case ID_EDIT_PASTE:
        s.checked = armed && doc.pending.isPaste();
        s.enabled = s.checked || doc.clipboard().has(kItemClipboardFormat);
        break;
    case ID_SELECT_OBJECTS:
        s.checked = !armed;
        break;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_CLEAR:
    case ID_LAYOUT_FORWARD:
    case ID_LAYOUT_BACK:
    case ID_LAYOUT_TOFRONT:
    case ID_LAYOUT_TOBACK:
    case ID_EDIT_SELECT_GROUP:
        s.enabled = selected != nullptr;
        break;
    case ID_HELP_WIZARDS:
        s.checked = Preferences::instance().showWizard();
        break;
    case ID_VIEW_SOLUTION:
        s.checked = Preferences::instance().showSolution();
        break;
    default:
        // An insert command stays pressed until its placement is made or given up.
        s.checked = armed && !doc.pending.isPaste() && doc.pending.command == id;
        break;
    }
    return s;
}

void DocumentCommands::nudge(int dx, int dy)
{
    DocumentModel& m = doc.model();
    if (m.selectedCount() == 0 || (dx == 0 && dy == 0))
        return;
    const float grid = m.gridSize().millimetres;
    const float step = grid > 0.0f && std::isfinite(grid) ? grid : 1.0f;
    m.moveSelection(LengthPoint(Length::mm(dx * step), Length::mm(dy * step)));
    doc.commit(ZT_NOOP("UndoHistory", "Move"));
}

void DocumentCommands::gridSettings()
{
    Preferences& p = Preferences::instance();
    const int unit = p.units();
    float value = doc.model().gridSize().in(unit);
    if (host.runGridSettings(value, p.unitsName())) {
        doc.model().setGridSize(Length(value, unit));
        doc.commit(ZT_NOOP("UndoHistory", "Grid Settings"));
    }
}

void DocumentCommands::pageSetup()
{
    Preferences& p = Preferences::instance();
    const int unit = p.units();
    PageLayout& layout = doc.model().pageLayout();
    std::string name = layout.getPageSizeName();
    const LengthPoint size = layout.getPageSize();
    float width = size.x.in(unit);
    float height = size.y.in(unit);
    int pages = layout.getPageCount();
    std::string language = doc.model().language();
    if (host.runPageSetup(name, width, height, pages, language)) {
        layout.setLayout(name, LengthPoint(width, height, unit), pages);
        DocumentModel& model = doc.model();
        const bool relabel = model.language() != language;
        model.setLanguage(language);
        // Items print words of the document's language (clue headings): they take the new one now.
        if (relabel)
            for (int i = 0; i < model.itemCount(); ++i)
                model.itemAt(i)->update();
        doc.commit(ZT_NOOP("UndoHistory", "Page Setup"));
    }
}

void DocumentCommands::units()
{
    Preferences& p = Preferences::instance();
    int index = p.units();
    if (host.runUnits(index)) {
        p.setUnits(index != 0 ? 1 : 0);
        p.save();
    }
}

void DocumentCommands::help()
{
    const std::string manual = host.helpFilePath();
    const CommandHost::OpenResult result = host.openWithDesktop(manual);
    switch (result) {
    case CommandHost::OpenResult::Opened:
        break;
    case CommandHost::OpenResult::NoApplication:
    case CommandHost::OpenResult::NoLauncher:
        // Without a viewer the user can still find the file.
        doc.ui().messageBox(withArgs(ztr("DocumentCommands", result == CommandHost::OpenResult::NoApplication
                                                                 ? kNoViewerMessage
                                                                 : kNoLauncherMessage),
                                     {manual}),
                            MessageIcon::None, MessageButtons::Ok);
        break;
    case CommandHost::OpenResult::Failed:
        doc.ui().messageBox(ztr("DocumentCommands", kHelpFailedMessage), MessageIcon::None, MessageButtons::Ok);
        break;
    }
}

} // namespace zentrova
