/*
 * Tests single crossword items made straight from their constructors, given nullptr and an id,
 * with no group around them. It checks a new XWord's defaults, the commands the grid, clue list
 * and solution items accept, and the exact order of attributes and element children each one
 * writes. It also checks what reading an element restores, recomputes or tolerates. Helpers write
 * an item under a fresh root and return its element, list names in document order, and parse text
 * into an item.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"

using namespace zentrova;

namespace {
std::vector<std::string> attributeNames(xmlNodePtr e)
{
    std::vector<std::string> out;
    for (xmlAttrPtr a = e->properties; a; a = a->next)
        out.emplace_back(reinterpret_cast<const char*>(a->name));
    return out;
}

// Only element nodes count, so text or whitespace between elements is skipped.
std::vector<std::string> childNames(xmlNodePtr e)
{
    std::vector<std::string> out;
    for (xmlNodePtr c = e->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.emplace_back(reinterpret_cast<const char*>(c->name));
    return out;
}

// The first child with that name, or null if there is none.
xmlNodePtr child(xmlNodePtr e, const char* name)
{
    for (xmlNodePtr c = e->children; c; c = c->next)
        if (hasName(c, name))
            return c;
    return nullptr;
}

// Writes the item under a fresh root and returns its element (the document owns it).
xmlNodePtr written(PageItem& item, XmlDocPtr& doc)
{
    // The returned element belongs to doc and is usable while doc holds this document.
    doc = newXmlDocument("items");
    item.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    return xmlDocGetRootElement(doc.get())->children;
}

// Reads an "xword" element given as text into a fresh item.
void readInto(XWord& item, const std::string& xml)
{
    XmlDocPtr doc = parseXml(xml);
    ASSERT_TRUE(doc);
    item.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
}
} // namespace

TEST(XWordItem, FreshCrosswordHasTheDefaultStylesAndPattern)
{
    XWord x(nullptr, 7);
    EXPECT_EQ(x.typeName(), "XWord");
    EXPECT_TRUE(x.isShown());
    EXPECT_FALSE(x.isSelected());
    EXPECT_EQ(x.getParentId(), 0);
    EXPECT_EQ(x.getChildId(0), 0);
    // A new item's bottom edge sits at 25.4 mm, one inch.
    EXPECT_FLOAT_EQ(x.getRect().bottom.millimetres, 25.4f);
    EXPECT_FLOAT_EQ(x.borderWidth.millimetres, 0.1f);
    EXPECT_EQ(x.fillColour, kBlack);
    EXPECT_EQ(x.foreColour, kWhite);
    EXPECT_EQ(x.clueFillColour, kWhite);
    EXPECT_TRUE(x.autofont);
    EXPECT_EQ(x.font, defaultArialFont(-10));
    // A pitch-and-family of 0x22 is 34 in decimal.
    EXPECT_EQ(x.font.lfPitchAndFamily, 0x22);
    EXPECT_EQ(x.clueFont, defaultArialFont(-10));
    EXPECT_EQ(x.model.words.size(), 8u);
    EXPECT_FALSE(x.edit()); // the dialogs come later
}

TEST(XWordItem, CrosswordFamilyOffersEverythingButRecalc)
{
    XWord x(nullptr, 1);
    XWordClue c(nullptr, 2);
    XWordAnswer a(nullptr, 3);
    for (PageItem* item : std::vector<PageItem*>{&x, &c, &a}) {
        // Codes from -1 to 7 are tried; only 0 to 5 are supported, and by each of the three types.
        for (int code = -1; code <= 7; ++code)
            EXPECT_EQ(item->supportsCommand(code), code >= 0 && code <= 5) << item->typeName() << " " << code;
    }
    EXPECT_EQ(c.typeName(), "XWordClue");
    EXPECT_EQ(a.typeName(), "XWordAnswer");
    EXPECT_FALSE(c.edit()); // no crossword to forward to
    EXPECT_FALSE(a.design());
}

TEST(XWordItem, ElementsHaveTheirAttributesAndChildrenInOrder)
{
    XWord x(nullptr, 7);
    XmlDocPtr doc;
    xmlNodePtr e = written(x, doc);
    EXPECT_STREQ(reinterpret_cast<const char*>(e->name), "xword");
    EXPECT_EQ(attributeNames(e), (std::vector<std::string>{"l", "r", "t", "b", "sel", "id", "charwidth", "charheight",
                                                           "autofont", "xwordclueacross", "xwordcluedown",
                                                           "xwordanswer", "show", "textcolor", "cluetextcolor"}));
    std::vector<std::string> children = {"border", "grid", "fill", "fore", "font", "clueborder", "cluefill", "cluefont"};
    // Each of the eight default words writes a word element, after the styles and before the
    // content.
    children.insert(children.end(), 8, "word");
    children.push_back("content");
    EXPECT_EQ(childNames(e), children);
    EXPECT_EQ(attributeNames(child(e, "border")), (std::vector<std::string>{"color", "width", "show"}));
    EXPECT_EQ(attributeNames(child(e, "fore")), (std::vector<std::string>{"color", "show"}));
    EXPECT_EQ(getStringAttr(child(e, "fore"), "color", ""), "16777215");
    EXPECT_EQ(attributeNames(child(e, "word")),
              (std::vector<std::string>{"clue", "answer", "x", "y", "length", "down"}));
    // The crossword content has one flag per cell: 7 by 7 gives 49 characters, all 1 because every
    // cell of the default pattern is in the shape.
    EXPECT_EQ(elementText(doc.get(), child(e, "content")), std::string(49, '1'));

    XWordAnswer a(nullptr, 8);
    a.setParentId(7);
    xmlNodePtr ae = written(a, doc);
    EXPECT_EQ(attributeNames(ae), (std::vector<std::string>{"l", "r", "t", "b", "sel", "id", "xword", "show", "textcolor"}));
    // The solution links to its crossword through the xword attribute.
    EXPECT_EQ(getIntAttr(ae, "xword", 0), 7);
    EXPECT_EQ(childNames(ae), (std::vector<std::string>{"border", "grid", "fill", "fore", "font"}));

    XWordClue c(nullptr, 9);
    xmlNodePtr ce = written(c, doc);
    EXPECT_EQ(attributeNames(ce), (std::vector<std::string>{"l", "r", "t", "b", "sel", "id", "xword", "show"}));
    // A clue list writes no child elements; its words are not saved with it.
    EXPECT_TRUE(childNames(ce).empty());
}

TEST(XWordItem, ReadingGivesBackWordsShapeAndStylesWithFreshNumbers)
{
    XWord x(nullptr, 7);
    x.model.resize(9, 5);
    // The fields are clue, answer, x, y, length, down, number and filled; the numbers 99 and 42
    // are not kept on reading.
    x.model.words = {{"Fish & <chips>", "CODÉ", 5, 0, 4, false, 99}, {"", "C", 5, 0, 3, true, 42, true}};
    x.model.inPuzzle[8][4] = false;
    x.model.inPuzzle[0][1] = false;
    x.autofont = false;
    x.gridColour = rgb(1, 2, 3);
    x.clueBorderWidth = Length::mm(0.5f);
    x.setShown(false);
    // Child slot 2 gets id 55, to check that child ids are read back.
    x.setChildId(2, 55);
    XmlDocPtr doc;
    xmlNodePtr e = written(x, doc);

    XWord y(nullptr, 1);
    // y was made with id 1 and takes the file's id 7.
    y.readXml(doc.get(), e);
    EXPECT_EQ(y.getId(), 7);
    EXPECT_EQ(y.model.charwidth, 9);
    EXPECT_EQ(y.model.charheight, 5);
    ASSERT_EQ(y.model.words.size(), 2u);
    EXPECT_EQ(y.model.words[0].clue, "Fish & <chips>");
    EXPECT_EQ(y.model.words[0].answer, "CODÉ");
    EXPECT_TRUE(y.model.words[1].down);
    EXPECT_FALSE(y.model.words[0].filled) << "typed";
    EXPECT_TRUE(y.model.words[1].filled) << "a fill's answer stays one";
    EXPECT_EQ(y.model.words[0].number, 1); // recomputed, not kept
    // Both words start at (5,0), so both are renumbered 1.
    EXPECT_EQ(y.model.words[1].number, 1);
    // CODÉ runs across from x = 5, so its fourth letter, É, lands in cell [8][0].
    EXPECT_EQ(y.model.solution[8][0], U'É');
    for (int cx = 0; cx < 9; ++cx)
        for (int cy = 0; cy < 5; ++cy)
            EXPECT_EQ(y.model.inPuzzle[cx][cy], x.model.inPuzzle[cx][cy]) << cx << "," << cy;
    EXPECT_FALSE(y.autofont);
    EXPECT_EQ(y.gridColour, rgb(1, 2, 3));
    EXPECT_FLOAT_EQ(y.clueBorderWidth.millimetres, 0.5f);
    EXPECT_FALSE(y.isShown());
    EXPECT_EQ(y.getChildId(2), 55);
}

TEST(XWordItem, ReadingToleratesOddFiles)
{
    struct Case {
        const char* xml;
        int width, height;
        std::size_t words;
        bool cell00InShape;
    };
    const Case cases[] = {
        // No attributes at all: the default pattern's size, no words.
        {"<xword/>", 7, 7, 0, true},
        // Sizes outside 1..50 are clamped.
        {"<xword charwidth='0' charheight='99'/>", 1, 50, 0, true},
        {"<xword charwidth='-5' charheight='abc'/>", 1, 7, 0, true},
        // A content too short for the grid leaves the shape in place.
        {"<xword charwidth='2' charheight='2'><content>011</content></xword>", 2, 2, 0, true},
        {"<xword charwidth='2' charheight='2'><content>0111</content></xword>", 2, 2, 0, false},
        {"<xword charwidth='2' charheight='2'><content>x1110</content></xword>", 2, 2, 0, true},
        // Unknown children and a bare word.
        {"<xword><other/><word/><word clue='a'/></xword>", 7, 7, 2, true},
    };
    for (const auto& c : cases) {
        XWord x(nullptr, 3);
        readInto(x, c.xml);
        // charheight='abc' keeps the default 7, while -5 becomes 1.
        EXPECT_EQ(x.model.charwidth, c.width) << c.xml;
        EXPECT_EQ(x.model.charheight, c.height) << c.xml;
        EXPECT_EQ(x.model.words.size(), c.words) << c.xml;
        EXPECT_EQ(x.model.inPuzzle[0][0], c.cell00InShape) << c.xml;
        // With no id attribute, the id given to the constructor stays.
        EXPECT_EQ(x.getId(), 3) << c.xml;
    }

    XWord x(nullptr, 3);
    // A word with only an answer reads as empty or zero for everything else.
    readInto(x, "<xword><word answer='AB'/></xword>");
    const CrosswordWord& w = x.model.words.at(0);
    EXPECT_EQ(w.clue, "");
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.y, 0);
    EXPECT_EQ(w.length, 0);
    EXPECT_FALSE(w.down);
}
