/*
 * Drives whole-document import and export of puzzle files through CZentrovaDoc with a recording
 * UI, so each test can inspect the items created, the messages shown and the undo history. Opening
 * lays out the puzzle with its clue lists beside it and title and author text boxes around it.
 * Inserting adds the same items as one undo step, and refused files leave the document as it was.
 * The last tests cover choosing which puzzle to export, picking a format from a path and
 * recognising pasted ipuz text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "crossword/CrosswordGroupFit.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "foundation/AtomicFile.h"
#include "interchange/IpuzFormat.h"
#include "interchange/PuzzleFiles.h"
#include "interchange/PuzzleImport.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "model/TextBox.h"
#include "support/GroupLayoutChecks.h"
#include "support/InterchangeFixtures.h"
#include "support/RecordingContext.h"
#include "support/RecordingUi.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;

namespace {
// The UI and clipboard are declared before the document so they are constructed before it receives
// references to them.
struct Doc {
    test::RecordingUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
};

std::string tempPath(const std::string& name) { return testing::TempDir() + "zentrova-interchange-" + name; }
} // namespace

TEST(PuzzleImport, OpenPlacesTheGroupWithItsTitleAboveAndItsAuthorBelowAndLeavesItUntitled)
{
    Doc d;
    ASSERT_TRUE(openPuzzleDocument(d.doc, std::string(ZENTROVA_TEST_DATA) + "/interchange/plus-shape.ipuz"));
    EXPECT_TRUE(d.ui.messages.empty());
    DocumentModel& m = d.doc.model();
    // Six items, with the grid first and the title and author boxes last at 4 and 5.
    ASSERT_EQ(m.itemCount(), 6);
    auto* x = dynamic_cast<XWord*>(m.itemAt(0));
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->isSelected());
    EXPECT_FLOAT_EQ(x->getRect().left.millimetres, 20);
    // Five columns, each at the largest cell size a group is given.
    EXPECT_FLOAT_EQ(x->getRect().widthMm(), 5 * kGroupMaxCellMm);
    auto* across = dynamic_cast<XWordClue*>(x->getChild(0));
    ASSERT_TRUE(across);
    EXPECT_GT(across->getRect().left.millimetres, x->getRect().right.millimetres);
    // The list text starts with its heading and a line break pair, then each numbered clue with
    // its length in brackets.
    EXPECT_EQ(across->listText(), "Across\n\r2. Lawn covering (5)");
    EXPECT_FALSE(x->getChild(2)->isShown());
    auto* title = dynamic_cast<TextBox*>(m.itemAt(4));
    auto* footer = dynamic_cast<TextBox*>(m.itemAt(5));
    ASSERT_TRUE(title && footer);
    EXPECT_EQ(title->text, "Plus");
    EXPECT_LE(title->getRect().bottom.millimetres, x->getRect().top.millimetres);
    EXPECT_EQ(footer->text, "Hand-written test file");
    EXPECT_GE(footer->getRect().top.millimetres, x->getRect().bottom.millimetres);
    // An opened puzzle counts as a changed document but leaves nothing to undo.
    EXPECT_TRUE(d.doc.isModified());
    EXPECT_FALSE(d.doc.history().canUndo());

    // A word search: puzzle, list beside it, hidden solution.
    Doc w;
    ASSERT_TRUE(openPuzzleDocument(w.doc, std::string(ZENTROVA_TEST_DATA) + "/interchange/shaped-wordsearch.ipuz"));
    auto* ws = dynamic_cast<WordSearch*>(w.doc.model().itemAt(0));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->charWidth(), 5);
    EXPECT_EQ(ws->words.size(), 5u);
    EXPECT_FLOAT_EQ(ws->getChild(0)->getRect().left.millimetres, 100);
    EXPECT_FALSE(ws->getChild(1)->isShown());
}

TEST(PuzzleImport, ABigPuzzlePrintsEveryClueInsideItsBoxWithNoBoxOverAnother)
{
    Doc d;
    test::RecordingContext measure;
    d.doc.setTextMeasure(&measure);
    ASSERT_TRUE(openPuzzleDocument(d.doc, std::string(ZENTROVA_TEST_DATA) + "/interchange/big-21x21.ipuz"));
    EXPECT_TRUE(d.ui.messages.empty());
    const DocumentModel& m = d.doc.model();
    std::vector<const PageItem*> shown;
    for (int i = 0; i < m.itemCount(); ++i)
        if (m.itemAt(i)->isShown())
            shown.push_back(m.itemAt(i));
    ASSERT_EQ(shown.size(), 5u); // title, grid, two lists, notes
    test::expectOnPagesWithoutOverlap(shown, m.pageLayout());
    // Drawn with the metrics it was measured with, every clue's text stays in its box.
    int clueLines = 0;
    for (const PageItem* item : shown)
        if (const auto* list = dynamic_cast<const XWordClue*>(item))
            for (const std::string& line : test::expectClueLinesInside(*const_cast<XWordClue*>(list)))
                clueLines += line.starts_with("Q") || line.find(". Q") != std::string::npos;
    EXPECT_EQ(clueLines, 140);
}

TEST(PuzzleImport, RefusedFilesAreToldAndChangeNothing)
{
    const std::string malformed = tempPath("bad.ipuz");
    const std::string truncated = tempPath("bad.puz");
    std::string error;
    ASSERT_TRUE(writeFileAtomically(malformed, "{\"kind\": [", error));
    ASSERT_TRUE(writeFileAtomically(truncated, test::testFile("accents.puz").substr(0, 60), error));

    // Malformed JSON, a .puz cut to 60 bytes and a file that does not exist each go through both
    // open and insert.
    for (const std::string& path : {malformed, truncated, tempPath("missing.ipuz")}) {
        Doc d;
        // One committed text box gives a known content and undo name to compare against after the
        // failures.
        d.doc.model().createPuzzle("textbox", LengthRect::mm(0, 10, 0, 10));
        d.doc.commit("Add Item");
        const std::string before = d.doc.contents();
        EXPECT_FALSE(openPuzzleDocument(d.doc, path)) << path;
        EXPECT_FALSE(insertPuzzleFile(d.doc, path)) << path;
        EXPECT_EQ(d.doc.contents(), before) << path;
        // Each failed attempt shows one message, so open and insert give two.
        ASSERT_EQ(d.ui.messages.size(), 2u) << path;
        EXPECT_EQ(d.ui.messages[0].icon, MessageIcon::Stop);
        // The message begins with the path and a line break.
        EXPECT_EQ(d.ui.messages[0].text.find("The puzzle file " + path + " could not be opened.\n"), 0u);
        EXPECT_EQ(d.doc.history().undoName(), "Add Item");
    }
    std::remove(malformed.c_str());
    std::remove(truncated.c_str());
}

TEST(PuzzleImport, InsertAddsOneUndoStepAndWarnsOfABadChecksum)
{
    Doc d;
    d.doc.model().createPuzzle("textbox", LengthRect::mm(0, 10, 0, 10));
    // Resetting the history leaves the import as the only step to undo.
    d.doc.history().reset();
    std::string damaged = test::testFile("accents.puz");
    damaged[0] ^= 1;
    ASSERT_TRUE(insertPuzzleBytes(d.doc, damaged, PuzzleFormat::Puz));
    ASSERT_EQ(d.ui.messages.size(), 1u);
    EXPECT_EQ(d.ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(d.doc.model().itemCount(), 7); // with title and author boxes
    EXPECT_EQ(d.doc.history().undoName(), "Add Item");
    // One undo removes everything the insert added, leaving only the text box.
    d.doc.history().undo();
    EXPECT_EQ(d.doc.model().itemCount(), 1);
}

TEST(PuzzleImport, ExportChoosesThePuzzleAndRefusesPuzForAWordSearch)
{
    DocumentModel m;
    m.createPuzzle("textbox", LengthRect::mm(0, 10, 0, 10));
    PageItem* ws = m.createPuzzle("wordsearch", LengthRect::mm(20, 100, 20, 100));
    PageItem* xw = m.createPuzzle("xword", LengthRect::mm(120, 200, 20, 100));
    EXPECT_EQ(puzzleAt(m, 1), ws);
    EXPECT_EQ(puzzleAt(m, 2), xw);
    EXPECT_EQ(puzzleAt(m, 3), nullptr);
    // With nothing selected, the word search, the first puzzle in item order, is chosen.
    EXPECT_EQ(chosenPuzzle(m), ws);
    for (int i = 0; i < m.itemCount(); ++i)
        if (m.itemAt(i) == xw->getChild(1))
            m.selectOnly(i); // a clue list stands for its crossword
    EXPECT_EQ(chosenPuzzle(m), xw);

    std::string error;
    // The word search can be written as ipuz but not as puz.
    EXPECT_FALSE(puzzleFileBytes(ws, PuzzleFormat::Puz, error));
    EXPECT_NE(error.find("crosswords only"), std::string::npos);
    EXPECT_TRUE(puzzleFileBytes(ws, PuzzleFormat::Ipuz, error));
    // The extension is matched regardless of case, and only the last path component's extension
    // counts.
    EXPECT_EQ(puzzleFormatForPath("A.IPUZ"), PuzzleFormat::Ipuz);
    EXPECT_EQ(puzzleFormatForPath("dir.puz/file"), std::nullopt);
}

TEST(PuzzleImport, PastedIpuzTextIsRecognised)
{
    // Recognised text may start with whitespace or be wrapped in an ipuz(...) call; a mention of
    // ipuz.org in plain text, or empty text, is not.
    EXPECT_TRUE(looksLikeIpuz("  {\"version\": \"http://ipuz.org/v2\"}"));
    EXPECT_TRUE(looksLikeIpuz("ipuz({\"kind\": [\"http://ipuz.org/crossword#1\"]})"));
    EXPECT_FALSE(looksLikeIpuz("Hello, ipuz.org"));
    EXPECT_FALSE(looksLikeIpuz(""));
}
