#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Length.h"
#include "foundation/Translate.h"
#include "model/PageItem.h"

namespace zentrova {

class DrawingContext;

// The kinds of item a document holds, registered once each by the folder that
// defines them; the model and the commands look them up here and name none.

// How a command that inserts items shows itself in menus, toolbar and status bar;
// its texts are marked under "Command", the context of the window's command table.
struct InsertCommand {
    int id = 0;
    const char* text = "";   // menu text with its mnemonic
    const char* prompt = ""; // status bar text
    const char* tip = "";    // toolbar tooltip
    const char* icon = nullptr; // resource path of its toolbar button; null: menu only
};

// Places a group made ready before the click (a crossword laid out from a
// list) on the page under `at`; null when the document has no room.
using GroupPlacer = std::function<PageItem*(DocumentModel&, const LengthPoint& at, DrawingContext& measure)>;

// An insert command that asks the user first; nothing when they cancel.
struct PreparedInsert {
    InsertCommand command;
    std::function<std::optional<GroupPlacer>(DocumentModel&)> prepare;
    // The size a click without a drag gives it.
    LengthPoint clickSize;
    // The status bar's text while the group waits for its click.
    const char* waitingPrompt = ZT_NOOP("Command", "Click on the page where the new items should go");
};

// An element items are saved as, and how to make an empty one.
struct ItemElement {
    const char* name;
    std::unique_ptr<PageItem> (*make)(DocumentModel* owner, int id);
};

template <class T>
ItemElement itemElement(const char* name)
{
    return {name, [](DocumentModel* owner, int id) -> std::unique_ptr<PageItem> {
                return std::make_unique<T>(owner, id);
            }};
}

// One kind a user inserts: a text box, or a puzzle with its companions.
struct ItemKind {
    // The element of its main item; what createPuzzle and placements name.
    std::string key;
    // Every element its items are saved as, the main item's first.
    std::vector<ItemElement> elements;
    // Creates the main item and its companions in `rect`; null when the
    // document has no room.
    PageItem* (*build)(DocumentModel& model, const LengthRect& rect) = nullptr;
    // The size a click without a drag gives it.
    LengthPoint clickSize;
    InsertCommand insert;
    std::vector<PreparedInsert> preparedInserts;
};

// Where a new puzzle's companion goes: a list below the puzzle, in the upper
// or the lower half of a band as high as the puzzle, or a hidden solution half
// the puzzle's size beside it.
enum class CompanionPlace { BelowUpperHalf, BelowLowerHalf, HiddenBeside };
struct CompanionSpec {
    int slot; // the puzzle's child slot
    const char* element;
    CompanionPlace place;
};
// For build functions: the puzzle in `rect` and its companions, linked both
// ways; null when the document has no room for the puzzle.
PageItem* buildPuzzleGroup(DocumentModel& model, const LengthRect& rect, const char* puzzleElement,
                           std::initializer_list<CompanionSpec> companions);

// Adds a kind after those registered; false (and nothing changes) when its
// key, an element name or a command is taken already.
bool registerItemKind(ItemKind kind);
// In the order registered, which is the order menus and toolbar offer them.
const std::vector<const ItemKind*>& itemKinds();
const ItemKind* findItemKind(std::string_view key);
// The kind whose own insert command this is.
const ItemKind* kindInsertedBy(int command);
const PreparedInsert* preparedInsertFor(int command);

// An item of the kind stored under this element name, constructed with owner
// and id; null for a name no registered kind has.
std::unique_ptr<PageItem> makeItem(const std::string& elementName, DocumentModel* owner, int id);
bool isItemElementName(const std::string& elementName);

} // namespace zentrova
