#pragma once

#include <libxml/tree.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "drawing/DrawingContext.h"
#include "foundation/Length.h"
#include "foundation/Translate.h"
#include "foundation/Random.h"
#include "foundation/ViewTransform.h"
#include "model/PageItem.h"
#include "model/PageLayout.h"

namespace zentrova {

class Clipboard;
class Ui;

enum DrawingContextKind : int { ScreenContext = 0, PresentationContext = 1, PrintContext = 2, ExportContext = 3 };

// The content of one document: page layout, snapping grid and the ordered item
// list (list order is z-order). Sole owner of the items.
class DocumentModel {
public:
    // Ids run from 1 to this, so a document holds at most this many items.
    static constexpr int kMaxItems = 32767;

    DocumentModel();
    virtual ~DocumentModel();
    DocumentModel(const DocumentModel&) = delete;
    DocumentModel& operator=(const DocumentModel&) = delete;

    virtual void bringForward();
    virtual void sendBackward();
    virtual void bringToFront();
    virtual void sendToBack();
    virtual PageItem* findItemById(int id) const;
    // The clipboard's items, whole, with fresh ids, the first group at `at`;
    // null, with a message saying why, when there is nothing to paste or not
    // room for every item.
    virtual PageItem* paste(const LengthRect& at);
    virtual void selectOnly(int index);
    // An id no item has, 1..32767; 0 only when every id is taken.
    virtual int nextId();
    // How many ids nextId can still give: how many more items fit.
    int freeIdCount() const;
    virtual void reset();
    virtual LengthPoint extent() const;
    virtual LengthRect boundingBox() const;
    virtual void draw(DrawingContext& dc, int context);
    // Draws as draw does, but of the items only those listed (in list order).
    void drawItems(DrawingContext& dc, int context, const std::vector<PageItem*>& only);
    virtual void writeXml(xmlDocPtr doc, xmlNodePtr parent) const;
    // The same "document" element, into a writer.
    void writeTo(XmlOut& out) const;
    // writeTo in three steps for a writer given items as they are made: the
    // element up to its open "items", then any items, then the closing.
    void writeOpening(XmlOut& out) const;
    static void writeClosing(XmlOut& out);
    virtual void readXml(xmlDocPtr doc, xmlNodePtr documentElement);
    virtual void copySelection();
    virtual void deleteSelection();
    virtual PageItem* createItem(const std::string& elementName, const LengthRect& rect, int id);
    // An item of the registered kind with this key, with its companions; null
    // for no such kind or no room.
    virtual PageItem* createPuzzle(const std::string& elementName, const LengthRect& rect);
    virtual void clearItems();
    // Takes the items from index `first` on out of the list while their ids
    // stay taken, so ids drawn later differ from theirs: a batch writes each
    // puzzle and lets it go, and its memory stays flat however many it makes.
    void retireItemsFrom(int first);

    int selectedIndex() const;
    PageItem* selectedItem() const;
    int selectedCount() const;
    // The selected items in z-order, back to front.
    std::vector<PageItem*> selectedItems() const;
    // Selects the shown items lying wholly inside the band; `add` keeps the selection there is.
    void selectInBand(const LengthRect& band, bool add);
    // Widens the selection to every puzzle a selected item belongs to, with its companions.
    void selectPuzzleGroups();
    // Selects the shown items whose top-left corner lies on the page (0-based).
    void selectAllOnPage(int page);
    // Moves every selected item by the same distance.
    void moveSelection(const LengthPoint& by);
    int itemCount() const { return static_cast<int>(items.size()); }
    PageItem* itemAt(int index) const { return items[static_cast<std::size_t>(index)].get(); }

    // When `item` overlaps another item that is shown, moves it to the same
    // place on the next page, adding that page when there is none; true
    // when it moved. A solution shown this way never lands on the puzzle
    // or its clues.
    bool moveOffOtherItems(PageItem& item);

