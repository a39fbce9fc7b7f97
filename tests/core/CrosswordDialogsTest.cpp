/*
 * Tests the crossword's dialogs on a DocumentModel that holds one crossword from createPuzzle. Its
 * children 0 and 1 are the across and down clue lists, and child 2 is the solution. Each test
 * queues a ScriptedUi callback with onNextDialog, onNextEditClue or onNextDesign, then calls edit,
 * properties or design; the callback sets page fields and presses OK or Cancel. Results are
 * checked on the model, the lists' text, recorded messages and refusals, and the saved XML, which
 * Cancel must leave unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordGeneralPage.h"
#include "crossword/CrosswordShowPage.h"
#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextStylePage.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"
#include "support/ScriptedUi.h"
#include "settings/Preferences.h"

using namespace zentrova;
using zentrova::test::DialogSession;
using zentrova::test::ScriptedUi;

namespace {

// The exact question asked when a narrower grid no longer fits the words; tests compare
// ui.messages with it.
const char* const kSizeQuestion = "You changed the size of the puzzle and the previous clue design no longer fits. "
                                  "Do you wish to clear the design?";

class CrosswordDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        model.setUi(&ui);
        // The assertion stops the test if the created item is not an XWord.
        crossword = dynamic_cast<XWord*>(model.createPuzzle("xword", LengthRect::mm(20, 100, 20, 100)));
        ASSERT_TRUE(crossword);
    }
    void TearDown() override
    {
        model.setUi(nullptr);
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
    }

    // Slot 0 is the across list and slot 1 the down list; the casts rely on the children having
    // those types.
    XWordClue& list(int slot) { return static_cast<XWordClue&>(*crossword->getChild(slot)); }
    XWordAnswer& solution() { return static_cast<XWordAnswer&>(*crossword->getChild(2)); }

    // The whole group as saved: what Cancel must leave byte for byte.
    std::string saved()
    {
        // Writes the whole model into a fresh document and dumps it, so two saved strings compare
        // every stored value at once.
        XmlDocPtr doc = newXmlDocument("zentrova");
        model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
        return dumpXml(doc.get());
    }

    // An Edit Clue run that types these texts and presses OK once.
    void answerNextEditClue(std::string clue, std::string answer)
    {
        // clue and answer are captured by value because the callback runs later, inside edit or
        // design.
        ui.onNextEditClue([this, clue, answer](EditClueDialog& d) {
            d.clueText = clue;
            d.answerText = answer;
            return d.pressOk(ui);
        });
    }

    ScriptedUi ui;
    DocumentModel model;
    XWord* crossword = nullptr;
};

TEST(EditClue, TheAnswerMustHaveTheWordsLengthInCharacters)
{
    struct Case {
        const char* answer;
        bool accepted;
    };
    // Length counts characters, not bytes: ÄPFEL is five. Spaces and dots count too, so "A B.C"
    // passes and "A B." does not. An empty answer is always accepted.
    const Case cases[] = {{"ABCDE", true}, {"ÄPFEL", true}, {"ABCD", false}, {"ABCDEF", false},
                          {"", true},      {"A B.", false}, {"A B.C", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ScriptedUi ui;
        // A five-letter 3 Down with clue "old" and answer XXXXX, as the title checks.
        CrosswordWord word{"old", "XXXXX", 0, 0, 5, true, 3};
        EditClueDialog dialog(word);
        EXPECT_EQ(dialog.title, "Edit Clue 3 Down, 5 Letters");
        dialog.open();
        EXPECT_EQ(dialog.answerText, "XXXXX");
        dialog.clueText = "Fruit";
        dialog.answerText = c.answer;
        EXPECT_EQ(dialog.pressOk(ui), c.accepted);
        EXPECT_EQ(ui.messages, c.accepted ? std::vector<std::string>{}
                                          : std::vector<std::string>{"Your answer has the wrong number of letters"});
        // A refused OK leaves the stored clue and answer as they were.
        EXPECT_EQ(dialog.answer, c.accepted ? c.answer : "XXXXX");
        EXPECT_EQ(dialog.clue, c.accepted ? "Fruit" : "old");
    }
}

TEST_F(CrosswordDialogs, CluesPageListsAcrossThenDownWithTheirSpacing)
{
    std::vector<std::string> lines;
    ui.onNextDialog([&](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Edit Crossword");
        EXPECT_EQ(user.dialog.constantText(), "XWord");
        ASSERT_EQ(user.dialog.pageCount(), 1);
        auto& page = user.show<ClueListPage>("Clues");
        lines = page.lines;
        // Edit is disabled until a line is selected.
        EXPECT_FALSE(page.editEnabled());
    });
    EXPECT_FALSE(crossword->edit());
    // Each line is the number, the direction padded to the width of "Across", a space, the clue
    // (empty here) and the length in brackets.
    EXPECT_EQ(lines, (std::vector<std::string>{"1 Across  (4)", "5 Across  (6)", "7 Across  (6)", "8 Across  (4)",
                                               "2 Down    (6)", "3 Down    (4)", "4 Down    (6)", "6 Down    (4)"}));
}

TEST_F(CrosswordDialogs, EditingAClueReplacesItsLineAndOkStoresAcrossThenDown)
{
    // Down 2 first in the model: the page's OK stores across words first.
    std::swap(crossword->model.words[0], crossword->model.words[6]);
    crossword->updateClueLists();
    answerNextEditClue("Stroll", "AMBLES");
    ui.onNextDialog([&](DialogSession& user) {
        auto& page = user.show<ClueListPage>("Clues");
        page.selectedLine = 1;
        ASSERT_TRUE(page.editEnabled());
        EXPECT_TRUE(page.editSelected());
        EXPECT_EQ(page.lines[1], "5 Across Stroll (6) = AMBLES");
        EXPECT_EQ(page.lines[0], "1 Across  (4)");
        user.pressOk();
    });
    EXPECT_TRUE(crossword->edit());
    EXPECT_EQ(ui.editClueTitles, std::vector<std::string>{"Edit Clue 5 Across, 6 Letters"});
    ASSERT_EQ(list(0).words.size(), 4u);
    EXPECT_EQ(list(0).words[1].clue, "Stroll");
    EXPECT_EQ(list(0).words[1].answer, "AMBLES");
    std::vector<int> order;
    for (const auto& w : crossword->model.words)
        order.push_back(w.number * (w.down ? -1 : 1));
    // Across numbers are positive and down numbers negative, so this order shows OK stored all
    // across words before the down ones.
    EXPECT_EQ(order, (std::vector<int>{1, 5, 7, 8, -2, -3, -4, -6}));
    EXPECT_EQ(crossword->model.solution[1][2], U'A');
}

TEST_F(CrosswordDialogs, CancelLeavesTheCrosswordAsItWas)
{
    const std::string before = saved();
    answerNextEditClue("Gone", "");
    ui.onNextDialog([](DialogSession& user) {
        auto& page = user.show<ClueListPage>("Clues");
        page.selectedLine = 4;
        EXPECT_TRUE(page.editSelected());
        // "Down" is padded to six characters, then a space and the clue; the empty answer adds no
        // "=" part.
        EXPECT_EQ(page.lines[4], "2 Down   Gone (6)");
        user.pressCancel();
    });
    EXPECT_FALSE(crossword->edit());

    // Changes on three pages, then Cancel: none of them may reach the crossword.
    ui.onNextDialog([](DialogSession& user) {
        user.show<CrosswordShowPage>("Show").cluesChecked = false;
        user.show<CrosswordGeneralPage>("General").widthText = "9";
        user.show<BorderPage>("Puzzle Grid/Border").controls.widthText = "3";
        user.pressCancel();
    });
    EXPECT_FALSE(crossword->properties());

    // The designer too: drawing, clearing, then Cancel.
    ui.onNextDesign([](CrosswordDesignDialog& d) {
        d.pressClear();
        // Returning false makes the designer end as Cancel would, dropping the Clear.
        return false;
    });
    EXPECT_FALSE(crossword->design());
    // One snapshot taken before all three cancelled runs must still match.
    EXPECT_EQ(saved(), before);
}

TEST_F(CrosswordDialogs, PropertiesOffersTheWholeTree)
{
    std::vector<std::string> captions;
    ui.onNextDialog([&](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Crossword Properties");
        // parentIndex is negative for top-level pages; a child's caption is joined after its
        // parent's with "/".
        for (int i = 0; i < user.dialog.pageCount(); ++i) {
            const int p = user.dialog.parentIndex(i);
            captions.push_back((p >= 0 ? user.dialog.entry(p).caption + "/" : "") + user.dialog.entry(i).caption);
        }
    });
    crossword->properties();
    // "Clues" appears twice: the clue list page first, then the style group for the clue lists.
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Clues", "Show", "General", "Puzzle Grid", "Puzzle Grid/Font", "Puzzle Grid/Fill",
                            "Puzzle Grid/Foreground", "Puzzle Grid/Border", "Puzzle Grid/Grid", "Clues", "Clues/Font",
                            "Clues/Fill", "Clues/Border", "Solution", "Solution/Font", "Solution/Fill",
                            "Solution/Foreground", "Solution/Border", "Solution/Grid"}));
}

TEST_F(CrosswordDialogs, ShowPageSwitchesThePuzzleBothListsAndTheSolution)
{
    ui.onNextDialog([](DialogSession& user) {
        auto& show = user.show<CrosswordShowPage>("Show");
        EXPECT_TRUE(show.puzzleChecked);
        EXPECT_TRUE(show.cluesChecked);
        EXPECT_FALSE(show.solutionChecked);
        show.cluesChecked = false;
        show.solutionChecked = true;
        user.pressOk();
    });
    EXPECT_TRUE(crossword->properties());
    EXPECT_TRUE(crossword->isShown());
    EXPECT_FALSE(list(0).isShown());
    EXPECT_FALSE(list(1).isShown());
    EXPECT_TRUE(solution().isShown());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(CrosswordDialogs, AShownSolutionThatWouldCoverAnItemGoesToTheNextPage)
{
    const auto showSolution = [this](bool shown) {
        ui.onNextDialog([shown](DialogSession& user) {
            user.show<CrosswordShowPage>("Show").solutionChecked = shown;
            user.pressOk();
        });
        ASSERT_TRUE(crossword->properties());
    };
    const auto expectAt = [this](float top, float bottom, float left, float right) {
        const LengthRect r = solution().getRect();
        EXPECT_FLOAT_EQ(r.top.millimetres, top);
        EXPECT_FLOAT_EQ(r.bottom.millimetres, bottom);
        EXPECT_FLOAT_EQ(r.left.millimetres, left);
        EXPECT_FLOAT_EQ(r.right.millimetres, right);
    };
    // Where it covers nothing, it stays.
    showSolution(true);
    // The solution's own place: top 20 to bottom 60, left 100 to right 140 millimetres.
    expectAt(20, 60, 100, 140);
    EXPECT_EQ(model.pageLayout().getPageCount(), 1);
    showSolution(false);

    // The clue lists next to the grid, where the hidden solution lies.
    list(0).setRect(LengthRect::mm(20, 60, 100, 200));
    list(1).setRect(LengthRect::mm(60, 100, 100, 200));
    showSolution(true);
    const float page = model.pageLayout().getPageSize().y.millimetres;
    // The solution moves down by exactly one page height, keeps its left and right, and a second
    // page is added for it.
    expectAt(20 + page, 60 + page, 100, 140);
    EXPECT_EQ(model.pageLayout().getPageCount(), 2) << "the page it needs is added";
    // Shown already, it stays where it is.
    showSolution(true);
    // Showing an already shown solution does not move it again.
    expectAt(20 + page, 60 + page, 100, 140);
    EXPECT_EQ(model.pageLayout().getPageCount(), 2);
}

TEST_F(CrosswordDialogs, ANarrowerGridAsksBeforeClearingTheDesign)
{
    // Cancel at the question drops every change of the dialog.
    const std::string before = saved();
    // Cancel at the question also drops the Show page change made in the same dialog.
    ui.answerNextMessage(MessageChoice::Cancel);
    ui.onNextDialog([](DialogSession& user) {
        user.show<CrosswordGeneralPage>("General").widthText = "6";
        user.show<CrosswordShowPage>("Show").puzzleChecked = false;
        user.pressOk();
    });
    EXPECT_FALSE(crossword->properties());
    EXPECT_EQ(ui.messages, std::vector<std::string>{kSizeQuestion});
    EXPECT_EQ(saved(), before);

    // OK clears the words and takes the new size.
    ui.answerNextMessage(MessageChoice::Ok);
    ui.onNextDialog([](DialogSession& user) {
        user.show<CrosswordGeneralPage>("General").widthText = "6";
        user.pressOk();
    });
    EXPECT_TRUE(crossword->properties());
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(crossword->model.charwidth, 6);
    EXPECT_TRUE(crossword->model.words.empty());
    // With no words, the across list shows only its heading.
    EXPECT_EQ(list(0).listText(), "Across");
}

TEST_F(CrosswordDialogs, ALargerGridKeepsTheWords)
{
    const auto words = crossword->model.words;
    ui.onNextDialog([](DialogSession& user) {
        auto& general = user.show<CrosswordGeneralPage>("General");
        general.widthText = "9";
        general.heightText = "9";
        user.pressOk();
    });
    EXPECT_TRUE(crossword->properties());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(crossword->model.charwidth, 9);
    EXPECT_EQ(crossword->model.charheight, 9);
    // The same words, stored across then down since the Clues page was opened.
    auto sorted = [](std::vector<CrosswordWord> v) {
        // Across words come first (false sorts before true), ordered by number within each
        // direction.
        std::stable_sort(v.begin(), v.end(), [](const CrosswordWord& a, const CrosswordWord& b) {
            return std::tie(a.down, a.number) < std::tie(b.down, b.number);
        });
        return v;
    };
    EXPECT_EQ(crossword->model.words, sorted(words));
    // The new corner square belongs to the puzzle but lies in no word.
    EXPECT_TRUE(crossword->model.inPuzzle[8][8]);
    EXPECT_FALSE(crossword->model.inWord[8][8]);
}

TEST_F(CrosswordDialogs, GeneralPageRefusesSizesOutsideOneToFifty)
{
    // 0 and 51 are out of range and x is not a number.
    for (const char* bad : {"0", "51", "x"}) {
        SCOPED_TRACE(bad);
        ui.onNextDialog([bad](DialogSession& user) {
            user.show<CrosswordGeneralPage>("General").heightText = bad;
            user.show<CrosswordShowPage>("Show");
            EXPECT_FALSE(user.pressOk());
            // The refusal returns to General (page 2) even though Show was opened last.
            EXPECT_EQ(user.dialog.currentPage(), 2); // back on General
        });
        EXPECT_FALSE(crossword->properties());
    }
    // One refusal per run; the first carries the range message and the height field's id.
    ASSERT_EQ(ui.refusals.size(), 3u);
    EXPECT_EQ(ui.refusals[0].refusal.message, "Please enter an integer between 1 and 50.");
    EXPECT_EQ(ui.refusals[0].refusal.field, CrosswordGeneralPage::kHeightEdit);
}

// With both sizes wrong the width is refused first; the word search's page
// checks its height first.
TEST(CrosswordGeneralPage, ChecksTheWidthBeforeTheHeight)
{
    CrosswordGeneralPage page;
    page.loadControls();
    page.widthText = "0";
    page.heightText = "x";
    // takeValues returns the first refusal only, which comes from the width.
    const std::optional<Refusal> refusal = page.takeValues();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, CrosswordGeneralPage::kWidthEdit);
}

TEST_F(CrosswordDialogs, WidthsTravelInInches)
{
    // With inches chosen, border and grid widths are shown and typed in inches.
    Preferences::instance().setUnits(Inches);
    std::string shownWidth;
    ui.onNextDialog([&](DialogSession& user) {
        auto& border = user.show<BorderPage>("Puzzle Grid/Border");
        // The default border of 0.1 mm shown in inches: 0.1 × 0.03937008.
        EXPECT_FLOAT_EQ(border.borderWidth, 0.1f * 0.03937008f);
        shownWidth = border.controls.widthText;
        border.controls.widthText = "0.01";
        user.show<GridPage>("Solution/Grid").controls.widthText = "0.02";
        user.pressOk();
    });
    EXPECT_TRUE(crossword->properties());
    // Six significant digits of 0.003937008 give the text shown.
    EXPECT_EQ(shownWidth, "0.00393701");
    EXPECT_FLOAT_EQ(crossword->borderWidth.inches, 0.01f);
    // 0.01 inch is 0.254 mm; the grid's 0.02 inch is 0.508 mm.
    EXPECT_NEAR(crossword->borderWidth.millimetres, 0.254f, 1e-6f);
    EXPECT_NEAR(solution().gridWidth.millimetres, 0.508f, 1e-6f);
    // The Clues/Border page was never shown, so its width stays 0.1 mm.
    EXPECT_FLOAT_EQ(crossword->clueBorderWidth.millimetres, 0.1f); // never opened: as it was
}

TEST_F(CrosswordDialogs, TextColoursSurviveTheFileAndDefaultToBlack)
{
    ui.onNextDialog([](DialogSession& user) {
        user.show<TextStylePage>("Puzzle Grid/Font").textColour = 0x0000FF;
        user.show<TextStylePage>("Clues/Font").textColour = 0x00FF00;
        user.show<TextStylePage>("Solution/Font").textColour = 0xFF0000;
        user.pressOk();
    });
    ASSERT_TRUE(crossword->properties());
    const std::string text = saved();
    // Colours are written as decimal attributes: 0x0000FF as 255, 0x00FF00 as 65280, and the
    // solution's 0xFF0000 as 16711680.
    EXPECT_NE(text.find("show=\"1\" textcolor=\"255\" cluetextcolor=\"65280\">"), std::string::npos) << text;
    EXPECT_NE(text.find("textcolor=\"16711680\">"), std::string::npos);

    DocumentModel again;
    XmlDocPtr parsed = parseXml(text);
    again.readXml(parsed.get(), xmlDocGetRootElement(parsed.get())->children);
    auto* x = dynamic_cast<XWord*>(again.itemAt(0));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->textColour, 0x0000FFu);
    EXPECT_EQ(x->clueTextColour, 0x00FF00u);
    EXPECT_EQ(static_cast<XWordAnswer*>(x->getChild(2))->textColour, 0xFF0000u);

    again.reset();
    // The text with the three colour attributes removed must read back with black text.
    std::string old = text;
    for (const char* attr : {" textcolor=\"255\"", " cluetextcolor=\"65280\"", " textcolor=\"16711680\""})
        old.erase(old.find(attr), std::string(attr).size());
    parsed = parseXml(old);
    again.readXml(parsed.get(), xmlDocGetRootElement(parsed.get())->children);
    x = dynamic_cast<XWord*>(again.itemAt(0));
    EXPECT_EQ(x->textColour, kBlack);
    EXPECT_EQ(x->clueTextColour, kBlack);
}

TEST_F(CrosswordDialogs, AWordLeftOutsideAShorterGridIsNeitherNumberedNorListed)
{
    crossword->model.clear();
    // Two across words, at rows 0 and 6; a height of 5 leaves row 6 outside the grid.
    crossword->model.words = {{"top", "", 0, 0, 3, false, 0}, {"low", "", 0, 6, 3, false, 0}};
    crossword->updateClueLists();
    ui.onNextDialog([](DialogSession& user) {
        user.show<CrosswordGeneralPage>("General").heightText = "5";
        user.pressOk();
    });
    ASSERT_TRUE(crossword->properties());
    EXPECT_TRUE(ui.messages.empty()); // the check looks at across ends only
    EXPECT_EQ(crossword->model.words.size(), 2u);
    // Only the word inside the grid is numbered and listed; the other stays in the model.
    EXPECT_EQ(list(0).listText(), "Across\n\r1. top (3)");

    // The Clues page does not list it either, and keeps it.
    std::vector<std::string> lines;
    ui.onNextDialog([&](DialogSession& user) {
        lines = user.show<ClueListPage>("Clues").lines;
        user.pressOk();
    });
    ASSERT_TRUE(crossword->edit());
    EXPECT_EQ(lines, std::vector<std::string>{"1 Across top (3)"});

    ui.onNextDialog([](DialogSession& user) {
        user.show<CrosswordGeneralPage>("General").heightText = "7";
        user.pressOk();
    });
    ASSERT_TRUE(crossword->properties());
    // Back at height 7, the low word is inside again and numbered 2.
    EXPECT_EQ(list(0).listText(), "Across\n\r1. top (3)\n\r2. low (3)");
}

TEST_F(CrosswordDialogs, DesignHandsTheWorkingCopyBackOnOk)
{
    answerNextEditClue("Feline", "CAT");
    ui.onNextDesign([this](CrosswordDesignDialog& d) {
        // The designer starts from a copy equal to the crossword's words; the changes reach the
        // crossword only when the callback returns true.
        EXPECT_EQ(d.grid.model.words, crossword->model.words);
        d.pressClear();
        d.grid.setClientSize(250, 250);
        // Dragging from 17 to 87 pixels along the top row draws 1 Across of three letters, as the
        // Edit Clue title confirms.
        d.grid.leftButtonDown(17, 17, false);
        d.grid.mouseMove(87, 17);
        d.grid.leftButtonUp(87, 17);
        // Drawing a word leaves nothing selected, so Edit does nothing.
        EXPECT_FALSE(d.pressEdit()); // nothing selected yet
        d.grid.leftButtonDown(17, 17, false);
        d.grid.leftButtonUp(17, 17);
        EXPECT_TRUE(d.pressEdit());
        // The T of CAT lands in column 2, row 0 of the designer's copy.
        EXPECT_EQ(d.grid.model.solution[2][0], U'T');
        return true;
    });
    EXPECT_TRUE(crossword->design());
    EXPECT_EQ(ui.editClueTitles, std::vector<std::string>{"Edit Clue 1 Across, 3 Letters"});
    EXPECT_EQ(list(0).listText(), "Across\n\r1. Feline (3)");
    EXPECT_EQ(list(1).listText(), "Down");
    EXPECT_EQ(crossword->model.words[0].answer, "CAT");
}

TEST_F(CrosswordDialogs, CompanionsForwardToTheirCrossword)
{
    // Editing the solution opens the crossword's Edit Crossword dialog, and the down list's design
    // runs the crossword's designer.
    ui.onNextDialog([](DialogSession& user) { user.pressOk(); });
    EXPECT_TRUE(solution().edit());
    EXPECT_EQ(ui.dialogTitles, std::vector<std::string>{"Edit Crossword"});
    ui.onNextDesign([](CrosswordDesignDialog&) { return true; });
    EXPECT_TRUE(list(1).design());
}

} // namespace
