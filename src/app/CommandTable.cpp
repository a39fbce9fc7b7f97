#include "app/CommandTable.h"

#include <algorithm>

#include "model/CommandIds.h"
#include "model/ItemKinds.h"

namespace zentrova {

namespace {

// Ours: the toolbar's Select objects button has no menu entry.
constexpr const char* kSelectPrompt = "Select, move and resize items";

constexpr CommandEntry kCommands[] = {
    {ID_FILE_NEW, "&New", "Ctrl+N", "Create a new document", "New", ":/icons/new.svg", false},
    {ID_FILE_OPEN, "&Open...", "Ctrl+O", "Open an existing document", "Open", ":/icons/open.svg", false},
    {ID_FILE_SAVE, "&Save", "Ctrl+S", "Save the active document", "Save", ":/icons/save.svg", false},
    {ID_FILE_SAVE_AS, "Save &As...", "", "Save the active document with a new name", "Save As", nullptr, false},
    {ID_FILE_EXPORT, "&Export", "", "Export", "Export", nullptr, false},
    {ID_FILE_PRINT, "&Print...", "Ctrl+P", "Print the active document", "Print", ":/icons/print.svg", false},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "", "Display full pages", "Print Preview", ":/icons/preview.svg",
     false},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "", "Change the printer and printing options", "Print Setup", nullptr,
     false},
    {ID_APP_EXIT, "E&xit", "", "Quit the application; prompts to save documents", "Exit", nullptr, false},
    {ID_EDIT_UNDO, "&Undo", "Ctrl+Z; Alt+Backspace", "Undo the last action", "Undo", ":/icons/undo.svg", false},
    {ID_EDIT_REDO, "&Redo", "Ctrl+Y", "Redo the previously undone action", "Redo", ":/icons/redo.svg", false},
    {ID_EDIT_CUT, "Cu&t", "Ctrl+X; Shift+Del", "Cut the selection and put it on the Clipboard", "Cut",
     ":/icons/cut.svg", false},
    {ID_EDIT_COPY, "&Copy", "Ctrl+C; Ctrl+Ins", "Copy the selection and put it on the Clipboard", "Copy",
     ":/icons/copy.svg", false},
    {ID_EDIT_COPYIMAGE, "Copy &Image", "", "Copy image to clipboard", "Copy Image", nullptr, false},
    {ID_EDIT_PASTE, "&Paste", "Ctrl+V; Shift+Ins", "Insert Clipboard contents", "Paste", ":/icons/paste.svg", true},
    {ID_EDIT_SELECT_ALL, "Select &All", "Ctrl+A", "Select every item on the page", "Select All", nullptr, false},
    {ID_EDIT_SELECT_GROUP, "Select Puzzle &Group", "", "Select the puzzle with its grid, lists and answers",
     "Select Puzzle Group", nullptr, false},
    {ID_EDIT_CLEAR, "&Delete", "Ctrl+D", "Erase the selection", "Delete", ":/icons/delete.svg", false},
    {ID_ITEM_EDIT, "&Edit...", "Enter; Return", "Edit content", "Edit", nullptr, false},
    {ID_ITEM_PROPERTIES, "Pr&operties...", "Ctrl+Enter; Ctrl+Return", "Properties", "Properties",
     ":/icons/properties.svg", false},
    {ID_ITEM_DESIGN, "De&sign...", "", "Design", "Design", ":/icons/design.svg", false},
    {ID_ITEM_RECALC, "&Recalc", "", "Recalculate", "Recalculate", ":/icons/recalc.svg", false},
    {ID_VIEW_TOOLBAR, "&Toolbar", "", "Show or hide the toolbar", "Toggle Toolbar", nullptr, true},
    {ID_VIEW_STATUS_BAR, "&Status Bar", "", "Show or hide the status bar", "Toggle Status Bar", nullptr, true},
    {ID_VIEW_ZOOM11, "&1:1", "Ctrl+1", "Zoom 1:1", "Zoom 1:1", nullptr, false},
    {ID_VIEW_ZOOMIN, "Zoom &In", "+", "Zoom In", "Zoom In", ":/icons/zoom-in.svg", false},
    {ID_VIEW_ZOOMOUT, "Zoom &Out", "-", "Zoom Out", "Zoom Out", ":/icons/zoom-out.svg", false},
    {ID_VIEW_FITPAGE, "Fit &Page", "", "Fit Page", "Fit Page", nullptr, false},
    {ID_VIEW_FITWIDTH, "Fit &Width", "", "Fit Width", "Fit Width", nullptr, false},
    {ID_VIEW_SOLUTION, "Show &Solution", "", "Show the solution in the puzzle grid", "Show Solution", nullptr, true},
    {ID_LAYOUT_FORWARD, "F&orward", "", "Move selected element forward one", "Forward", nullptr, false},
    {ID_LAYOUT_BACK, "B&ack", "", "Move selected element back one", "Back", nullptr, false},
    {ID_LAYOUT_TOFRONT, "To &Front", "", "Move selected element to front", "To Front", nullptr, false},
    {ID_LAYOUT_TOBACK, "To &Back", "", "Move selected element to back", "To Back", nullptr, false},
    {ID_LAYOUT_PAGESETUP, "&Page Setup...", "", "Page Setup", "Page Setup", nullptr, false},
    {ID_LAYOUT_GRID, "&Grid Settings...", "", "Grid settings", "Grid Settings", nullptr, false},
    {ID_LAYOUT_UNITS, "&Units of measure...", "", "Set units of measure", "Units of Measure", nullptr, false},
    {ID_INSERT_FROMFILE, "From &File...", "", "Add a puzzle from an ipuz or .puz file", "Insert From File", nullptr,
     false},
    {ID_SELECT_OBJECTS, "Select Objects", "", kSelectPrompt, "Select Objects", ":/icons/select.svg", true},
    {ID_HELP_HELP, "&Help", "F1", "Displays the help file", "Help", nullptr, false},
    {ID_APP_ABOUT, "&About Zentrova...", "", "Display program information, version number and copyright", "About",
     ":/icons/about.svg", false},
    {ID_HELP_WIZARDS, "&Wizards", "", "Show Wizards at startup", "Wizards", nullptr, true},
    {ID_OBJECT_UPDATE, "&Update", "Ctrl+S", "Write the changes into the object picture", "Update", nullptr, false},
    {ID_OBJECT_SAVE_COPY_AS, "Save Copy &As...", "", "Save a copy of the document as a Zentrova file",
     "Save Copy As", nullptr, false},
};

