/*
 * Tests the answer-list dialog, its use from the design dialog, the insert command that places a
 * whole crossword group in a document, and the sheet builder that lays out several crosswords with
 * their solutions. The FromListDocument fixture installs an in-memory preference store, starts a
 * new document and gives it a scripted UI and a recording context for measuring text, and TearDown
 * removes the store again. A callback queued with onNextCrosswordFromList plays the user: it edits
 * the dialog and returns what pressOk returns, and the tests treat a run with no callback queued
 * as a cancel. Inserting takes two steps: the command arms the document's placement tracker, then
 * placeItem puts the group at the clicked rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "crossword/CrosswordDesignDialog.h"
#include "crossword/CrosswordFromListDialog.h"
#include "crossword/CrosswordGroupFit.h"
#include "crossword/CrosswordSheets.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "document/CZentrovaDoc.h"
#include "document/DocumentCommands.h"
#include "model/Clipboard.h"
#include "model/CommandIds.h"
#include "settings/Preferences.h"
#include "support/RecordingContext.h"
#include "support/ScriptedUi.h"
#include "crossword/CrosswordKind.h"

using namespace zentrova;
using zentrova::test::RecordingContext;
using zentrova::test::ScriptedUi;

namespace {

const char* const kFour = "planet: It goes round a star\n"
                          "comet\tAn icy visitor with a tail\n"
                          "moon: It goes round a planet\n"
                          "nebula: A cloud of gas and dust\n";

int placedWords(const CrosswordModel& m) { return int(m.words.size()); }

// Compares answers exactly, so callers pass the upper-cased answer as the model stores it.
bool hasWord(const CrosswordModel& m, const std::string& answer, const std::string& clue)
{
    return std::any_of(m.words.begin(), m.words.end(),
                       [&](const CrosswordWord& w) { return w.answer == answer && w.clue == clue; });
}

// Every line of text a clue list draws lies inside the list.
void expectTextInside(XWordClue& list)
{
    // Draws into a recording context and checks each text call's y position against the list's
    // device rectangle, where top has the larger y.
    RecordingContext dc;
    const ViewTransform t;
    list.draw(dc, t);
    const DeviceRect r = t.toDeviceRect(list.getRect());
    int lines = 0;
    for (const test::DrawCall& c : dc.calls) {
        if (c.kind != test::DrawCall::TextOut)
            continue;
        ++lines;
        // The font height may be negative, as font heights often are, so its size is taken with
        // abs.
        const int lineHeight = std::abs(c.font.lfHeight);
        EXPECT_LE(c.point.y, r.top) << c.text;
        // The line's lower edge is its y minus the line height, and it must not pass the
        // rectangle's bottom.
        EXPECT_GE(c.point.y - lineHeight, r.bottom) << c.text << " falls below the list";
    }
    // A list that draws no text would pass the loop with no checks, so at least one line is
    // required.
    EXPECT_GT(lines, 0);
}

class FromListDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The in-memory store goes in before setShowWizard, so that preference is written to it.
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(false);
        doc.onNewDocument();
        doc.model().setUi(&ui);
        doc.setTextMeasure(&measure);
    }
    // Passing nullptr takes the store away so the next test does not see this one's preferences.
    void TearDown() override { Preferences::installStore(nullptr); }

    // Command host whose dialogs all report cancel by returning false and whose other actions do
    // nothing, so only the crossword commands change the document.
    struct Host : CommandHost {
        void updateAllViews() override {}
        bool runGridSettings(float&, const std::string&) override { return false; }
        bool runPageSetup(std::string&, float&, float&, int&, std::string&) override { return false; }
        bool runUnits(int&) override { return false; }
        OpenResult openWithDesktop(const std::string&) override { return OpenResult::Failed; }
        void exportPages() override {}
        void copyImage() override {}
    };

    // Scans every item for an XWord, records a failure if it finds a second, and returns the last
    // one found or nullptr.
    XWord* onlyCrossword()
    {
        XWord* found = nullptr;
        for (int i = 0; i < doc.model().itemCount(); ++i)
            if (auto* x = dynamic_cast<XWord*>(doc.model().itemAt(i))) {
                EXPECT_EQ(found, nullptr) << "more than one crossword";
                found = x;
            }
        return found;
    }

    ScriptedUi ui;
    MemoryClipboard clipboard;
    // doc is built from ui and clipboard, so those members must be declared above it to be
    // constructed first.
    CZentrovaDoc doc{ui, clipboard};
    RecordingContext measure;
    Host host;
    // Built from doc and host, so it comes after both.
    DocumentCommands commands{doc, host};
};

} // namespace

TEST(CrosswordFromListDialog, ThePreviewFollowsTheTextAndItsOptions)
{
    CrosswordFromListDialog d;
    // An empty dialog is invalid, refuses OK and explains why.
    EXPECT_FALSE(d.valid());
    EXPECT_FALSE(d.pressOk());
    EXPECT_FALSE(d.message().empty());

    d.setText(kFour);
    ASSERT_TRUE(d.valid()) << d.message();
    EXPECT_EQ(d.message(), "");
    const CrosswordModel first = d.crossword();
    EXPECT_EQ(placedWords(first), 4);
    EXPECT_TRUE(hasWord(first, "COMET", "An icy visitor with a tail"));
    for (const CrosswordWord& w : first.words)
        EXPECT_GT(w.number, 0);
    // Without blocks, at least one square that no word uses must be left out of the puzzle's
    // shape.
    bool outside = false;
    for (int x = 0; x < first.columns(); ++x)
        for (int y = 0; y < first.rows(); ++y)
            outside |= !first.inPuzzle[std::size_t(x)][std::size_t(y)];
    EXPECT_TRUE(outside) << "squares no word uses are outside the shape";

    // With blocks on, every square of the grid is part of the puzzle.
    d.setBlocks(true);
    for (int x = 0; x < d.crossword().columns(); ++x)
        for (int y = 0; y < d.crossword().rows(); ++y)
            EXPECT_TRUE(d.crossword().inPuzzle[std::size_t(x)][std::size_t(y)]);

    // Shuffling moves to the next seed: the same words, and a layout of its own.
    const std::uint32_t seed = d.seed();
    d.shuffle();
    EXPECT_EQ(d.seed(), seed + 1);
    EXPECT_EQ(placedWords(d.crossword()), 4);
    // Constructed with the text, this dialog starts from the same seed as d, so one shuffle brings
    // both to seed + 1 with blocks on and they must match.
    CrosswordFromListDialog again(kFour);
    again.setBlocks(true);
    again.shuffle();
    EXPECT_EQ(again.crossword().words, d.crossword().words) << "a seed always gives the same layout";

    // A typing error names its line and leaves nothing to place.
    d.setText(std::string(kFour) + "x1y: bad\n");
    EXPECT_FALSE(d.valid());
    EXPECT_FALSE(d.pressOk());
    EXPECT_EQ(d.message().rfind("Line 5:", 0), 0u) << d.message();
    EXPECT_EQ(placedWords(d.crossword()), 0);
}

TEST(CrosswordFromListDialog, NamesTheAnswersLeftOutAndStillLaysOutTheRest)
{
    // XYZ shares no letter with ABC or CDE, yet OK is accepted and the message names it with its
    // line.
    CrosswordFromListDialog d("ABC: first\nCDE: second\nXYZ: shares nothing\n");
    ASSERT_TRUE(d.valid());
    EXPECT_TRUE(d.pressOk());
    EXPECT_NE(d.message().find("\"XYZ\" (line 3)"), std::string::npos) << d.message();
    EXPECT_EQ(placedWords(d.crossword()), 2);
}

TEST(CrosswordFromListDialog, OpensTextAndCsvFilesAndKeepsItsTextWhenAFileIsBad)
{
    CrosswordFromListDialog d;
    // The upper-case .CSV name still reads as comma-separated, and the quoted field keeps its
    // comma inside the clue.
    EXPECT_TRUE(d.openFile("Äpfel,Obst vom Baum\n\"Übung\",\"macht, den Meister\"\n", "fruit.CSV"));
    // The opened file becomes the dialog's text with a tab between answer and clue.
    EXPECT_EQ(d.text(), "Äpfel\tObst vom Baum\nÜbung\tmacht, den Meister\n");
    ASSERT_TRUE(d.valid()) << d.message();
    EXPECT_TRUE(hasWord(d.crossword(), "ÄPFEL", "Obst vom Baum"));

    const std::string before = d.text();
    // A file that does not parse leaves the earlier text as it was.
    EXPECT_FALSE(d.openFile("a\xff\xfe: clue\n", "broken.txt"));
    EXPECT_EQ(d.text(), before);
    // The error message starts with the file name, then the line.
    EXPECT_EQ(d.message().rfind("broken.txt: Line 1", 0), 0u) << d.message();
}

TEST(CrosswordFromListDialog, TheDesignDialogsListLaysOutItsWordsAgainWithANewOne)
{
    ScriptedUi ui;
    CrosswordFromListDialog first(kFour);
    CrosswordDesignDialog design(first.crossword(), ui);
    std::string shown;
    // Records the text the list dialog opens with, adds a fifth answer and accepts.
    ui.onNextCrosswordFromList([&](CrosswordFromListDialog& list) {
        shown = list.text();
        list.setText(list.text() + "orbit: The path round a star\n");
        return list.pressOk();
    });
    ASSERT_TRUE(design.pressList());
    // The list opens with the design's current words written out by formatAnswerList.
    EXPECT_EQ(shown, formatAnswerList(first.crossword().words));
    EXPECT_EQ(placedWords(design.grid.model), 5);
    EXPECT_TRUE(hasWord(design.grid.model, "ORBIT", "The path round a star"));
    EXPECT_TRUE(hasWord(design.grid.model, "PLANET", "It goes round a star"));

    // Cancel leaves the design as it was.
    const CrosswordModel kept = design.grid.model;
    // No callback is queued, so the list dialog is cancelled and pressList returns false.
    EXPECT_FALSE(design.pressList());
    EXPECT_EQ(design.grid.model.words, kept.words);
}

TEST_F(FromListDocument, InsertPlacesTheWholeGroupAtTheClickAsOneUndoStep)
{
    // The command is enabled while a text measure is installed.
    EXPECT_TRUE(commands.state(ID_INSERT_CROSSWORD_LIST).enabled);
    ui.onNextCrosswordFromList([](CrosswordFromListDialog& d) {
        d.setText(kFour);
        return d.pressOk();
    });
    commands.execute(ID_INSERT_CROSSWORD_LIST);
    EXPECT_TRUE(doc.tracker().isPlacementArmed());
    // The command shows as checked while its placement is armed.
    EXPECT_TRUE(commands.state(ID_INSERT_CROSSWORD_LIST).checked);
    // The grid's top-left lands at the rectangle's left and top, checked below as 40 mm across and
    // 30 mm down.
    doc.placeItem(LengthRect::mm(30, 110, 40, 120));

    XWord* xword = onlyCrossword();
    ASSERT_NE(xword, nullptr);
    EXPECT_EQ(doc.model().itemCount(), 4) << "puzzle, two clue lists, solution";
    EXPECT_EQ(placedWords(xword->model), 4);
    EXPECT_NEAR(xword->getRect().left.millimetres, 40.0f, 0.01f);
    EXPECT_NEAR(xword->getRect().top.millimetres, 30.0f, 0.01f);
    // Child 2 is the solution, inserted hidden.
    ASSERT_NE(xword->getChild(2), nullptr);
    EXPECT_FALSE(xword->getChild(2)->isShown());
    for (int slot : {0, 1})
        expectTextInside(static_cast<XWordClue&>(*xword->getChild(slot)));
    EXPECT_EQ(commands.state(ID_EDIT_UNDO).text, "Undo Add Item\tCtrl+Z");

    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(doc.model().itemCount(), 0);

    // Cancel arms nothing; without an installed context the document's
    // estimate measures the text, so the command stays on.
    commands.execute(ID_SELECT_OBJECTS);
    commands.execute(ID_INSERT_CROSSWORD_LIST);
    EXPECT_FALSE(doc.tracker().isPlacementArmed());
    doc.setTextMeasure(nullptr);
    EXPECT_TRUE(commands.state(ID_INSERT_CROSSWORD_LIST).enabled);
}

TEST_F(FromListDocument, AGroupClickedNearThePagesEdgeMovesOntoThePage)
{
    // Long clues make tall lists; a click low on the first page must not push them off it.
    std::string text;
    const char* answers[] = {"planet", "comet", "moon", "nebula", "star", "orbit", "galaxy", "meteor", "rocket", "solar"};
    for (const char* a : answers)
        text += std::string(a) + ": a clue long enough to wrap over more than one line of a narrow clue list\n";
    CrosswordFromListDialog list(text);
    ASSERT_TRUE(list.valid());
    // Sets the pending placement directly, skipping the dialog, with a group placer built from the
    // list's crossword.
    doc.pending = PlacementRequest::preparedGroup(*preparedInsertFor(ID_INSERT_CROSSWORD_LIST),
                                                  crosswordGroupPlacer(list.crossword()));
    // A click whose top is 280 mm down, near the foot of the first page.
    doc.placeItem(LengthRect::mm(280, 290, 190, 200));

    XWord* xword = onlyCrossword();
    ASSERT_NE(xword, nullptr);
    // The page area that holds the y position 280 mm, which every item must stay within.
    const LengthRect page = pageAreaAt(doc.model().pageLayout(), 280);
    // Slot -1 stands for the grid itself; slots 0 to 2 are its children.
    for (int slot : {-1, 0, 1, 2}) {
        const PageItem* item = slot < 0 ? xword : xword->getChild(slot);
        ASSERT_NE(item, nullptr);
        const LengthRect r = item->getRect();
        EXPECT_GE(r.left.millimetres, page.left.millimetres - 0.01f) << slot;
        EXPECT_LE(r.right.millimetres, page.right.millimetres + 0.01f) << slot;
        EXPECT_GE(r.top.millimetres, page.top.millimetres - 0.01f) << slot;
        EXPECT_LE(r.bottom.millimetres, page.bottom.millimetres + 0.01f) << slot;
    }
    for (int slot : {0, 1})
        expectTextInside(static_cast<XWordClue&>(*xword->getChild(slot)));
    const LengthRect grid = xword->getRect();
    // Width per column equals height per row, so moving the group must not stretch the grid.
    EXPECT_NEAR(grid.widthMm() / float(xword->model.columns()), grid.heightMm() / float(xword->model.rows()), 0.01f)
        << "squares stay square";
}

TEST(CrosswordSheets, OneCrosswordAPageThenTheSolutions)
{
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    DocumentModel model;
    RecordingContext measure;
    AnswerListError error;
    // xyz shares no letter with the four, so each puzzle built from this list leaves it out.
    const auto entries = parseAnswerList(std::string(kFour) + "xyz: shares nothing\n", error);
    ASSERT_TRUE(entries);
    CrosswordSheetOptions options;
    options.count = 5;
    options.seed = 7;
    // Builds five puzzles from seed 7 and returns one miss for each puzzle that left an answer
    // out.
    const std::vector<CrosswordSheetMiss> misses = buildCrosswordSheets(model, *entries, options, measure);
    ASSERT_EQ(misses.size(), 5u);
    // Puzzles are counted from 1 in a miss, so the fifth is 5.
    EXPECT_EQ(misses[4].puzzle, 5);
    EXPECT_NE(misses[4].message.find("\"xyz\" (line 5)"), std::string::npos) << misses[4].message;
    // Five puzzle pages and two solution pages: four solutions on the first, one on the second.
    EXPECT_EQ(model.pageLayout().getPageCount(), 7);

    int crosswords = 0;
    for (int i = 0; i < model.itemCount(); ++i) {
        auto* x = dynamic_cast<XWord*>(model.itemAt(i));
        if (!x)
            continue;
        // Pages stack every 297 mm, so crossword k starts on page k.
        const float pageTop = float(crosswords) * 297.0f;
        EXPECT_GE(x->getRect().top.millimetres, pageTop);
        for (int slot : {0, 1})
            EXPECT_LE(x->getChild(slot)->getRect().bottom.millimetres, pageTop + 297.0f);
        const PageItem* solution = x->getChild(2);
        // Solutions on sheets are shown, unlike the hidden one an insert makes.
        EXPECT_TRUE(solution->isShown());
        // Solutions start after the five puzzle pages, four to a page: crossword 4 gives (5 + 4 /
        // 4) × 297 = 1782 mm.
        EXPECT_GE(solution->getRect().top.millimetres, (5.0f + float(crosswords / 4)) * 297.0f);
        ++crosswords;
    }
    EXPECT_EQ(crosswords, 5);
    Preferences::installStore(nullptr);
}

TEST(CrosswordSheets, AFrameIsDrawnOnlyWhenEmptySquaresAreBlocks)
{
    // Without blocks the empty squares are bare paper, and a frame round them
    // would make them read as squares.
    Preferences::installStore(std::make_unique<MemoryProfileStore>());
    AnswerListError error;
    const auto entries = parseAnswerList(kFour, error);
    ASSERT_TRUE(entries);
    for (const bool blocks : {false, true}) {
        DocumentModel model;
        RecordingContext measure;
        CrosswordSheetOptions options;
        options.blocks = blocks;
        buildCrosswordSheets(model, *entries, options, measure);
        // The first item the builder adds is the crossword.
        auto* x = dynamic_cast<XWord*>(model.itemAt(0));
        ASSERT_TRUE(x);
        auto* solution = dynamic_cast<XWordAnswer*>(x->getChild(2));
        ASSERT_TRUE(solution);
        EXPECT_EQ(x->borderShown, blocks);
        EXPECT_EQ(solution->borderShown, blocks);
    }
    Preferences::installStore(nullptr);
}
