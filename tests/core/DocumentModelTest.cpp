#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>

#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"
#include "model/Clipboard.h"
#include "model/DocumentModel.h"
#include "model/DocumentText.h"
#include "model/TextBox.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using zentrova::test::DrawCall;
using zentrova::test::RecordingContext;

namespace {

class DocumentModelTest : public ::testing::Test {
protected:
    DocumentModelTest() { model.setClipboard(&clipboard); }

    PageItem* add(float top, float left, int id = 0)
    {
        return model.createItem("textbox", LengthRect::mm(top, top + 20, left, left + 20), id);
    }

    std::vector<int> ids() const
    {
        std::vector<int> out;
        for (int i = 0; i < model.itemCount(); ++i)
            out.push_back(model.itemAt(i)->getId());
        return out;
    }

    // A puzzle-like group: companions linked to the first item by id, as
    // puzzles link theirs.
    PageItem* group(int puzzleId, std::initializer_list<int> companionIds)
    {
        PageItem* p = add(0, 0, puzzleId);
        int slot = 0;
        for (int c : companionIds) {
            PageItem* m = add(30, 0, c);
            m->setParentId(puzzleId);
            p->setChildId(slot++, c);
        }
        return p;
    }

    MemoryClipboard clipboard;
    DocumentModel model;
};

void expectRect(const LengthRect& r, float top, float bottom, float left, float right)
{
    EXPECT_FLOAT_EQ(r.top.millimetres, top);
    EXPECT_FLOAT_EQ(r.bottom.millimetres, bottom);
    EXPECT_FLOAT_EQ(r.left.millimetres, left);
    EXPECT_FLOAT_EQ(r.right.millimetres, right);
}

} // namespace

TEST_F(DocumentModelTest, FactoryCreatesKnownTypesOnlyAndAppendsThem)
{
    PageItem* t = model.createItem("textbox", LengthRect::mm(1, 2, 3, 4), 77);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->typeName(), "TextBox");
    EXPECT_EQ(t->getId(), 77);
    expectRect(t->getRect(), 1, 2, 3, 4);
    EXPECT_EQ(model.itemAt(0), t);

    PageItem* drawn = model.createItem("textbox", LengthRect(), 0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn->getId(), 0);
    EXPECT_NE(drawn->getId(), 77);

    for (const char* name : {"TextBox", "bogus", ""})
        EXPECT_EQ(model.createItem(name, LengthRect(), 0), nullptr) << name;
    EXPECT_EQ(model.itemCount(), 2);
}

TEST_F(DocumentModelTest, CreatePuzzleAcceptsOnlyPuzzleNamesAndTextBoxes)
{
    PageItem* t = model.createPuzzle("textbox", LengthRect::mm(20, 100, 20, 100));
    ASSERT_NE(t, nullptr);
    expectRect(t->getRect(), 20, 100, 20, 100);
    EXPECT_FALSE(t->isSelected());
    for (const char* name : {"wordsearchclue", "wordsearchanswer", "xwordclue", "xwordanswer", "bogus"})
        EXPECT_EQ(model.createPuzzle(name, LengthRect::mm(20, 100, 20, 100)), nullptr) << name;
    EXPECT_EQ(model.itemCount(), 1);
}

TEST_F(DocumentModelTest, NextIdIsNeverZeroNorTaken)
{
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        PageItem* item = model.createItem("textbox", LengthRect(), 0);
        ASSERT_NE(item, nullptr);
        EXPECT_GE(item->getId(), 1);
        EXPECT_LE(item->getId(), 32767);
        EXPECT_TRUE(seen.insert(item->getId()).second);
    }
}

TEST_F(DocumentModelTest, NextIdEndsWhenNearlyOrEntirelyFull)
{
    for (int id = 1; id <= 32767; ++id)
        if (id != 12345)
            add(0, 0, id);
    EXPECT_EQ(model.nextId(), 12345);
    add(0, 0, 12345);
    EXPECT_EQ(model.nextId(), 0);
    EXPECT_EQ(model.createItem("textbox", LengthRect(), 0), nullptr);
    EXPECT_EQ(model.createPuzzle("textbox", LengthRect()), nullptr);
    EXPECT_EQ(model.itemCount(), 32767);
}