CommandEntry entryFor(const InsertCommand& c) { return {c.id, c.text, "", c.prompt, c.tip, c.icon, true}; }

// Every registered kind's insert commands in the kinds' order, each kind's own first.
std::vector<const InsertCommand*> insertCommands()
{
    std::vector<const InsertCommand*> commands;
    for (const ItemKind* kind : itemKinds()) {
        if (kind->insert.id != 0)
            commands.push_back(&kind->insert);
        for (const PreparedInsert& p : kind->preparedInserts)
            commands.push_back(&p.command);
    }
    return commands;
}

std::vector<int> insertMenuEntries()
{
    std::vector<int> ids;
    for (const InsertCommand* c : insertCommands())
        ids.push_back(c->id);
    return ids;
}
} // namespace

std::span<const CommandEntry> commandEntries()
{
    static const std::vector<CommandEntry> entries = [] {
        std::vector<CommandEntry> all(std::begin(kCommands), std::end(kCommands));
        // After Units of measure, where the Insert menu's entries always stood.
        auto at = std::find_if(all.begin(), all.end(), [](const CommandEntry& c) { return c.id == ID_LAYOUT_UNITS; });
        for (const InsertCommand* c : insertCommands())
            at = all.insert(at + 1, entryFor(*c));
        return all;
    }();
    return entries;
}

const CommandEntry* findCommand(int id)
{
    const std::span<const CommandEntry> all = commandEntries();
    auto it = std::find_if(all.begin(), all.end(), [id](const CommandEntry& c) { return c.id == id; });
    return it == all.end() ? nullptr : &*it;
}

