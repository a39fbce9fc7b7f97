/*
 * Tests the crossword group that createPuzzle builds: the grid item, across and down clue lists,
 * and a hidden solution item linked to it by parent id. The lists are filled from the grid's
 * model.words by updateClueLists, so the tests change the words and call it before reading a list.
 * The reload and copy-and-paste tests check that ids, order, visibility and links survive, and
 * that a pasted group has new items with words of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"

using namespace zentrova;

namespace {
XWord* newGroup(DocumentModel& doc, const LengthRect& at = LengthRect::mm(20, 100, 20, 100))
{
    return dynamic_cast<XWord*>(doc.createPuzzle("xword", at));
}

// Slot 0 is the across list and slot 1 the down list; the solution in slot 2 is not an XWordClue,
// so the cast gives null there.
XWordClue* list(const XWord* x, int slot) { return dynamic_cast<XWordClue*>(x->getChild(slot)); }

std::vector<int> numbersOf(const XWordClue* c)
{
    std::vector<int> out;
    for (const auto& w : c->words)
        out.push_back(w.number);
    return out;
}

// Saves the model's document element and reads it into another model.
void reload(const DocumentModel& from, DocumentModel& to)
{
    XmlDocPtr saved = newXmlDocument("zentrova");
    from.writeXml(saved.get(), xmlDocGetRootElement(saved.get()));
    XmlDocPtr parsed = parseXml(dumpXml(saved.get()));
    ASSERT_TRUE(parsed);
    to.reset();
    to.readXml(parsed.get(), xmlDocGetRootElement(parsed.get())->children);
}

// Each entry follows the heading after "\n\r" and holds the number, a full stop, two spaces, the
// clue, a space and the length in brackets; "1.  (4)" is word 1 with an empty clue and four
// letters.
const char* const kDefaultAcross = "Across\n\r1.  (4)\n\r5.  (6)\n\r7.  (6)\n\r8.  (4)";
const char* const kDefaultDown = "Down\n\r2.  (6)\n\r3.  (4)\n\r4.  (6)\n\r6.  (4)";
} // namespace

TEST(XWordGroup, NewGroupFillsBothClueListsAndHidesTheSolution)
{
    DocumentModel doc;
    XWord* x = newGroup(doc);
    ASSERT_TRUE(x);
    ASSERT_EQ(doc.itemCount(), 4);
    EXPECT_EQ(list(x, 0)->listText(), kDefaultAcross);
    EXPECT_EQ(list(x, 1)->listText(), kDefaultDown);
    auto* answer = dynamic_cast<XWordAnswer*>(x->getChild(2));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isShown());
    EXPECT_EQ(answer->getParentId(), x->getId());
    EXPECT_FLOAT_EQ(list(x, 1)->getRect().top.millimetres, 140);

    x->model.words[1].clue = "Take a long walk";
    x->updateClueLists();
    EXPECT_EQ(list(x, 0)->words[1].clue, "Take a long walk");
    // Erasing words 4 onward leaves only across words, as the down list then shows.
    x->model.words.erase(x->model.words.begin() + 4, x->model.words.end());
    x->updateClueLists();
    EXPECT_EQ(list(x, 1)->listText(), "Down"); // no words of its direction: the heading alone
}

TEST(XWordGroup, ClueListsAreByNumberWhateverTheWordOrder)
{
    DocumentModel doc;
    XWord* x = newGroup(doc);
    std::reverse(x->model.words.begin(), x->model.words.end());
    // Two words starting in one cell keep their list order.
    x->model.words.push_back({"second", "", 0, 0, 2, false, 0});
    x->model.words.insert(x->model.words.begin(), {"first", "", 0, 0, 3, false, 0});
    x->updateClueLists();
    EXPECT_EQ(numbersOf(list(x, 0)), (std::vector<int>{1, 1, 1, 5, 7, 8}));
    EXPECT_EQ(list(x, 0)->words[0].clue, "first");
    EXPECT_EQ(list(x, 0)->words[2].clue, "second");
    EXPECT_EQ(numbersOf(list(x, 1)), (std::vector<int>{2, 3, 4, 6}));
}

TEST(XWordGroup, SaveAndReloadKeepsTheGroupAndRefillsTheLists)
{
    DocumentModel doc;
    XWord* x = newGroup(doc);
    // The swap puts a down word first in model.words, so the file order differs from number order.
    std::swap(x->model.words[0], x->model.words[5]);
    x->model.words[0].clue = "Zèbre & <co>";
    x->model.words[0].answer = "ABCD";
    x->model.inPuzzle[4][0] = false;
    x->updateClueLists();
    // The crossword last: its lists come before it in the file.
    doc.selectOnly(0);
    doc.bringToFront();

    DocumentModel back;
    reload(doc, back);
    ASSERT_EQ(back.itemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back.itemAt(i)->typeName(), doc.itemAt(i)->typeName());
        EXPECT_EQ(back.itemAt(i)->getId(), doc.itemAt(i)->getId());
        EXPECT_EQ(back.itemAt(i)->isShown(), doc.itemAt(i)->isShown());
    }
    auto* y = dynamic_cast<XWord*>(back.itemAt(3));
    ASSERT_TRUE(y);
    // model.words keeps its own order through the reload; only the lists are sorted.
    EXPECT_EQ(y->model.words, x->model.words); // same order, same numbers
    EXPECT_FALSE(y->model.inPuzzle[4][0]);
    EXPECT_EQ(list(y, 0)->words, list(x, 0)->words);
    // The swapped-in down word 6 shows its clue with è, & and < intact.
    EXPECT_EQ(list(y, 1)->listText(), "Down\n\r2.  (6)\n\r3.  (4)\n\r4.  (6)\n\r6. Zèbre & <co> (4)");
}

TEST(XWordGroup, CopyAndPasteMakesAnIndependentGroup)
{
    DocumentModel doc;
    XWord* x = newGroup(doc);
    x->model.words[0].clue = "copied";
    x->updateClueLists();
    doc.selectOnly(3); // the solution grid copies its whole crossword
    doc.copySelection();
    // Changed after copying: the paste must use the words as they were at the copy.
    x->model.words[0].clue = "changed after the copy";
    x->updateClueLists();

    auto* p = dynamic_cast<XWord*>(doc.paste(LengthRect::mm(150, 160, 120, 130)));
    ASSERT_TRUE(p);
    ASSERT_EQ(doc.itemCount(), 8);
    EXPECT_NE(p->getId(), x->getId());
    EXPECT_FLOAT_EQ(p->getRect().left.millimetres, 120);
    // Left 120 and right 200: the 80 mm width is kept.
    EXPECT_FLOAT_EQ(p->getRect().right.millimetres, 200);
    std::vector<CrosswordWord> copied = x->model.words;
    copied[0].clue = "copied";
    EXPECT_EQ(p->model.words, copied);
    ASSERT_TRUE(list(p, 0) && list(p, 1));
    EXPECT_NE(list(p, 0), list(x, 0));
    EXPECT_EQ(list(p, 0)->getParentId(), p->getId());
    EXPECT_EQ(list(p, 0)->words[0].clue, "copied");
    EXPECT_EQ(list(p, 1)->listText(), kDefaultDown);
    EXPECT_FLOAT_EQ(list(p, 0)->getRect().top.millimetres, 230); // moved with the group
    EXPECT_FALSE(p->getChild(2)->isShown());
    // The original keeps its own words.
    EXPECT_EQ(list(x, 0)->words[0].clue, "changed after the copy");
}