TEST_F(DocumentModelTest, SelectionIsTheFirstSelectedItem)
{
    add(0, 0, 1);
    add(0, 0, 2);
    add(0, 0, 3);
    EXPECT_EQ(model.selectedIndex(), -1);
    model.itemAt(2)->setSelected(true);
    model.itemAt(1)->setSelected(true);
    EXPECT_EQ(model.selectedIndex(), 1);
    model.selectOnly(2);
    EXPECT_EQ(model.selectedIndex(), 2);
    EXPECT_FALSE(model.itemAt(1)->isSelected());
    model.selectOnly(-1);
    EXPECT_EQ(model.selectedItem(), nullptr);
}

// The selection is counted once after a change and then remembered: every
// way it can change must be seen.
TEST_F(DocumentModelTest, SelectionCountFollowsEveryChange)
{
    const auto expectCounted = [this](const char* step) {
        SCOPED_TRACE(step);
        std::vector<PageItem*> scanned;
        for (int i = 0; i < model.itemCount(); ++i)
            if (model.itemAt(i)->isSelected())
                scanned.push_back(model.itemAt(i));
        EXPECT_EQ(model.selectedItems(), scanned);
        EXPECT_EQ(model.selectedCount(), static_cast<int>(scanned.size()));
        EXPECT_EQ(model.selectedItem(), scanned.empty() ? nullptr : scanned.front());
    };
    for (int i = 1; i <= 4; ++i)
        add(0, 10.0f * i, i);
    expectCounted("none");
    model.itemAt(3)->setSelected(true);
    expectCounted("selected");
    model.sendToBack();
    expectCounted("reordered");
    model.itemAt(2)->setSelected(true);
    model.bringToFront();
    expectCounted("two reordered");
    model.deleteSelection();
    expectCounted("deleted");
    add(0, 0, 9)->setSelected(true);
    expectCounted("added");
    XmlDocPtr doc = parseDocumentText("<?xml version=\"1.0\"?>\n<zentrova><document><items><textbox id=\"7\" sel=\"1\"/>"
                                      "<textbox id=\"8\"/></items></document></zentrova>");
    readDocumentElements(model, doc.get());
    expectCounted("read");
    model.itemAt(0)->readXml(doc.get(), xmlDocGetRootElement(doc.get())->children->children->children->next);
    expectCounted("item read again");
    model.clearItems();
    expectCounted("cleared");
}

TEST_F(DocumentModelTest, StackingOrderMovesOnlyTheSelection)
{
    struct Case {
        const char* name;
        std::function<void(DocumentModel&)> op;
        int selected;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"forward", &DocumentModel::bringForward, 1, {1, 3, 2, 4}},
        {"forward last", &DocumentModel::bringForward, 3, {1, 2, 3, 4}},
        {"backward", &DocumentModel::sendBackward, 2, {1, 3, 2, 4}},
        {"backward first", &DocumentModel::sendBackward, 0, {1, 2, 3, 4}},
        {"front", &DocumentModel::bringToFront, 1, {1, 3, 4, 2}},
        {"front last", &DocumentModel::bringToFront, 3, {1, 2, 3, 4}},
        {"back", &DocumentModel::sendToBack, 2, {3, 1, 2, 4}},
        {"back first", &DocumentModel::sendToBack, 0, {1, 2, 3, 4}},
        {"no selection", &DocumentModel::bringToFront, -1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        model.reset();
        for (int id = 1; id <= 4; ++id)
            add(0, 0, id);
        model.selectOnly(c.selected);
        c.op(model);
        EXPECT_EQ(ids(), c.expected) << c.name;
    }

    model.reset();
    add(0, 0, 1);
    add(0, 0, 2);
    model.selectOnly(0);
    model.bringForward();
    EXPECT_EQ(ids(), (std::vector<int>{2, 1}));
}

