#include "app/CommandTable.h"

#include <algorithm>

#include "foundation/Translate.h"
#include "model/CommandIds.h"
#include "model/ItemKinds.h"

namespace zentrova {

namespace {

// Ours: the toolbar's Select objects button has no menu entry.
constexpr const char* kSelectPrompt = ZT_NOOP("Command", "Select, move and resize items");

constexpr CommandEntry kCommands[] = {
    {ID_FILE_NEW, ZT_NOOP("Command", "&New"), "Ctrl+N", ZT_NOOP("Command", "Create a new document"),
     ZT_NOOP("Command", "New"), ":/icons/new.svg", false},
    {ID_FILE_OPEN, ZT_NOOP("Command", "&Open..."), "Ctrl+O", ZT_NOOP("Command", "Open an existing document"),
     ZT_NOOP("Command", "Open"), ":/icons/open.svg", false},
    {ID_FILE_SAVE, ZT_NOOP("Command", "&Save"), "Ctrl+S", ZT_NOOP("Command", "Save the active document"),
     ZT_NOOP("Command", "Save"), ":/icons/save.svg", false},
    {ID_FILE_SAVE_AS, ZT_NOOP("Command", "Save &As..."), "",
     ZT_NOOP("Command", "Save the active document with a new name"), ZT_NOOP("Command", "Save As"), nullptr, false},
    {ID_FILE_EXPORT, ZT_NOOP("Command", "&Export"), "", ZT_NOOP("Command", "Export"), ZT_NOOP("Command", "Export"),
     nullptr, false},
    {ID_FILE_PRINT, ZT_NOOP("Command", "&Print..."), "Ctrl+P", ZT_NOOP("Command", "Print the active document"),
     ZT_NOOP("Command", "Print"), ":/icons/print.svg", false},
    {ID_FILE_PRINT_PREVIEW, ZT_NOOP("Command", "Print Pre&view"), "", ZT_NOOP("Command", "Display full pages"),
     ZT_NOOP("Command", "Print Preview"), ":/icons/preview.svg", false},
    {ID_FILE_PRINT_SETUP, ZT_NOOP("Command", "P&rint Setup..."), "",
     ZT_NOOP("Command", "Change the printer and printing options"), ZT_NOOP("Command", "Print Setup"), nullptr, false},
    {ID_APP_EXIT, ZT_NOOP("Command", "E&xit"), "",
     ZT_NOOP("Command", "Quit the application; prompts to save documents"), ZT_NOOP("Command", "Exit"), nullptr, false},
    {ID_EDIT_UNDO, ZT_NOOP("Command", "&Undo"), "Ctrl+Z; Alt+Backspace", ZT_NOOP("Command", "Undo the last action"),
     ZT_NOOP("Command", "Undo"), ":/icons/undo.svg", false},
    {ID_EDIT_REDO, ZT_NOOP("Command", "&Redo"), "Ctrl+Y", ZT_NOOP("Command", "Redo the previously undone action"),
     ZT_NOOP("Command", "Redo"), ":/icons/redo.svg", false},
    {ID_EDIT_CUT, ZT_NOOP("Command", "Cu&t"), "Ctrl+X; Shift+Del",
     ZT_NOOP("Command", "Cut the selection and put it on the Clipboard"), ZT_NOOP("Command", "Cut"), ":/icons/cut.svg",
     false},
    {ID_EDIT_COPY, ZT_NOOP("Command", "&Copy"), "Ctrl+C; Ctrl+Ins",
     ZT_NOOP("Command", "Copy the selection and put it on the Clipboard"), ZT_NOOP("Command", "Copy"),
     ":/icons/copy.svg", false},
    {ID_EDIT_COPYIMAGE, ZT_NOOP("Command", "Copy &Image"), "", ZT_NOOP("Command", "Copy image to clipboard"),
     ZT_NOOP("Command", "Copy Image"), nullptr, false},
    {ID_EDIT_PASTE, ZT_NOOP("Command", "&Paste"), "Ctrl+V; Shift+Ins", ZT_NOOP("Command", "Insert Clipboard contents"),
     ZT_NOOP("Command", "Paste"), ":/icons/paste.svg", true},
    {ID_EDIT_SELECT_ALL, ZT_NOOP("Command", "Select &All"), "Ctrl+A",
     ZT_NOOP("Command", "Select every item on the page"), ZT_NOOP("Command", "Select All"), nullptr, false},
    {ID_EDIT_SELECT_GROUP, ZT_NOOP("Command", "Select Puzzle &Group"), "",
     ZT_NOOP("Command", "Select the puzzle with its grid, lists and answers"),
     ZT_NOOP("Command", "Select Puzzle Group"), nullptr, false},
    {ID_EDIT_CLEAR, ZT_NOOP("Command", "&Delete"), "Ctrl+D", ZT_NOOP("Command", "Erase the selection"),
     ZT_NOOP("Command", "Delete"), ":/icons/delete.svg", false},
    {ID_ITEM_EDIT, ZT_NOOP("Command", "&Edit..."), "Enter; Return", ZT_NOOP("Command", "Edit content"),
     ZT_NOOP("Command", "Edit"), nullptr, false},
    {ID_ITEM_PROPERTIES, ZT_NOOP("Command", "Pr&operties..."), "Ctrl+Enter; Ctrl+Return",
     ZT_NOOP("Command", "Properties"), ZT_NOOP("Command", "Properties"), ":/icons/properties.svg", false},
    {ID_ITEM_DESIGN, ZT_NOOP("Command", "De&sign..."), "", ZT_NOOP("Command", "Design"), ZT_NOOP("Command", "Design"),
     ":/icons/design.svg", false},
    {ID_ITEM_RECALC, ZT_NOOP("Command", "&Recalc"), "", ZT_NOOP("Command", "Recalculate"),
     ZT_NOOP("Command", "Recalculate"), ":/icons/recalc.svg", false},
    {ID_VIEW_TOOLBAR, ZT_NOOP("Command", "&Toolbar"), "", ZT_NOOP("Command", "Show or hide the toolbar"),
     ZT_NOOP("Command", "Toggle Toolbar"), nullptr, true},
    {ID_VIEW_STATUS_BAR, ZT_NOOP("Command", "&Status Bar"), "", ZT_NOOP("Command", "Show or hide the status bar"),
     ZT_NOOP("Command", "Toggle Status Bar"), nullptr, true},
    {ID_VIEW_ZOOM11, ZT_NOOP("Command", "&1:1"), "Ctrl+1", ZT_NOOP("Command", "Zoom 1:1"),
     ZT_NOOP("Command", "Zoom 1:1"), nullptr, false},
    {ID_VIEW_ZOOMIN, ZT_NOOP("Command", "Zoom &In"), "+", ZT_NOOP("Command", "Zoom In"), ZT_NOOP("Command", "Zoom In"),
     ":/icons/zoom-in.svg", false},
    {ID_VIEW_ZOOMOUT, ZT_NOOP("Command", "Zoom &Out"), "-", ZT_NOOP("Command", "Zoom Out"),
     ZT_NOOP("Command", "Zoom Out"), ":/icons/zoom-out.svg", false},
    {ID_VIEW_FITPAGE, ZT_NOOP("Command", "Fit &Page"), "", ZT_NOOP("Command", "Fit Page"),
     ZT_NOOP("Command", "Fit Page"), nullptr, false},
    {ID_VIEW_FITWIDTH, ZT_NOOP("Command", "Fit &Width"), "", ZT_NOOP("Command", "Fit Width"),
     ZT_NOOP("Command", "Fit Width"), nullptr, false},
    {ID_VIEW_SOLUTION, ZT_NOOP("Command", "Show &Solution"), "",
     ZT_NOOP("Command", "Show the solution in the puzzle grid"), ZT_NOOP("Command", "Show Solution"), nullptr, true},
    {ID_VIEW_LANGUAGE, ZT_NOOP("Command", "&Language..."), "",
     ZT_NOOP("Command", "Choose the language of menus, dialogs and messages"), ZT_NOOP("Command", "Language"),
     nullptr, false},
    {ID_LAYOUT_FORWARD, ZT_NOOP("Command", "F&orward"), "", ZT_NOOP("Command", "Move selected element forward one"),
     ZT_NOOP("Command", "Forward"), nullptr, false},
    {ID_LAYOUT_BACK, ZT_NOOP("Command", "B&ack"), "", ZT_NOOP("Command", "Move selected element back one"),
     ZT_NOOP("Command", "Back"), nullptr, false},
    {ID_LAYOUT_TOFRONT, ZT_NOOP("Command", "To &Front"), "", ZT_NOOP("Command", "Move selected element to front"),
     ZT_NOOP("Command", "To Front"), nullptr, false},
    {ID_LAYOUT_TOBACK, ZT_NOOP("Command", "To &Back"), "", ZT_NOOP("Command", "Move selected element to back"),
     ZT_NOOP("Command", "To Back"), nullptr, false},
    {ID_LAYOUT_PAGESETUP, ZT_NOOP("Command", "&Page Setup..."), "", ZT_NOOP("Command", "Page Setup"),
     ZT_NOOP("Command", "Page Setup"), nullptr, false},
    {ID_LAYOUT_GRID, ZT_NOOP("Command", "&Grid Settings..."), "", ZT_NOOP("Command", "Grid settings"),
     ZT_NOOP("Command", "Grid Settings"), nullptr, false},
    {ID_LAYOUT_UNITS, ZT_NOOP("Command", "&Units of measure..."), "", ZT_NOOP("Command", "Set units of measure"),
     ZT_NOOP("Command", "Units of Measure"), nullptr, false},
    {ID_INSERT_FROMFILE, ZT_NOOP("Command", "From &File..."), "",
     ZT_NOOP("Command", "Add a puzzle from an ipuz or .puz file"), ZT_NOOP("Command", "Insert From File"), nullptr,
     false},
    {ID_SELECT_OBJECTS, ZT_NOOP("Command", "Select Objects"), "", kSelectPrompt, ZT_NOOP("Command", "Select Objects"),
     ":/icons/select.svg", true},
    {ID_HELP_HELP, ZT_NOOP("Command", "&Help"), "F1", ZT_NOOP("Command", "Displays the help file"),
     ZT_NOOP("Command", "Help"), nullptr, false},
    {ID_APP_ABOUT, ZT_NOOP("Command", "&About Zentrova..."), "",
     ZT_NOOP("Command", "Display program information, version number and copyright"), ZT_NOOP("Command", "About"),
     ":/icons/about.svg", false},
    {ID_HELP_WIZARDS, ZT_NOOP("Command", "&Wizards"), "", ZT_NOOP("Command", "Show Wizards at startup"),
     ZT_NOOP("Command", "Wizards"), nullptr, true},
    {ID_OBJECT_UPDATE, ZT_NOOP("Command", "&Update"), "Ctrl+S",
     ZT_NOOP("Command", "Write the changes into the object picture"), ZT_NOOP("Command", "Update"), nullptr, false},
    {ID_OBJECT_SAVE_COPY_AS, ZT_NOOP("Command", "Save Copy &As..."), "",
     ZT_NOOP("Command", "Save a copy of the document as a Zentrova file"), ZT_NOOP("Command", "Save Copy As"), nullptr,
     false},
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
        {ZT_NOOP("Command", "&File"),
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator, ID_FILE_EXPORT, kSeparator,
          ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, kRecentFiles, kSeparator,
          ID_APP_EXIT}},
        {ZT_NOOP("Command", "&Edit"),
         {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_COPYIMAGE, ID_EDIT_PASTE,
          ID_EDIT_CLEAR, kSeparator, ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_GROUP, kSeparator, ID_ITEM_EDIT,
          ID_ITEM_PROPERTIES, ID_ITEM_DESIGN, ID_ITEM_RECALC}},
        {ZT_NOOP("Command", "&View"),
         {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, kSeparator, kZoomMenu, kSeparator, ID_VIEW_SOLUTION, kSeparator,
          ID_VIEW_LANGUAGE}},
        {ZT_NOOP("Command", "&Layout"),
         {ID_LAYOUT_FORWARD, ID_LAYOUT_BACK, ID_LAYOUT_TOFRONT, ID_LAYOUT_TOBACK, kSeparator, ID_LAYOUT_PAGESETUP,
          kSeparator, ID_LAYOUT_GRID, kSeparator, ID_LAYOUT_UNITS}},
        {ZT_NOOP("Command", "&Insert"), [] {
             std::vector<int> entries = insertMenuEntries();
             entries.insert(entries.end(), {kSeparator, ID_INSERT_FROMFILE});
             return entries;
         }()},
        {ZT_NOOP("Command", "&Help"), {ID_HELP_HELP, kSeparator, ID_APP_ABOUT, kSeparator, ID_HELP_WIZARDS}},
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
            {ZT_NOOP("Command", "&File"),
             {ID_OBJECT_UPDATE, ID_OBJECT_SAVE_COPY_AS, kSeparator, ID_FILE_EXPORT, kSeparator, ID_FILE_PRINT,
              ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator, ID_APP_EXIT}},
            {ZT_NOOP("Command", "&Edit"), edit},
            main[2],
            main[3],
            main[4],
            {ZT_NOOP("Command", "&Help"), {ID_APP_ABOUT}},
        };
    }();
    return menus;
}

const MenuSpec& zoomMenuSpec()
{
    static const MenuSpec zoom = {ZT_NOOP("Command", "&Zoom"),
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
