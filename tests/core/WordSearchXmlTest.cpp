/*
 * Tests how a word search grid and its clue list and answer companions are written to and read
 * from XML. The helpers write a whole DocumentModel or one item under a fresh root and dump the
 * text, or they parse text into a model or an item. makeGroup gives each of the three items
 * non-default state, so a save, reload and second save that match byte for byte show that nothing
 * is lost. Further tests cover the exact element layout, multi-byte letters, characters XML cannot
 * hold, copy and paste, odd input and resizing.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/XmlAttributes.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;

namespace {

std::string saveModel(const DocumentModel& model)
{
    XmlDocPtr doc = newXmlDocument("zentrova");
    model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    return dumpXml(doc.get());
}

void loadModel(DocumentModel& model, const std::string& text)
{
    XmlDocPtr doc = parseXml(text);
    // A failed ASSERT here only returns from the helper, so the calling test carries on with the
    // model as it was.
    ASSERT_TRUE(doc);
    // reset() comes first so the loaded items don't join whatever the model already held.
    model.reset();
    model.readXml(doc.get(), xmlDocGetRootElement(doc.get())->children);
}

// One item's element as written, inside a root element.
std::string itemXml(PageItem& item)
{
    XmlDocPtr doc = newXmlDocument("r");
    item.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    return dumpXml(doc.get());
}

// Reads a "wordsearch" element given as text into a fresh item.
void readInto(WordSearch& ws, const std::string& element)
{
    XmlDocPtr doc = parseXml(element);
    ASSERT_TRUE(doc);
    // The text's top element is the wordsearch element itself, so it goes to readXml directly,
    // unlike loadModel, which passes the root's children.
    ws.readXml(doc.get(), xmlDocGetRootElement(doc.get()));
}

std::string contentOf(WordSearch& ws)
{
    XmlDocPtr doc = newXmlDocument("r");
    ws.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    // The root's first child is the item's element; its content child is found by name because the
    // style and word elements come before it.
    for (xmlNodePtr c = xmlDocGetRootElement(doc.get())->children->children; c; c = c->next)
        if (hasName(c, "content"))
            return elementText(doc.get(), c);
    return {};
}

// A word search group with non-default state in every item, words with
// multi-byte letters, and a shape with holes.
WordSearch& makeGroup(DocumentModel& model)
{
    // createPuzzle also makes the clue and answer companions, reached as child 0 and child 1; the
    // saved model holds all three items.
    auto* ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100)));
    ws->setSize(12, 9);
    ws->difficulty = Hard;
    ws->forcelowercase = true;
    ws->autofont = false;
    ws->style.gridShown = true;
    ws->style.gridColour = 255;
    ws->style.borderWidth = Length::mm(1.25f);
    ws->style.font.setFaceName("DejaVu Sans");
    // Holes in the shape, one of them the far corner of the 12 by 9 grid, so the round trip must
    // carry the in-puzzle flags too.
    ws->inPuzzle[3][4] = false;
    ws->inPuzzle[11][8] = false;
    // Multi-byte letters, the XML specials & and <, and a space exercise the escaping of word
    // text.
    ws->words = {{"café"}, {"Straße"}, {"A&B<C"}, {"two words"}};
    ws->message = "Très \"bien\" & <fin>";
    EXPECT_TRUE(ws->generate());
    auto* clue = static_cast<WordSearchClue*>(ws->getChild(0));
    clue->justify = 2;
    clue->textColour = 0x00FF00;
    clue->font.lfHeight = -14;
    auto* answer = static_cast<WordSearchAnswer*>(ws->getChild(1));
    answer->style.fillShown = false;
    return *ws;
}

} // namespace

TEST(WordSearchXml, ElementHasItsAttributesAndChildrenInOrder)
{
    DocumentModel model;
    // mm(1, 2, 3, 4) comes out as t=1, b=2, l=3, r=4, so the arguments are top, bottom, left and
    // right; 7 is the item's id.
    auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect::mm(1, 2, 3, 4), 7));
    ws->setSize(2, 2);
    ws->letters[0][0] = U'P';
    ws->letters[0][1] = U'A';
    ws->letters[1][0] = U'T';
    ws->letters[1][1] = U'S';
    ws->words = {{"PA", 0, 0, 0, 1}};
    // The companion ids are written as the wordsearchclue and wordsearchanswer attributes.
    ws->setChildId(0, 8);
    ws->setChildId(1, 9);
    // The content is one letter then one in-puzzle flag per cell, column by column: [0][0]=P,
    // [0][1]=A, [1][0]=T, [1][1]=S give P1A1T1S1.
    EXPECT_EQ(itemXml(*ws),
              "<?xml version=\"1.0\"?>\n<r><wordsearch l=\"3.000000\" r=\"4.000000\" t=\"1.000000\" b=\"2.000000\" "
              "sel=\"0\" id=\"7\" charwidth=\"2\" charheight=\"2\" difficulty=\"1\" forcelowercase=\"0\" "
              "autofont=\"1\" wordsearchclue=\"8\" wordsearchanswer=\"9\" show=\"1\" textcolor=\"0\">"
              "<border color=\"0\" width=\"0.500000\" show=\"1\"/>"
              "<grid color=\"16777215\" width=\"0.500000\" show=\"0\"/>"
              "<fill color=\"16777215\" show=\"1\"/>"
              "<font height=\"-10\" weight=\"0\" italic=\"0\" underline=\"0\" strikeout=\"0\" face=\"Arial\" "
              "paf=\"34\"/>"
              "<word text=\"PA\" x=\"0\" y=\"0\" xdir=\"0\" ydir=\"1\"/>"
              "<content>P1A1T1S1</content></wordsearch></r>\n");
}

TEST(WordSearchXml, CompanionElementsHaveTheirAttributesAndChildrenInOrder)
{
    DocumentModel model;
    auto* clue = static_cast<WordSearchClue*>(model.createItem("wordsearchclue", LengthRect::mm(1, 2, 3, 4), 5));
    clue->setParentId(6);
    clue->justify = 1;
    EXPECT_EQ(itemXml(*clue),
              "<?xml version=\"1.0\"?>\n<r><wordsearchclue l=\"3.000000\" r=\"4.000000\" t=\"1.000000\" "
              "b=\"2.000000\" sel=\"0\" id=\"5\" wordsearch=\"6\" show=\"1\" textcolor=\"0\">"
              "<text color=\"0\" justify=\"1\"/><border color=\"0\" width=\"0.500000\" show=\"1\"/>"
              "<fill color=\"16777215\" show=\"1\"/>"
              "<font height=\"-10\" weight=\"0\" italic=\"0\" underline=\"0\" strikeout=\"0\" face=\"Arial\" "
              "paf=\"34\"/></wordsearchclue></r>\n");

    // The answer writes a grid element where the clue writes a text element with its colour and
    // justify setting.
    auto* answer = static_cast<WordSearchAnswer*>(model.createItem("wordsearchanswer", LengthRect::mm(1, 2, 3, 4), 5));
    answer->setParentId(6);
    answer->setShown(false);
    EXPECT_EQ(itemXml(*answer),
              "<?xml version=\"1.0\"?>\n<r><wordsearchanswer l=\"3.000000\" r=\"4.000000\" t=\"1.000000\" "
              "b=\"2.000000\" sel=\"0\" id=\"5\" wordsearch=\"6\" show=\"0\" textcolor=\"0\">"
              "<border color=\"0\" width=\"0.500000\" show=\"1\"/>"
              "<grid color=\"16777215\" width=\"0.500000\" show=\"0\"/>"
              "<fill color=\"16777215\" show=\"1\"/>"
              "<font height=\"-10\" weight=\"0\" italic=\"0\" underline=\"0\" strikeout=\"0\" face=\"Arial\" "
              "paf=\"34\"/></wordsearchanswer></r>\n");
}

TEST(WordSearchXml, GroupSurvivesSaveAndReloadByteForByte)
{
    DocumentModel model;
    WordSearch& ws = makeGroup(model);
    const std::string saved = saveModel(model);
    // é is written as the character reference &#xE9; rather than as raw bytes, so the check looks
    // for that form.
    ASSERT_NE(saved.find("caf&#xE9;"), std::string::npos) << "multi-byte text is written as character references";

    DocumentModel reloaded;
    loadModel(reloaded, saved);
    // A second save of the reloaded model must equal the first exactly, including ids and item
    // order.
    EXPECT_EQ(saveModel(reloaded), saved);

    ASSERT_EQ(reloaded.itemCount(), 3);
    auto* back = dynamic_cast<WordSearch*>(reloaded.itemAt(0));
    ASSERT_TRUE(back);
    // Only the cells in use are saved.
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 9; ++y) {
            EXPECT_EQ(back->letters[x][y], ws.letters[x][y]);
            EXPECT_EQ(back->inPuzzle[x][y], ws.inPuzzle[x][y]);
        }
    EXPECT_EQ(back->words, ws.words);
    EXPECT_EQ(contentOf(*back), contentOf(ws));
    EXPECT_EQ(static_cast<WordSearchClue*>(back->getChild(0))->justify, 2);
    EXPECT_FALSE(back->getChild(1)->isShown());
}

TEST(WordSearchXml, MultiByteLettersTakeOneCellEach)
{
    DocumentModel model;
    auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect::mm(0, 10, 0, 10), 0));
    ws->setSize(6, 6);
    ws->difficulty = Easy;
    ws->words = {{"Straße"}};
    // With one six-letter word in a 6 by 6 grid, generate must place it; its start and direction
    // end up in words[0].
    ASSERT_TRUE(ws->generate());
    const PlacedWord& w = ws->words[0];
    const std::u32string expected = U"STRAßE";
    // Walking k steps from the start along (xdir, ydir) gives the six letters in upper case, with
    // ß unchanged.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(ws->letters[w.x + k * w.xdir][w.y + k * w.ydir], expected[static_cast<std::size_t>(k)]);
    // 36 cells of two characters each; "ß", which free squares may hold as
    // well, is two bytes.
    std::size_t sharpS = 0;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y)
            sharpS += ws->letters[x][y] == U'ß';
    ASSERT_GE(sharpS, 1u);
    // Each ß adds one byte: with two of them in the grid, the content is 72 + 2 = 74 bytes.
    EXPECT_EQ(contentOf(*ws).size(), 72u + sharpS);
}

TEST(WordSearchXml, ACharacterTheFileCannotCarryKeepsItsCellWhenSaved)
{
    // XML has no place for U+0001 or U+000B: dropped, the grid text would come
    // back one character short and the whole grid be replaced on reading.
    DocumentModel model;
    auto* ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100)));
    ws->setSize(6, 6);
    ws->difficulty = Easy;
    // The string is split after "\x01" because a hex escape takes every following hex digit, and C
    // is one.
    ws->words = {{"AB\x01" "C"}, {"D\vE"}};
    ASSERT_TRUE(ws->generate());

    DocumentModel reloaded;
    loadModel(reloaded, saveModel(model));
    auto* back = dynamic_cast<WordSearch*>(reloaded.itemAt(0));
    ASSERT_TRUE(back);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            const char32_t was = ws->letters[x][y];
            // A letter below 0x20 comes back as U+FFFD in its own cell; every other letter is
            // unchanged.
            EXPECT_EQ(back->letters[x][y], was < 0x20 ? U'\uFFFD' : was) << x << "," << y;
        }
    ASSERT_EQ(back->words.size(), 2u);
    EXPECT_EQ(back->words[0].text, "AB\uFFFD" "C");
    EXPECT_EQ(back->words[1].text, "D\uFFFD" "E");
    EXPECT_EQ(back->words[0].x, ws->words[0].x);
    EXPECT_EQ(back->words[0].y, ws->words[0].y);
}

TEST(WordSearchXml, CopyAndPasteMakeAnIndependentEqualGroup)
{
    DocumentModel model;
    WordSearch& ws = makeGroup(model);
    // The three old ids, kept to check that the paste reuses none of them.
    const int oldIds[] = {ws.getId(), ws.getChildId(0), ws.getChildId(1)};
    model.selectOnly(2); // the hidden answer copies its whole group
    model.copySelection();

    // The grid keeps its 80 mm size and takes the paste rectangle's top-left corner: left 120, top
    // 150, so bottom is 150 + 80 = 230.
    auto* pasted = dynamic_cast<WordSearch*>(model.paste(LengthRect::mm(150, 160, 120, 130)));
    ASSERT_TRUE(pasted);
    ASSERT_EQ(model.itemCount(), 6);
    EXPECT_EQ(contentOf(*pasted), contentOf(ws));
    EXPECT_EQ(pasted->words, ws.words);
    EXPECT_FLOAT_EQ(pasted->getRect().left.millimetres, 120);
    EXPECT_FLOAT_EQ(pasted->getRect().bottom.millimetres, 230);

    PageItem* list = pasted->getChild(0);
    PageItem* answer = pasted->getChild(1);
    ASSERT_TRUE(list && answer);
    EXPECT_EQ(list->typeName(), "WordSearchClue");
    EXPECT_EQ(answer->typeName(), "WordSearchAnswer");
    EXPECT_FALSE(answer->isShown());
    EXPECT_EQ(list->getParentId(), pasted->getId());
    EXPECT_EQ(answer->getParentId(), pasted->getId());
    EXPECT_FLOAT_EQ(list->getRect().top.millimetres, 230); // still directly below the grid
    EXPECT_FLOAT_EQ(answer->getRect().left.millimetres, 200);
    for (int id : {pasted->getId(), list->getId(), answer->getId()})
        for (int old : oldIds)
            EXPECT_NE(id, old);
}

TEST(WordSearchXml, ReadingKeepsDefaultsAndToleratesOddFiles)
{
    struct Case {
        // A letter00 of '?' means the letter at [0][0] only has to be an upper-case ASCII letter;
        // inPuzzle00 and words give the expected cell flag and word count.
        const char* name;
        const char* element;
        int columns, rows;
        char32_t letter00;
        bool inPuzzle00;
        std::size_t words;
    };
    // Content takes two characters per cell, letter then flag, so a 2 by 1 grid needs four: "XY1"
    // has only three and is skipped. A missing size keeps the item's own 10 by 10.
    const Case cases[] = {
        {"content one character short is ignored", "<wordsearch charwidth='2' charheight='1'><content>XY1</content>"
                                                    "</wordsearch>",
         2, 1, U'?', true, 0},
        {"any flag but '0' is in the puzzle", "<wordsearch charwidth='2' charheight='1'><content>X2Y0</content>"
                                              "</wordsearch>",
         2, 1, U'X', true, 0},
        {"multi-byte letters count as one", "<wordsearch charwidth='1' charheight='2'><content>&#xE9;0&#x4E2D;1"
                                            "</content></wordsearch>",
         1, 2, U'é', false, 0},
        {"sizes beyond the store are clamped", "<wordsearch charwidth='99' charheight='0'/>", 50, 1, U'?', true, 0},
        {"negative sizes are clamped", "<wordsearch charwidth='-3' charheight='51'/>", 1, 50, U'?', true, 0},
        {"words and unknown children", "<wordsearch><word text='ONE'/><extra/><word/></wordsearch>", 10, 10, U'?',
         true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentModel model;
        auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect(), 0));
        // The seeded words show that reading replaces the list: with no word elements, it ends
        // empty.
        ws->words = {{"OLD"}, {"WORDS"}, {"GONE"}};
        readInto(*ws, c.element);
        EXPECT_EQ(ws->charWidth(), c.columns);
        EXPECT_EQ(ws->charHeight(), c.rows);
        if (c.letter00 != U'?')
            EXPECT_EQ(ws->letters[0][0], c.letter00);
        else
            EXPECT_TRUE(ws->letters[0][0] >= U'A' && ws->letters[0][0] <= U'Z');
        EXPECT_EQ(ws->inPuzzle[0][0], c.inPuzzle00);
        EXPECT_EQ(ws->words.size(), c.words);
    }
}

TEST(WordSearchXml, WordWithoutPositionReadsZeros)
{
    DocumentModel model;
    auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect(), 0));
    // difficulty='5' is stored as read, and sel='2' counts as selected.
    readInto(*ws, "<wordsearch difficulty='5' show='0' sel='2'><word text='A' x='3' ydir='-1'/></wordsearch>");
    ASSERT_EQ(ws->words.size(), 1u);
    // Missing y and xdir read as 0; the field order is text, x, y, xdir, ydir.
    EXPECT_EQ(ws->words[0], (PlacedWord{"A", 3, 0, 0, -1}));
    EXPECT_EQ(ws->difficulty, 5);
    EXPECT_FALSE(ws->isShown());
    EXPECT_TRUE(ws->isSelected());
    EXPECT_FLOAT_EQ(ws->getRect().right.millimetres, 25.4f);
}

TEST(WordSearchXml, GrowingTheGridKeepsTheShapeOfTheFirstCells)
{
    DocumentModel model;
    auto* ws = static_cast<WordSearch*>(model.createItem("wordsearch", LengthRect(), 0));
    ws->inPuzzle[2][3] = false;
    ws->setSize(12, 12);
    EXPECT_FALSE(ws->inPuzzle[2][3]);
    EXPECT_TRUE(ws->inPuzzle[11][11]);
    EXPECT_EQ(ws->letters[11][11], U'a'); // never laid out yet
    ws->setSize(10, 10);
    // Shrinking keeps the hole too, since [2][3] still lies inside 10 by 10.
    EXPECT_FALSE(ws->inPuzzle[2][3]);
}