TEST_F(DocumentModelTest, DeletingAnyMemberDeletesTheWholeGroup)
{
    add(0, 0, 1);
    group(10, {11, 12});
    add(0, 0, 2);
    group(20, {21});

    model.selectOnly(2); // item 11, a companion of 10
    model.deleteSelection();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 20, 21}));

    model.selectOnly(2); // the puzzle 20 itself
    model.deleteSelection();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));

    model.selectOnly(-1);
    model.deleteSelection();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2}));
}

TEST_F(DocumentModelTest, CopyingACompanionCopiesItsPuzzleThenItsCompanionsInSlotOrder)
{
    PageItem* p = group(10, {11, 12});
    p->setChildId(0, 12); // slot order, not list order
    p->setChildId(1, 11);
    model.itemAt(2)->setSelected(true);
    model.copySelection();

    const auto data = clipboard.get(kItemClipboardFormat);
    ASSERT_TRUE(data);
    ASSERT_FALSE(data->empty());
    EXPECT_EQ(data->back(), '\0');
    XmlDocPtr doc = parseXml(std::string_view(*data).substr(0, data->size() - 1));
    ASSERT_TRUE(doc);
    xmlNodePtr root = xmlDocGetRootElement(doc.get());
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "zentrovaitem");
    std::vector<int> copied;
    for (xmlNodePtr e = root->children; e; e = e->next)
        copied.push_back(getIntAttr(e, "id", 0));
    EXPECT_EQ(copied, (std::vector<int>{10, 12, 11}));
}

TEST_F(DocumentModelTest, CopyWithoutSelectionLeavesTheClipboardAlone)
{
    clipboard.put({{"other", "x"}});
    add(0, 0, 1);
    model.copySelection();
    EXPECT_FALSE(clipboard.has(kItemClipboardFormat));
    EXPECT_TRUE(clipboard.has("other"));
}

