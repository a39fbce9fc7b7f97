#pragma once

#include <span>
#include <vector>

namespace zentrova {

// How one command shows itself in menus, the toolbar and the status bar.
struct CommandEntry {
    int id;
    const char* text;    // menu text with its mnemonic, without the shortcut
    const char* keys;    // shortcuts separated by "; ", the first shown in the menu; "" for none
    const char* prompt;  // status bar text while the entry is under the pointer
    const char* tip;     // tooltip of the toolbar button
    const char* icon;    // resource path, or null
    bool checkable;
};

std::span<const CommandEntry> commandEntries();
const CommandEntry* findCommand(int id);

// Menu layouts: command ids in order, kSeparator between groups, kSubmenu
// followed by the submenu's title index into the submenu table.
inline constexpr int kSeparator = 0;
inline constexpr int kRecentFiles = -1; // where the recent files go
inline constexpr int kZoomMenu = -2;    // the View menu's Zoom submenu

struct MenuSpec {
    const char* title;
    std::vector<int> entries;
};

// The main menu, the Zoom submenu, the toolbar and the view's context menu.
const std::vector<MenuSpec>& mainMenuSpec();
const MenuSpec& zoomMenuSpec();
const std::vector<int>& toolbarSpec();
const std::vector<int>& contextMenuSpec();
// The menu of the window editing an object picture.
const std::vector<MenuSpec>& objectMenuSpec();

} // namespace zentrova