const std::vector<MenuSpec>& mainMenuSpec()
{
    static const std::vector<MenuSpec> menus = {
        {"&File",
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator, ID_FILE_EXPORT, kSeparator,
          ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, kRecentFiles, kSeparator,
          ID_APP_EXIT}},
        {"&Edit",
         {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_COPYIMAGE, ID_EDIT_PASTE,
          ID_EDIT_CLEAR, kSeparator, ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_GROUP, kSeparator, ID_ITEM_EDIT,
          ID_ITEM_PROPERTIES, ID_ITEM_DESIGN, ID_ITEM_RECALC}},
        {"&View", {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, kSeparator, kZoomMenu, kSeparator, ID_VIEW_SOLUTION}},
        {"&Layout",
         {ID_LAYOUT_FORWARD, ID_LAYOUT_BACK, ID_LAYOUT_TOFRONT, ID_LAYOUT_TOBACK, kSeparator, ID_LAYOUT_PAGESETUP,
          kSeparator, ID_LAYOUT_GRID, kSeparator, ID_LAYOUT_UNITS}},
        {"&Insert", [] {
             std::vector<int> entries = insertMenuEntries();
             entries.insert(entries.end(), {kSeparator, ID_INSERT_FROMFILE});
             return entries;
         }()},
        {"&Help", {ID_HELP_HELP, kSeparator, ID_APP_ABOUT, kSeparator, ID_HELP_WIZARDS}},
    };
    return menus;
}

const std::vector<MenuSpec>& objectMenuSpec()
{
    static const std::vector<MenuSpec> menus = [] {
        const std::vector<MenuSpec>& main = mainMenuSpec();
        std::vector<int> edit = main[1].entries;
        std::erase(edit, int(ID_EDIT_COPYIMAGE));
        return std::vector<MenuSpec>{
            {"&File",
             {ID_OBJECT_UPDATE, ID_OBJECT_SAVE_COPY_AS, kSeparator, ID_FILE_EXPORT, kSeparator, ID_FILE_PRINT,
              ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, ID_APP_EXIT}},
            {"&Edit", edit},
            main[2],
            main[3],
            main[4],
            {"&Help", {ID_APP_ABOUT}},
        };
    }();
    return menus;
}

const MenuSpec& zoomMenuSpec()
{
    static const MenuSpec zoom = {"&Zoom",
                                  {ID_VIEW_ZOOM11, ID_VIEW_ZOOMIN, ID_VIEW_ZOOMOUT, ID_VIEW_FITPAGE, ID_VIEW_FITWIDTH}};
    return zoom;
}

const std::vector<int>& toolbarSpec()
{
    static const std::vector<int> buttons = [] {
        std::vector<int> ids = {ID_FILE_NEW, ID_FILE_OPEN,          ID_FILE_SAVE,   kSeparator,     ID_EDIT_CUT,
                                ID_EDIT_COPY, ID_EDIT_PASTE,        kSeparator,     ID_ITEM_PROPERTIES,
                                ID_ITEM_DESIGN, ID_ITEM_RECALC,     kSeparator,     ID_SELECT_OBJECTS};
        // The insert commands that have a button: those with an icon.
        for (const InsertCommand* c : insertCommands())
            if (c->icon)
                ids.push_back(c->id);
        ids.insert(ids.end(), {kSeparator, ID_FILE_PRINT, kSeparator, ID_APP_ABOUT});
        return ids;
    }();
    return buttons;
}

const std::vector<int>& contextMenuSpec()
{
    static const std::vector<int> entries = {ID_EDIT_CUT,       ID_EDIT_COPY,      ID_EDIT_CLEAR,        kSeparator,
                                             ID_ITEM_EDIT,      ID_ITEM_PROPERTIES, ID_ITEM_DESIGN,      ID_ITEM_RECALC,
                                             kSeparator,        ID_LAYOUT_FORWARD, ID_LAYOUT_BACK,       ID_LAYOUT_TOFRONT,
                                             ID_LAYOUT_TOBACK,  kSeparator,        ID_EDIT_SELECT_GROUP};
    return entries;
}

} // namespace zentrova