    // The id lookup is rebuilt when next asked.
    void forgetIds() const { idsKnown = false; }
    // An item of this model was selected or deselected: the selection is counted again when next asked.
    void selectionChanged() const { selectionKnown = false; }
    // An item of this model now has another id.
    void idChanged(PageItem* item, int from, int to) const;

    PageLayout& pageLayout() { return layout; }
    const PageLayout& pageLayout() const { return layout; }
    // The language of the words the document prints of its own ("Across"),
    // a code such as "de": set from the interface's when it is made, kept
    // with it, so that it prints alike on every machine.
    const std::string& language() const { return documentLanguage; }
    void setLanguage(const std::string& code) { documentLanguage = isLanguageCode(code) ? code : "en"; }
    // A word the document prints of its own, in its language; mark the text
    // with ZT_NOOP("Puzzle", ...).
    std::string documentWord(const char* text) const { return ztrIn(documentLanguage, "Puzzle", text); }
    Length gridSize() const { return grid; }
    void setGridSize(const Length& g) { grid = g; }
    ViewTransform& transform(int context) { return transforms[static_cast<std::size_t>(context)]; }

    // The generator behind item ids and puzzle layouts; seeded by the document.
    Random& random() { return rng; }
    // Seams the owning document provides; a silent UI and an in-memory clipboard until then.
    Ui& ui() const { return *uiSeam; }
    void setUi(Ui* ui);
    Clipboard& clipboard() const { return *clipboardSeam; }
    void setClipboard(Clipboard* clipboard);
    // What items that size themselves to their text measure it with; null
    // where the document installed none.
    DrawingContext* textMeasure() const { return measureSeam; }
    void setTextMeasure(DrawingContext* context) { measureSeam = context; }

private:
    // The id items carry while they are read, until settleReadIds gives them theirs.
    static constexpr int kUnreadId = -1;
    void settleReadIds(std::size_t firstRead);
    // Companion links that do not reach a puzzle of their kind are dropped.
    void dropStrayParentLinks(std::size_t firstRead);
    int freshId(const std::vector<bool>& used);
    void addItem(std::unique_ptr<PageItem> item);

    // Each id to the first item holding it, in list order; built when first
    // needed after ids changed or items left, kept up to date as items arrive.
    mutable std::unordered_map<int, PageItem*> itemsById;
    // Ids of items written and let go by retireItemsFrom.
    std::unordered_set<int> retiredIds;
    mutable bool idsKnown = false;
    // Two items share an id: which one is first depends on the list order.
    mutable bool idsShared = false;
    // How many items are selected and where the first is, counted when first
    // asked after a change, so that repaints and command states with nothing
    // or one item selected do not scan the whole list.
    void countSelection() const;
    mutable bool selectionKnown = false;
    mutable int selectedTotal = 0;
    mutable int firstSelected = -1;
    // The puzzles (or lone items) the selection belongs to, in z-order.
    std::vector<PageItem*> selectedGroupRoots() const;
    // Pastes the group starting at `e` and steps `e` past it; the first group sets the offset.
    PageItem* pasteGroup(xmlDocPtr doc, xmlNodePtr& e, const LengthRect& at, std::optional<LengthPoint>& offset);
    void refuseForRoom(int needed, int room) const;
    // Reads a copied item into a new one, which keeps the id it was made with.
    static void readWithoutCopiedId(PageItem& item, xmlDocPtr doc, xmlNodePtr e);

    PageLayout layout;
    std::string documentLanguage = "en";
    Length grid;
    std::vector<std::unique_ptr<PageItem>> items;
    std::array<ViewTransform, 4> transforms;
    Random rng;
    std::unique_ptr<Ui> ownUi;
    std::unique_ptr<Clipboard> ownClipboard;
    Ui* uiSeam;
    Clipboard* clipboardSeam;
    DrawingContext* measureSeam = nullptr;
};

} // namespace zentrova
