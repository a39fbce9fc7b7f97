#pragma once

#include <libxml/tree.h>

#include <array>
#include <string>

#include "drawing/DrawingContext.h"
#include "foundation/Length.h"
#include "foundation/ViewTransform.h"
#include "foundation/XmlOut.h"

namespace zentrova {

class DocumentModel;

// Command codes asked of supportsCommand.
enum ItemCommand : int { CmdEdit = 0, CmdProperties = 1, CmdDesign = 2, CmdRecalc = 6 };

// Base of everything placed on a page. Items link to one another by id only,
// resolved through the owning model each time.
class PageItem {
public:
    PageItem(DocumentModel* owner, int id) : owner(owner), id(id) {}
    virtual ~PageItem() = default;
    PageItem(const PageItem&) = delete;
    PageItem& operator=(const PageItem&) = delete;

    virtual void setDefaults();
    virtual void update() {}
    virtual void draw(DrawingContext& dc, const ViewTransform& transform) = 0;
    virtual void setRect(const LengthRect& r) { rect = r; }
    virtual LengthRect getRect() const { return rect; }
    // Where drawing the item may leave marks, apart from pens and glyphs
    // overhanging the edges by a little: text that does not fit runs on below.
    virtual LengthRect drawnArea() const { return rect; }
    // An item writes its element either way; each kind overrides one of the
    // two, and the other goes through it.
    virtual void writeXml(xmlDocPtr, xmlNodePtr parent);
    virtual void writeTo(XmlOut& out);
    virtual void readXml(xmlDocPtr, xmlNodePtr) {}
    virtual void setSelected(bool s);
    virtual bool isSelected() const { return selected; }
    virtual void setShown(bool s) { shown = s; }
    virtual bool isShown() const { return shown; }
    virtual void setParentId(int p) { parentId = p; }
    virtual int getParentId() const { return parentId; }
    virtual PageItem* getParent() const;
    virtual void setChildId(int index, int childId);
    virtual int getChildId(int index) const;
    virtual PageItem* getChild(int index) const;
    virtual int getId() const { return id; }
    virtual void setId(int i);
    virtual bool edit() { return false; }
    virtual bool properties() { return false; }
    virtual bool design() { return false; }
    virtual bool recalc() { return false; }
    virtual bool supportsCommand(int command) const = 0;
    virtual std::string typeName() const = 0;
    // A puzzle (not a companion or a text box): what puzzle files and groups are made of.
    virtual bool isPuzzle() const { return false; }

    DocumentModel* getOwner() const { return owner; }
    // A word the item prints of its own (a heading, a default text), in the
    // document's language so that the page prints alike on every machine;
    // English without an owner. Mark the text with ZT_NOOP("Puzzle", ...).
    std::string documentWord(const char* text) const;

protected:
    // Opens the item's element with the attributes every item element starts
    // with: "l", "r", "t", "b", "sel", "id".
    void writeCommonAttributes(XmlOut& out, const char* elementName) const;
    xmlNodePtr writeCommonAttributes(xmlNodePtr parent, const char* elementName) const;
    // Reads "l", "r", "t", "b", "sel", "id" with the current values as defaults.
    void readCommonAttributes(xmlNodePtr element);

    DocumentModel* owner;
    LengthRect rect;
    // Every change of `selected` goes through here, so the owner's count stays right.
    void changeSelected(bool s);
    int id;
    bool selected = false;
    bool shown = true;
    int parentId = 0;
    std::array<int, 4> childIds{};
};

// The rectangle grown downwards by `lines` lines of a font `points` high (a
// character or cell height), a line at most one and a half times either.
LengthRect withLinesBelow(const LengthRect& r, std::size_t lines, float points);

// Companion items (answer grids, word and clue lists) hand every item command
// to their puzzle.
class CompanionItem : public PageItem {
public:
    using PageItem::PageItem;
    bool edit() override;
    bool properties() override;
    bool design() override;
    bool recalc() override;

    // The type name of the puzzle this companion belongs to.
    virtual std::string puzzleTypeName() const = 0;
    // The parent when it is a puzzle of that type: a link from a file may
    // name anything, itself included, and commands must not go round.
    PageItem* linkedPuzzle() const;

protected:
    // Common attributes, then the parent link under the puzzle's element name, then "show".
    void writeCompanionAttributes(XmlOut& out, const char* elementName, const char* parentAttr) const;
    xmlNodePtr writeCompanionAttributes(xmlNodePtr parent, const char* elementName, const char* parentAttr) const;
    void readCompanionAttributes(xmlNodePtr element, const char* parentAttr);
};

} // namespace zentrova