TEST_F(DocumentModelTest, PasteGivesFreshIdsAndMovesToThePastePosition)
{
    PageItem* original = model.createItem("textbox", LengthRect::mm(10, 30, 5, 45), 500);
    static_cast<TextBox*>(original)->text = "copied";
    original->setSelected(true);
    model.copySelection();

    PageItem* first = model.paste(LengthRect::mm(50, 50, 60, 60));
    PageItem* second = model.paste(LengthRect::mm(0, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(model.itemCount(), 3);
    EXPECT_NE(first->getId(), 500);
    EXPECT_NE(second->getId(), 500);
    EXPECT_NE(first->getId(), second->getId());
    expectRect(first->getRect(), 50, 70, 60, 100);
    expectRect(second->getRect(), 0, 20, 0, 40);
    EXPECT_EQ(static_cast<TextBox*>(first)->text, "copied");
    EXPECT_TRUE(second->isSelected()) << "what was pasted last is the selection";
    EXPECT_FALSE(first->isSelected());
    EXPECT_FALSE(original->isSelected());
    expectRect(original->getRect(), 10, 30, 5, 45);
}

TEST_F(DocumentModelTest, StackingSeveralKeepsTheirOrderAmongThemselves)
{
    const struct {
        const char* name;
        std::function<void(DocumentModel&)> op;
        std::vector<int> expected;
    } cases[] = {
        {"forward", &DocumentModel::bringForward, {1, 3, 2, 5, 4}},
        {"backward", &DocumentModel::sendBackward, {2, 1, 4, 3, 5}},
        {"front", &DocumentModel::bringToFront, {1, 3, 5, 2, 4}},
        {"back", &DocumentModel::sendToBack, {2, 4, 1, 3, 5}},
    };
    for (const auto& c : cases) {
        model.reset();
        for (int id = 1; id <= 5; ++id)
            add(0, 0, id)->setSelected(id == 2 || id == 4);
        c.op(model);
        EXPECT_EQ(ids(), c.expected) << c.name;
    }
    // Already together at the front, forward leaves them where they are.
    model.reset();
    for (int id = 1; id <= 3; ++id)
        add(0, 0, id)->setSelected(id >= 2);
    model.bringForward();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
}

TEST_F(DocumentModelTest, BandSelectsShownItemsWhollyInsideIt)
{
    PageItem* inside = add(10, 10);        // 10..30 both ways
    PageItem* straddling = add(10, 40);    // right edge at 60, past the band
    PageItem* hidden = add(12, 12);
    hidden->setShown(false);
    PageItem* elsewhere = add(100, 100);
    elsewhere->setSelected(true);

    model.selectInBand(LengthRect::mm(50, 5, 55, 5), false); // corners given either way round
    EXPECT_TRUE(inside->isSelected());
    EXPECT_FALSE(straddling->isSelected());
    EXPECT_FALSE(hidden->isSelected());
    EXPECT_FALSE(elsewhere->isSelected()) << "a band without Shift starts afresh";

    model.selectInBand(LengthRect::mm(95, 125, 95, 125), true);
    EXPECT_TRUE(inside->isSelected()) << "with Shift it adds";
    EXPECT_TRUE(elsewhere->isSelected());
    EXPECT_EQ(model.selectedCount(), 2);
    EXPECT_EQ(model.selectedItems(), (std::vector<PageItem*>{inside, elsewhere}));
}

TEST_F(DocumentModelTest, PuzzleGroupAndPageSelection)
{
    PageItem* lone = add(0, 0, 1);
    PageItem* puzzle = group(10, {11, 12});
    model.findItemById(12)->setShown(false); // the answer grid, hidden
    model.findItemById(11)->setSelected(true);
    model.selectPuzzleGroups();
    EXPECT_TRUE(puzzle->isSelected());
    EXPECT_TRUE(model.findItemById(11)->isSelected());
    EXPECT_FALSE(model.findItemById(12)->isSelected()) << "hidden companions stay out";
    EXPECT_FALSE(lone->isSelected());

    model.pageLayout().setLayout("Custom", LengthPoint(200.0f, 100.0f, Millimetres), 2);
    PageItem* second = add(150, 0, 2);
    model.selectAllOnPage(1);
    EXPECT_EQ(model.selectedItems(), std::vector<PageItem*>{second});
    model.selectAllOnPage(0);
    EXPECT_EQ(model.selectedCount(), 3); // the lone box, the puzzle and its shown list
}

TEST_F(DocumentModelTest, SeveralGroupsCopyPasteAndDeleteTogether)
{
    // A word search: the grid, its word list below it and its hidden answer grid beside it.
    PageItem* puzzle = model.createPuzzle("wordsearch", LengthRect::mm(0, 40, 0, 40));
    PageItem* box = model.createItem("textbox", LengthRect::mm(60, 70, 40, 50), 0);
    puzzle->getChild(0)->setSelected(true); // a companion brings its puzzle
    box->setSelected(true);
    model.copySelection();

    DocumentModel other;
    other.setClipboard(&clipboard);
    PageItem* first = other.paste(LengthRect::mm(100, 100, 100, 100));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(other.itemCount(), 4);
    // The groups keep their places relative to each other.
    expectRect(other.itemAt(0)->getRect(), 100, 140, 100, 140);
    expectRect(other.itemAt(1)->getRect(), 140, 160, 100, 140);
    expectRect(other.itemAt(2)->getRect(), 100, 120, 140, 160);
    expectRect(other.itemAt(3)->getRect(), 160, 170, 140, 150);
    EXPECT_EQ(other.itemAt(1)->getParent(), other.itemAt(0));
    EXPECT_EQ(other.itemAt(3)->getParentId(), 0);
    EXPECT_EQ(other.selectedItems(), (std::vector<PageItem*>{other.itemAt(0), other.itemAt(3)}));

    model.deleteSelection();
    EXPECT_EQ(model.itemCount(), 0);
}

TEST_F(DocumentModelTest, MovingTheSelectionMovesEverySelectedItemAlike)
{
    PageItem* a = add(10, 10);
    PageItem* b = add(40, 50);
    PageItem* still = add(0, 0);
    a->setSelected(true);
    b->setSelected(true);
    model.moveSelection(LengthPoint(Length::mm(5), Length::mm(-4)));
    expectRect(a->getRect(), 6, 26, 15, 35);
    expectRect(b->getRect(), 36, 56, 55, 75);
    expectRect(still->getRect(), 0, 20, 0, 20);
}

TEST_F(DocumentModelTest, GarbagePasteCreatesNothing)
{
    add(0, 0, 1);
    const std::string garbage[] = {
        "",
        "not xml at all",
        std::string("\0\0\0", 3),
        "<zentrovaitem/>",
        "<zentrovaitem>just text</zentrovaitem>",
        "<zentrovaitem><bogus id=\"3\"/></zentrovaitem>",
        // A paste is whole: the text box does not come without what follows it.
        "<zentrovaitem><textbox id=\"2\"/><bogus id=\"3\"/></zentrovaitem>",
        "<zentrovaitem><textbox",
        "<!DOCTYPE z [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><zentrovaitem>&x;</zentrovaitem>",
    };
    for (const auto& g : garbage) {
        clipboard.put({{kItemClipboardFormat, g}});
        EXPECT_EQ(model.paste(LengthRect()), nullptr) << g;
    }
    clipboard.put({{"other", "<zentrovaitem><textbox/></zentrovaitem>"}});
    EXPECT_EQ(model.paste(LengthRect()), nullptr);
    EXPECT_EQ(ids(), (std::vector<int>{1}));
}

TEST_F(DocumentModelTest, BoundingBoxCoversHiddenItemsAndExtentCoversPages)
{
    expectRect(model.boundingBox(), 0, 100, 0, 100);

    model.pageLayout().setLayout("A4", LengthPoint(210.0f, 297.0f, Millimetres), 2);
    EXPECT_FLOAT_EQ(model.extent().x.millimetres, 210);
    EXPECT_FLOAT_EQ(model.extent().y.millimetres, 594);

    model.createItem("textbox", LengthRect::mm(-5, 10, 20, 300), 0)->setShown(false);
    model.createItem("textbox", LengthRect::mm(50, 700, -3, 40), 0);
    expectRect(model.boundingBox(), -5, 700, -3, 300);
    EXPECT_NEAR(model.boundingBox().right.inches, 300 * 0.03937008, 1e-4);
    EXPECT_FLOAT_EQ(model.extent().x.millimetres, 300);
    EXPECT_FLOAT_EQ(model.extent().y.millimetres, 700);
}

TEST_F(DocumentModelTest, DrawingDependsOnTheContext)
{
    PageItem* shown = model.createItem("textbox", LengthRect::mm(10, 20, 10, 30), 1);
    model.createItem("textbox", LengthRect::mm(40, 50, 10, 30), 2)->setShown(false);
    shown->setSelected(true);
    model.transform(ScreenContext).setZoom(2);

    const DeviceRect atZoom1{100, -100, 300, -200};
    const DeviceRect atZoom2{200, -200, 600, -400};
    auto boxes = [](const RecordingContext& dc, const Brush& brush) {
        std::vector<DeviceRect> out;
        for (const auto& c : dc.ofKind(DrawCall::Rectangle))
            if (c.brush == brush)
                out.push_back(c.rect);
        return out;
    };

    for (int context : {PresentationContext, PrintContext}) {
        RecordingContext dc;
        model.draw(dc, context);
        EXPECT_TRUE(dc.ofKind(DrawCall::LineTo).empty()) << "no page outline in context " << context;
        EXPECT_EQ(boxes(dc, Brush::solid(kWhite)), std::vector<DeviceRect>{atZoom1}) << context;
        EXPECT_TRUE(boxes(dc, Brush::none()).empty()) << "no selection frame in context " << context;
    }

    RecordingContext exported;
    model.draw(exported, ExportContext);
    EXPECT_EQ(boxes(exported, Brush::solid(kWhite)), (std::vector<DeviceRect>{{0, 0, 2100, -2970}, atZoom1}));
    EXPECT_TRUE(exported.ofKind(DrawCall::LineTo).empty());

    RecordingContext screen;
    model.draw(screen, ScreenContext);
    EXPECT_EQ(screen.ofKind(DrawCall::LineTo).size(), 4u) << "the page outline at zoom 2";
    EXPECT_EQ(screen.ofKind(DrawCall::LineTo)[0].point, (DevicePoint{4200, 0}));
    EXPECT_EQ(boxes(screen, Brush::solid(kWhite)), std::vector<DeviceRect>{atZoom2});
    const auto frames = boxes(screen, Brush::none());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], (DeviceRect{196, -196, 604, -404}));
    EXPECT_EQ(screen.ofKind(DrawCall::Rectangle).back().pen, Pen::dotted(1, kBlack));
    EXPECT_EQ(screen.pen, Pen());
    EXPECT_EQ(screen.brush, Brush());

    // A hidden selection still gets its frame on screen.
    shown->setSelected(false);
    model.itemAt(1)->setSelected(true);
    RecordingContext hidden;
    model.draw(hidden, ScreenContext);
    EXPECT_EQ(boxes(hidden, Brush::none()), (std::vector<DeviceRect>{{196, -796, 604, -1004}}));
}

TEST_F(DocumentModelTest, SelectionFrameSaturatesAtTheIntegerLimits)
{
    // Coordinates from a file beyond what a context can hold clamp to the
    // limits; the frame four units outside them stays there.
    PageItem* huge = model.createItem("textbox", LengthRect::mm(-1e30f, 1e30f, -1e30f, 1e30f), 1);
    huge->setSelected(true);
    RecordingContext screen;
    model.draw(screen, ScreenContext);
    const auto rects = screen.ofKind(DrawCall::Rectangle);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects.back().rect, (DeviceRect{INT_MIN, INT_MAX, INT_MAX, INT_MIN}));
}

TEST_F(DocumentModelTest, DocumentXmlKeepsOrderIdsFlagsLayoutAndGrid)
{
    model.setGridSize(Length::mm(2.5f));
    model.pageLayout().setLayout("Letter", LengthPoint(215.9f, 279.4f, Millimetres), 2);
    add(5, 6, 300)->setSelected(true);
    add(7, 8, 100);
    add(9, 10, 200);

    XmlDocPtr doc = newXmlDocument("zentrova");
    model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    const std::string text = dumpXml(doc.get());

    DocumentModel copy;
    XmlDocPtr parsed = parseDocumentText(text);
    ASSERT_TRUE(parsed);
    readDocumentElements(copy, parsed.get());
    EXPECT_EQ(documentText(copy), text);
    ASSERT_EQ(copy.itemCount(), 3);
    EXPECT_EQ(copy.itemAt(0)->getId(), 300);
    EXPECT_TRUE(copy.itemAt(0)->isSelected());
    EXPECT_FALSE(copy.itemAt(1)->isSelected());
    expectRect(copy.itemAt(2)->getRect(), 9, 29, 10, 30);
    EXPECT_FLOAT_EQ(copy.gridSize().millimetres, 2.5f);
    EXPECT_EQ(copy.pageLayout().getPageCount(), 2);
}

TEST_F(DocumentModelTest, ReadingSkipsWhatItDoesNotKnow)
{
    XmlDocPtr doc = parseXml("<document><grid size=\"4\"/><mystery/>text<items><bogus id=\"1\"/>"
                             "<textbox id=\"7\"/><!-- note --><textbox id=\"8\"><unknown/></textbox>"
                             "</items></document>");
    ASSERT_TRUE(doc);
    model.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
    EXPECT_EQ(ids(), (std::vector<int>{7, 8}));
    EXPECT_FLOAT_EQ(model.gridSize().millimetres, 4);
    EXPECT_EQ(model.pageLayout().getPageSizeName(), "A4");
}

TEST_F(DocumentModelTest, IdsOfZeroOrBelowAndRepeatedIdsGetFreshOnesWhenRead)
{
    // A word search 5 with its list, a text box with id 0, two text boxes
    // repeating the puzzle's id, one with a negative id, one without an id.
    XmlDocPtr doc = parseXml(
        "<document><items>"
        "<wordsearch id=\"5\" wordsearchclue=\"6\"/><wordsearchclue id=\"6\" wordsearch=\"5\"/>"
        "<textbox id=\"0\"/><textbox id=\"5\"/><textbox id=\"5\"/><textbox id=\"-3\"/><textbox/>"
        "</items></document>");
    ASSERT_TRUE(doc);
    model.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
    ASSERT_EQ(model.itemCount(), 7);
    const std::vector<int> read = ids();
    EXPECT_EQ(read[0], 5) << "the first holder keeps its id";
    EXPECT_EQ(read[1], 6);
    EXPECT_EQ(std::set<int>(read.begin(), read.end()).size(), read.size()) << "every id differs";
    for (int id : read)
        EXPECT_GT(id, 0);
    EXPECT_EQ(model.itemAt(1)->getParent(), model.itemAt(0)) << "links keep naming the first holder";
    EXPECT_EQ(model.itemAt(0)->getChild(0), model.itemAt(1));
    EXPECT_EQ(model.itemAt(2)->getParent(), nullptr) << "an unlinked item is nobody's companion";

    // Deleting one text box removes that one alone, not every unlinked item.
    model.selectOnly(2);
    model.deleteSelection();
    EXPECT_EQ(model.itemCount(), 6);
    EXPECT_EQ(model.itemAt(0)->getId(), 5);
}

TEST_F(DocumentModelTest, ReadingNeverHoldsMoreItemsThanThereAreIds)
{
    std::string text = "<document><items>";
    for (int i = 0; i <= DocumentModel::kMaxItems; ++i)
        text += "<textbox/>";
    text += "</items></document>";
    XmlDocPtr doc = parseXml(text);
    ASSERT_TRUE(doc);
    model.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
    ASSERT_EQ(model.itemCount(), DocumentModel::kMaxItems);
    std::vector<bool> seen(DocumentModel::kMaxItems + 1);
    for (int id : ids()) {
        ASSERT_TRUE(id >= 1 && id <= DocumentModel::kMaxItems) << id;
        EXPECT_FALSE(seen[static_cast<std::size_t>(id)]) << id;
        seen[static_cast<std::size_t>(id)] = true;
    }
}

TEST_F(DocumentModelTest, CompanionLinksThatDoNotReachTheirKindOfPuzzleAreDroppedWhenRead)
{
    // 1 and 2 are a word search and its list; the others link to themselves,
    // to each other in a ring, to the wrong kind of puzzle or to nothing.
    XmlDocPtr doc = parseXml("<document><items>"
                             "<wordsearch id=\"1\" wordsearchclue=\"2\"/><wordsearchclue id=\"2\" wordsearch=\"1\"/>"
                             "<wordsearchclue id=\"3\" wordsearch=\"3\"/>"
                             "<wordsearchanswer id=\"4\" wordsearch=\"5\"/><xwordclue id=\"5\" xword=\"4\"/>"
                             "<xwordanswer id=\"6\" xword=\"1\"/><wordsearchanswer id=\"7\" wordsearch=\"99\"/>"
                             "</items></document>");
    ASSERT_TRUE(doc);
    model.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
    ASSERT_EQ(ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "the companions stay, as orphans";
    EXPECT_EQ(model.itemAt(1)->getParent(), model.itemAt(0));
    for (int i = 2; i < 7; ++i) {
        PageItem* orphan = model.itemAt(i);
        EXPECT_EQ(orphan->getParentId(), 0) << orphan->getId();
        // Each would have gone round for ever, or opened the wrong puzzle.
        EXPECT_FALSE(orphan->edit());
        EXPECT_FALSE(orphan->properties());
        EXPECT_FALSE(orphan->design());
        EXPECT_FALSE(orphan->recalc());
    }

    // A link set after reading is still never followed to a companion.
    model.itemAt(2)->setParentId(4);
    model.itemAt(3)->setParentId(3);
    EXPECT_FALSE(model.itemAt(2)->edit());
    EXPECT_FALSE(model.itemAt(3)->recalc());
}
