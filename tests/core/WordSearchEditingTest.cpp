/*
 * Drives the word-search editing dialogs and the shape designer through scripted UI sessions, then
 * checks what each leaves in the puzzle group. The Words, Show and General pages are tested on
 * their own through loadControls, user actions and storeControls or takeValues. The fixture opens
 * Edit, Properties and Design on a real puzzle whose children 0 and 1 are the word list and the
 * solution. ScriptedUi runs the callback queued with onNextDialog or onNextWordSearchDesign when
 * the model opens that dialog, and snapshot() lets a test prove that a cancelled dialog changed
 * nothing. The last test round-trips the text colours through XML.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "dialogs/CFillPage.h"
#include "dialogs/LineStylePages.h"
#include "dialogs/TextPage.h"
#include "dialogs/TextStylePage.h"
#include "foundation/XmlDocument.h"
#include "model/DocumentModel.h"
#include "support/ScriptedUi.h"
#include "settings/Preferences.h"
#include "wordsearch/ShapeGridControl.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"
#include "wordsearch/WordSearchGeneralPage.h"
#include "wordsearch/WordSearchShowPage.h"
#include "wordsearch/WordsPage.h"

using namespace zentrova;
using zentrova::test::DialogSession;
using zentrova::test::ScriptedUi;

namespace {

class WordSearchEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Preferences live in a fresh in-memory store, so unit and solution settings start the
        // same in every test.
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        model.setUi(&ui);
        // A fixed seed makes the layouts from recalc() and OK repeatable.
        model.random().seed(11);
        ws = static_cast<WordSearch*>(model.createPuzzle("wordsearch", LengthRect::mm(10, 110, 10, 110)));
        clue = static_cast<WordSearchClue*>(ws->getChild(0));
        answer = static_cast<WordSearchAnswer*>(ws->getChild(1));
    }
    void TearDown() override
    {
        model.setUi(nullptr);
        // A fresh store again, so no preference changed here reaches the next test.
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
    }

    // The saved form of the whole group, and the cells beyond the size in use,
    // which the file does not hold.
    std::string snapshot() const
    {
        XmlDocPtr doc = newXmlDocument("items");
        model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
        std::string all = dumpXml(doc.get());
        // Each cell up to kMaxGridCells adds two characters: the letter's low seven bits and '1'
        // or '0' for its shape flag.
        for (int x = 0; x < kMaxGridCells; ++x)
            for (int y = 0; y < kMaxGridCells; ++y) {
                all += static_cast<char>(ws->letters[x][y] & 0x7F);
                all += ws->inPuzzle[x][y] ? '1' : '0';
            }
        return all;
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const PlacedWord& w : ws->words)
            t.push_back(w.text);
        return t;
    }

    // Every word lies on cells of the shape and spells itself there.
    void expectLaidOut() const
    {
        for (const PlacedWord& w : ws->words) {
            // A word with no direction found no place.
            ASSERT_TRUE(w.xdir != 0 || w.ydir != 0) << w.text;
            // The index counts bytes and std::toupper works per byte, so this check suits only
            // ASCII words.
            for (int k = 0; k < int(w.text.size()); ++k) {
                const int x = w.x + k * w.xdir, y = w.y + k * w.ydir;
                ASSERT_TRUE(ws->inGrid(x, y)) << w.text;
                EXPECT_TRUE(ws->inPuzzle[x][y]) << w.text;
                EXPECT_EQ(ws->letters[x][y], char32_t(std::toupper(w.text[std::size_t(k)]))) << w.text;
            }
        }
    }

    ScriptedUi ui;
    DocumentModel model;
    WordSearch* ws = nullptr;
    WordSearchClue* clue = nullptr;
    WordSearchAnswer* answer = nullptr;
};

// --- Words page ------------------------------------------------------------

TEST(WordsPage, ListsWordsSortedWithoutRegardToCaseAndRefusesDuplicates)
{
    WordsPage page;
    page.words = {{"zebra"}, {"Mango"}, {"apple"}};
    page.loadControls();
    // Entries are sorted ignoring case.
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"apple", "Mango", "zebra"}));
    // An empty field disables Add, and no selection disables Remove.
    EXPECT_FALSE(page.addEnabled());
    EXPECT_FALSE(page.removeEnabled());

    page.setWordText("Banana split");
    EXPECT_TRUE(page.addEnabled());
    // No refusal means the word was listed; the field is then cleared.
    EXPECT_FALSE(page.addWord());
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"apple", "Banana split", "Mango", "zebra"}));
    EXPECT_EQ(page.wordText(), "");
    EXPECT_FALSE(page.addEnabled());

    // Any case of a listed word is refused, and nothing changes.
    for (const char* twin : {"APPLE", "banana SPLIT", "zebra"}) {
        page.setWordText(twin);
        auto refusal = page.addWord();
        ASSERT_TRUE(refusal) << twin;
        EXPECT_EQ(refusal->message, "That string is already used in the puzzle");
        EXPECT_EQ(page.wordText(), twin);
        EXPECT_EQ(page.entries().size(), 4u);
    }
    // Case folding reaches beyond ASCII.
    page.setWordText("ÉCOLE");
    // ÉCOLE is new, so it is listed; école is then its twin in another case.
    EXPECT_FALSE(page.addWord());
    page.setWordText("école");
    EXPECT_TRUE(page.addWord());

    page.storeControls();
    ASSERT_EQ(page.words.size(), 5u);
    // Words are stored back in entry order; a new word carries no position.
    EXPECT_EQ(page.words[1], (PlacedWord{"Banana split"})); // as typed, position left for the layout
}

TEST(WordsPage, APastedListAddsOneWordALine)
{
    WordsPage page;
    page.words = {{"Fig"}};
    page.loadControls();
    // CRLF and LF both end lines, blank lines are skipped, and spaces and tabs are trimmed.
    page.setWordText("pear\r\n\n  plum\t\nice cream\n");
    EXPECT_FALSE(page.addWord());
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"Fig", "ice cream", "pear", "plum"}));
    EXPECT_EQ(page.wordText(), "");

    // Lines already listed are refused and stay in the field; the others are listed.
    page.setWordText("FIG\nlime\nPEAR");
    auto refusal = page.addWord();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "That string is already used in the puzzle");
    // The refused lines stay in the field, joined by newlines, while lime is listed.
    EXPECT_EQ(page.wordText(), "FIG\nPEAR");
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"Fig", "ice cream", "lime", "pear", "plum"}));
}

TEST(WordsPage, ControlCharactersAreRefusedNamingTheLineAndCarriageReturnsEndLines)
{
    WordsPage page;
    page.loadControls();
    page.setWordText("AB\x01" "C");
    auto refusal = page.addWord();
    ASSERT_TRUE(refusal);
    // A single word gets a message without a line number.
    EXPECT_EQ(refusal->message, "The word holds the control character U+0001, which a puzzle cannot keep. Remove "
                                "it and add the word again.");
    EXPECT_EQ(page.wordText(), "AB\x01" "C");
    EXPECT_TRUE(page.entries().empty());

    // Lines of a pasted list end in CR alone as well; the line at fault is named.
    page.setWordText("pear\rpl\vum\rfig\r");
    refusal = page.addWord();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Line 2 of the pasted words holds the control character U+000B, which a puzzle "
                                "cannot keep. Remove it and add the word again.");
    // Lines on both sides of the faulty one are listed, fig included; only the faulty line is left
    // in the field.
    EXPECT_EQ(page.wordText(), "pl\vum");
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"fig", "pear"}));
}

TEST(WordsPage, RemoveNeedsASelectionThatFollowsItsEntry)
{
    WordsPage page;
    page.words = {{"PEAR"}, {"FIG"}};
    page.loadControls();
    page.removeWord(); // nothing selected: nothing removed
    EXPECT_EQ(page.entries().size(), 2u);

    page.selectEntry(1); // PEAR
    EXPECT_TRUE(page.removeEnabled());
    page.setWordText("APPLE");
    // APPLE sorts first, so the selection moves from index 1 to 2 and still points at PEAR.
    page.addWord(); // lands before the selection, which moves with PEAR
    EXPECT_EQ(page.entries()[std::size_t(page.selection())], "PEAR");
    page.removeWord();
    EXPECT_EQ(page.entries(), (std::vector<std::string>{"APPLE", "FIG"}));
    // After a removal nothing is selected.
    EXPECT_EQ(page.selection(), -1);
    EXPECT_FALSE(page.removeEnabled());

    page.selectEntry(-1);
    EXPECT_FALSE(page.removeEnabled());
}

TEST(WordsPage, AnUnchangedListKeepsTheCallersWords)
{
    WordsPage page;
    page.words = {{"ZEBRA", 1, 2, 1, 0}, {"APPLE", 0, 0, 0, 1}};
    page.loadControls();
    page.setWordText("typed but never added");
    // When the list was not changed, the words keep their positions; typed text that was never
    // added is ignored.
    page.storeControls();
    EXPECT_EQ(page.words, (std::vector<PlacedWord>{{"ZEBRA", 1, 2, 1, 0}, {"APPLE", 0, 0, 0, 1}}));
}

// --- Show and General pages ----------------------------------------------------

TEST(WordSearchShowPage, OneBoxAlwaysStaysTicked)
{
    using P = WordSearchShowPage;
    struct Case {
        std::vector<std::pair<int, bool>> clicks;
        std::array<bool, 3> ticked;
    };
    // Whenever a click would leave no box ticked, the puzzle box ends up ticked: in the last case,
    // unticking the solution when it is the only box ticked ticks the puzzle.
    const Case cases[] = {
        {{{P::kPuzzle, false}, {P::kWords, false}}, {true, false, false}},
        {{{P::kWords, false}, {P::kPuzzle, false}}, {true, false, false}},
        {{{P::kSolution, true}, {P::kPuzzle, false}, {P::kWords, false}}, {false, false, true}},
        {{{P::kSolution, true}, {P::kPuzzle, false}, {P::kWords, false}, {P::kSolution, false}}, {true, false, false}},
    };
    for (const Case& c : cases) {
        P page; // puzzle and words shown, solution hidden
        page.loadControls();
        for (auto [id, on] : c.clicks)
            page.click(id, on);
        page.storeControls();
        EXPECT_EQ((std::array<bool, 3>{page.puzzleShown, page.wordsShown, page.solutionShown}), c.ticked);
    }
}

TEST(WordSearchGeneralPage, SizesMustBeIntegersFrom1To50HeightFirst)
{
    using P = WordSearchGeneralPage;
    struct Case {
        const char* width;
        const char* height;
        std::optional<Refusal> refusal;
    };
    const Refusal range{"Please enter an integer between 1 and 50.", 0};
    // Height is checked before width, so "0" by "x" reports the height's integer error, not the
    // width's range error; both 1 and 50 are accepted.
    const Case cases[] = {
        {"50", "1", std::nullopt},
        {"0", "10", Refusal{range.message, P::kWidthEdit}},
        {"51", "10", Refusal{range.message, P::kWidthEdit}},
        {"10", "51", Refusal{range.message, P::kHeightEdit}},
        {"ten", "10", Refusal{"Please enter an integer.", P::kWidthEdit}},
        {"7.5", "10", Refusal{"Please enter an integer.", P::kWidthEdit}},
        {"0", "x", Refusal{"Please enter an integer.", P::kHeightEdit}},
    };
    for (const Case& c : cases) {
        P page;
        page.loadControls();
        page.widthText = c.width;
        page.heightText = c.height;
        EXPECT_EQ(page.takeValues(), c.refusal) << c.width << " x " << c.height;
    }
}

TEST(WordSearchGeneralPage, ExchangesItsValuesAndKeepsAnUnknownDifficulty)
{
    WordSearchGeneralPage page;
    page.charwidth = 12;
    page.charheight = 9;
    page.difficulty = 5; // from a file; no button stands for it
    page.forcelowercase = true;
    page.autofont = false;
    page.loadControls();
    EXPECT_EQ(page.widthText, "12");
    EXPECT_EQ(page.heightText, "9");
    // -1 selects no button.
    EXPECT_EQ(page.difficultyChoice, -1);
    EXPECT_TRUE(page.lowerCaseChecked);
    EXPECT_FALSE(page.autoFontChecked);
    // No refusal, and the unknown difficulty 5 survives unchanged.
    ASSERT_FALSE(page.takeValues());
    EXPECT_EQ(page.difficulty, 5);

    page.difficultyChoice = 2;
    // Spaces around the number are trimmed.
    page.widthText = " 15 ";
    page.autoFontChecked = true;
    ASSERT_FALSE(page.takeValues());
    EXPECT_EQ(page.charwidth, 15);
    EXPECT_EQ(page.difficulty, 2);
    EXPECT_TRUE(page.autofont);
}

// --- Edit and Properties ------------------------------------------------------------

TEST_F(WordSearchEditing, EditAddsWordsSortedAndLaysThemOut)
{
    std::vector<bool> refused;
    // Runs inside ws->edit() once the dialog is open; pressOk then closes it.
    ui.onNextDialog([&](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Edit Wordsearch");
        EXPECT_EQ(user.dialog.constantText(), "Wordsearch");
        ASSERT_EQ(user.dialog.pageCount(), 1);
        WordsPage& page = user.show<WordsPage>("Words");
        for (const char* w : {"ZEBRA", "APPLE", "apple"}) {
            page.setWordText(w);
            refused.push_back(page.addWord().has_value());
        }
        user.pressOk();
    });
    EXPECT_TRUE(ws->edit());
    // The third word is APPLE in another case, so it is refused.
    EXPECT_EQ(refused, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"APPLE", "ZEBRA"}));
    expectLaidOut();

    // The companions hand Edit to the puzzle.
    ui.onNextDialog([](DialogSession& user) {
        EXPECT_EQ(user.show<WordsPage>("Words").entries().size(), 2u);
        user.pressCancel();
    });
    // Edit on the answer opens the same dialog; Cancel makes edit() return false.
    EXPECT_FALSE(answer->edit());
    EXPECT_EQ(ui.dialogTitles.back(), "Edit Wordsearch");
}

TEST_F(WordSearchEditing, CancelLeavesTheGroupExactlyAsItWas)
{
    ws->words = {{"OAK"}, {"ELM"}};
    // Lays the words out, so the snapshot holds placed words and filled letters.
    ws->recalc();
    const std::string before = snapshot();

    ui.onNextDialog([](DialogSession& user) {
        WordsPage& words = user.show<WordsPage>("Words");
        words.setWordText("ASH");
        words.addWord();
        user.pressCancel();
    });
    EXPECT_FALSE(ws->edit());
    EXPECT_EQ(snapshot(), before);

    ui.onNextDialog([](DialogSession& user) {
        user.show<WordSearchShowPage>("Show").click(WordSearchShowPage::kSolution, true);
        WordSearchGeneralPage& general = user.show<WordSearchGeneralPage>("General");
        general.widthText = "20";
        general.difficultyChoice = 2;
        // Pages under Puzzle Grid, Word List and Answers each style their own item, and Cancel
        // drops all of them.
        user.show<CFillPage>("Puzzle Grid/Fill").fillColour = 0xFF;
        user.show<GridPage>("Puzzle Grid/Grid").controls.shownChecked = true;
        user.show<TextStylePage>("Word List/Font").textColour = 0xFF00;
        user.show<BorderPage>("Answers/Border").controls.widthText = "2";
        user.pressCancel();
    });
    EXPECT_FALSE(ws->properties());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(WordSearchEditing, OkLaysOutAfreshOnlyWhenWhatShapesTheLayoutChanged)
{
    ws->words = {{"MAPLE"}, {"BIRCH"}, {"ALDER"}};
    ws->recalc();
    const auto letters = ws->letters;
    const auto placed = ws->words;
    // Every page opened, the solution shown and the grid's font changed: the
    // printed puzzle and its answer key stay the same puzzle.
    ui.onNextDialog([](DialogSession& user) {
        // Selecting every page makes each one load its controls and store them again on OK.
        for (int i = 0; i < user.dialog.pageCount(); ++i)
            user.dialog.selectPage(i);
        user.show<WordSearchShowPage>("Show").click(WordSearchShowPage::kSolution, true);
        user.show<TextStylePage>("Puzzle Grid/Font").font.lfHeight = -20;
        EXPECT_TRUE(user.pressOk());
    });
    EXPECT_TRUE(ws->properties());
    EXPECT_TRUE(answer->isShown());
    EXPECT_EQ(ws->letters, letters);
    EXPECT_EQ(ws->words, placed);

    // A word added and taken out again leaves the same words.
    ui.onNextDialog([](DialogSession& user) {
        WordsPage& page = user.show<WordsPage>("Words");
        page.setWordText("ASH");
        page.addWord();
        // After ASH is added the entries are ALDER, ASH, BIRCH, MAPLE, so index 1 is ASH.
        page.selectEntry(1);
        page.removeWord();
        EXPECT_TRUE(user.pressOk());
    });
    EXPECT_TRUE(ws->edit());
    EXPECT_EQ(ws->letters, letters);
    EXPECT_EQ(ws->words, placed);

    // Each of the words, the size, the difficulty and lower case does lay it out again.
    const std::vector<std::function<void(DialogSession&)>> changes{
        [](DialogSession& user) {
            WordsPage& page = user.show<WordsPage>("Words");
            page.setWordText("ASH");
            page.addWord();
        },
        [](DialogSession& user) { user.show<WordSearchGeneralPage>("General").widthText = "12"; },
        [](DialogSession& user) { user.show<WordSearchGeneralPage>("General").difficultyChoice = Hard; },
        [](DialogSession& user) { user.show<WordSearchGeneralPage>("General").lowerCaseChecked = true; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto before = ws->letters;
        // Each change gets its own dialog; i is captured by reference, which holds because the
        // callback runs within this iteration.
        ui.onNextDialog([&](DialogSession& user) {
            changes[i](user);
            EXPECT_TRUE(user.pressOk());
        });
        EXPECT_TRUE(ws->properties());
        EXPECT_NE(ws->letters, before) << i;
        expectLaidOut();
    }
}

TEST_F(WordSearchEditing, PropertiesOfferEveryPageAndStoreThemAll)
{
    // Lengths on the pages are shown and entered in inches.
    Preferences::instance().setUnits(Inches);
    ws->words = {{"WILLOW"}};
    std::vector<std::string> tree;
    ui.onNextDialog([&](DialogSession& user) {
        EXPECT_EQ(user.dialog.title(), "Wordsearch Properties");
        for (int i = 0; i < user.dialog.pageCount(); ++i) {
            const int parent = user.dialog.parentIndex(i);
            tree.push_back((parent >= 0 ? user.dialog.entry(parent).caption + "/" : "") +
                           user.dialog.entry(i).caption);
        }
        WordSearchShowPage& show = user.show<WordSearchShowPage>("Show");
        show.click(WordSearchShowPage::kSolution, true);
        // Unticking Words hides the word list companion.
        show.click(WordSearchShowPage::kWords, false);
        WordSearchGeneralPage& general = user.show<WordSearchGeneralPage>("General");
        general.widthText = "15";
        general.heightText = "15";
        general.difficultyChoice = Hard;
        general.lowerCaseChecked = true;
        user.show<TextStylePage>("Puzzle Grid/Font").textColour = 0x0000FF;
        GridPage& cells = user.show<GridPage>("Puzzle Grid/Grid");
        // The 0.5 mm default cell-line width shown in inches: 0.5 / 25.4 = 0.019685.
        EXPECT_EQ(cells.controls.widthText, "0.019685");
        cells.controls.shownChecked = true;
        // 0.01 inch is stored as 0.254 mm.
        cells.controls.widthText = "0.01";
        user.show<CFillPage>("Word List/Fill").fillChecked = false;
        user.show<TextStylePage>("Answers/Font").textColour = 0x00FF00;
        // 0.1 inch is 2.54 mm.
        user.show<BorderPage>("Answers/Border").controls.widthText = "0.1";
        EXPECT_TRUE(user.pressOk());
    });
    ASSERT_TRUE(ws->properties());
    // A page under a node is listed as the node's caption, a slash and its own caption.
    EXPECT_EQ(tree, (std::vector<std::string>{"Words", "Show", "General", "Puzzle Grid", "Puzzle Grid/Font",
                                              "Puzzle Grid/Fill", "Puzzle Grid/Border", "Puzzle Grid/Grid",
                                              "Word List", "Word List/Font", "Word List/Fill", "Word List/Border",
                                              "Answers", "Answers/Font", "Answers/Fill", "Answers/Border"}));
    EXPECT_TRUE(ws->isShown());
    EXPECT_FALSE(clue->isShown());
    EXPECT_TRUE(answer->isShown());
    EXPECT_EQ(ws->charWidth(), 15);
    EXPECT_EQ(ws->charHeight(), 15);
    EXPECT_EQ(ws->difficulty, Hard);
    EXPECT_TRUE(ws->forcelowercase);
    EXPECT_EQ(ws->style.textColour, 0x0000FFu);
    EXPECT_TRUE(ws->style.gridShown);
    EXPECT_FLOAT_EQ(ws->style.gridWidth.inches, 0.01f);
    EXPECT_FLOAT_EQ(ws->style.gridWidth.millimetres, 0.254f);
    EXPECT_FALSE(clue->fillShown);
    EXPECT_EQ(answer->style.textColour, 0x00FF00u);
    EXPECT_FLOAT_EQ(answer->style.borderWidth.millimetres, 2.54f);
    // Pages left alone give back what they were given.
    EXPECT_FLOAT_EQ(ws->style.borderWidth.millimetres, 0.5f);
    EXPECT_TRUE(answer->style.fillShown);
    expectLaidOut();
}

TEST_F(WordSearchEditing, ARefusedSizeKeepsTheDialogOpenOnTheGeneralPage)
{
    ui.onNextDialog([](DialogSession& user) {
        user.show<WordSearchGeneralPage>("General").widthText = "51";
        // Another page is in front when OK is pressed, yet the refusal brings General back.
        user.show<WordsPage>("Words");
        EXPECT_FALSE(user.pressOk());
        EXPECT_EQ(user.dialog.entry(user.dialog.currentPage()).caption, "General");
        user.show<WordSearchGeneralPage>("General").widthText = "50";
        EXPECT_TRUE(user.pressOk());
    });
    EXPECT_TRUE(ws->properties());
    // Only the first OK was refused.
    ASSERT_EQ(ui.refusals.size(), 1u);
    EXPECT_EQ(ui.refusals[0].refusal.message, "Please enter an integer between 1 and 50.");
    EXPECT_EQ(ws->charWidth(), 50);
}

TEST_F(WordSearchEditing, AWordTooLongForTheNewSizeIsToldAfterTheDialogAndTheChangesStay)
{
    // CHESTNUT has 8 letters.
    ws->words = {{"CHESTNUT"}};
    ui.onNextDialog([](DialogSession& user) {
        WordSearchGeneralPage& general = user.show<WordSearchGeneralPage>("General");
        general.widthText = "6";
        general.difficultyChoice = Easy;
        user.pressOk();
    });
    EXPECT_TRUE(ws->properties());
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message comes once the dialog has closed and names the word's length as the smallest
    // size.
    EXPECT_EQ(ui.messages[0], "The word [CHESTNUT] is too long to fit. Make the puzzle at least 8 in size");
    EXPECT_EQ(ws->charWidth(), 6);
    EXPECT_EQ(ws->difficulty, Easy);
    // The word keeps no position: it is a PlacedWord with only its text.
    EXPECT_EQ(ws->words[0], (PlacedWord{"CHESTNUT"}));
}

// --- Design -------------------------------------------------------------------------

TEST(ShapeGridControl, TogglesTheCellWhereTheButtonIsReleased)
{
    CellStore<bool> shape{};
    for (auto& column : shape)
        column.fill(true);
    // 10 columns and 5 rows.
    ShapeGridControl grid(shape, 10, 5);
    // 200 x 120 pixels: cells of min(20, 24) = 20, the grid 200 x 100.
    EXPECT_EQ(grid.cellSize(200, 120), 20);

    EXPECT_FALSE(grid.buttonUp(50, 50, 200, 120)); // no press before it
    grid.buttonDown();
    EXPECT_TRUE(grid.held());
    // A cell is the pixel divided by 20: 199 / 20 = 9 and 99 / 20 = 4.
    EXPECT_TRUE(grid.buttonUp(199, 99, 200, 120)); // pressed elsewhere, released over (9, 4)
    EXPECT_FALSE(grid.held());
    EXPECT_FALSE(grid.inPuzzle(9, 4));
    // Cells out of the shape draw a grey fill with a darker outline; cells in it draw white with
    // black.
    EXPECT_EQ(grid.fillColour(9, 4), rgb(128, 128, 128));
    EXPECT_EQ(grid.outlineColour(9, 4), rgb(64, 64, 64));
    EXPECT_EQ(grid.fillColour(0, 0), kWhite);
    EXPECT_EQ(grid.outlineColour(0, 0), kBlack);

    // Released below the rows, right of the columns, or left of the control: nothing.
    for (auto [x, y] : {std::pair{50, 100}, {200, 10}, {-1, 10}}) {
        grid.buttonDown();
        EXPECT_FALSE(grid.buttonUp(x, y, 200, 120)) << x << "," << y;
    }
    int out = 0;
    for (int x = 0; x < kMaxGridCells; ++x)
        for (int y = 0; y < kMaxGridCells; ++y)
            out += !grid.shape()[std::size_t(x)][std::size_t(y)];
    // Exactly one cell was toggled.
    EXPECT_EQ(out, 1);

    grid.buttonDown();
    // 190 / 20 = 9 and 90 / 20 = 4, the same cell again.
    grid.buttonUp(190, 90, 200, 120);
    EXPECT_TRUE(grid.inPuzzle(9, 4)); // a second release puts it back
}

TEST(ShapeGridControl, ClearRestoresOnlyTheCellsInUse)
{
    CellStore<bool> shape{};
    for (auto& column : shape)
        column.fill(true);
    shape[2][3] = false;
    shape[11][1] = false; // beyond the 10 columns in use
    ShapeGridControl grid(shape, 10, 10);
    // Only cells within the 10 x 10 in use are put back into the shape.
    grid.clear();
    EXPECT_TRUE(grid.inPuzzle(2, 3));
    EXPECT_FALSE(grid.shape()[11][1]);
}

TEST(ShapeGridControl, TheKeyboardCursorStaysInsideTheGrid)
{
    CellStore<bool> shape{};
    // Every cell starts out of the shape.
    ShapeGridControl grid(shape, 3, 2);
    // The cursor is clamped at 0, and five diagonal steps stop at the last column and row, (2, 1).
    grid.moveCursor(-1, -1);
    EXPECT_EQ(std::pair(grid.cursorX(), grid.cursorY()), std::pair(0, 0));
    for (int i = 0; i < 5; ++i)
        grid.moveCursor(1, 1);
    EXPECT_EQ(std::pair(grid.cursorX(), grid.cursorY()), std::pair(2, 1));
    // Toggling the cell puts it into the shape.
    grid.toggleCursorCell();
    EXPECT_TRUE(grid.inPuzzle(2, 1));
}

TEST_F(WordSearchEditing, DesignKeepsTheLayoutUnlessAWordLosesASquare)
{
    ws->words = {{"ROWAN"}, {"LARCH"}, {"HAZEL"}};
    ws->recalc();
    const auto letters = ws->letters;
    const auto words = ws->words;
    const std::string before = snapshot();

    // Cancel: nothing changes.
    ui.onNextWordSearchDesign([](WordSearchDesignDialog& d) {
        d.control.clear();
        d.control.buttonDown();
        d.control.buttonUp(5, 5, 100, 100);
        return false;
    });
    EXPECT_FALSE(ws->design());
    EXPECT_EQ(snapshot(), before);

    // A square no word uses goes: the layout stays.
    std::pair<int, int> unused{-1, -1};
    // Each cell is taken out in turn and put back; the first one whose loss leaves every word on
    // the shape is kept.
    for (int x = 0; x < 10 && unused.first < 0; ++x)
        for (int y = 0; y < 10 && unused.first < 0; ++y) {
            ws->inPuzzle[x][y] = false;
            if (!ws->anyWordOffTheShape())
                unused = {x, y};
            ws->inPuzzle[x][y] = true;
        }
    ASSERT_GE(unused.first, 0);
    ui.onNextWordSearchDesign([&](WordSearchDesignDialog& d) {
        d.control.buttonDown();
        // A 400-pixel control over 10 cells gives 40-pixel cells, and + 20 clicks a cell's centre.
        d.control.buttonUp(unused.first * 40 + 20, unused.second * 40 + 20, 400, 400);
        return true;
    });
    EXPECT_TRUE(ws->design());
    EXPECT_FALSE(ws->inPuzzle[unused.first][unused.second]);
    EXPECT_EQ(ws->letters, letters);
    EXPECT_EQ(ws->words, words);

    // Every cell of the first three columns goes, through a companion: the
    // words that ran there are laid out again on the squares left.
    ui.onNextWordSearchDesign([&](WordSearchDesignDialog& d) {
        EXPECT_EQ(d.control.columns(), 10);
        EXPECT_EQ(d.control.rows(), 10);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 10; ++y) {
                if (std::pair(x, y) == unused)
                    continue; // out already
                d.control.buttonDown();
                d.control.buttonUp(x * 40 + 20, y * 40 + 20, 400, 400);
            }
        return true;
    });
    ws->words[0] = {"ROWAN", 0, 0, 1, 0}; // across the first row, through the columns going
    // Design on the clue opens the puzzle's designer.
    EXPECT_TRUE(clue->design());
    EXPECT_EQ(ui.dialogTitles.back(), "Design Word Search Puzzle");
    for (int y = 0; y < 10; ++y)
        EXPECT_FALSE(ws->inPuzzle[0][y] || ws->inPuzzle[1][y] || ws->inPuzzle[2][y]);
    EXPECT_TRUE(ws->inPuzzle[3][0]);
    // The words that lost squares were laid out again on the cells left.
    EXPECT_FALSE(ws->anyWordOffTheShape());
    expectLaidOut(); // every letter of every word on a cell still in the shape
    // Every word still found a place, so no message was raised.
    EXPECT_TRUE(ui.messages.empty());
}

// --- The file keeps the colours chosen on the Font pages ------------------------------

TEST_F(WordSearchEditing, TextColoursSurviveTheFileAndOlderFilesReadBlack)
{
    ws->style.textColour = 0x123456;
    clue->textColour = 0x00AA00;
    answer->style.textColour = 0xFF0000;
    XmlDocPtr doc = newXmlDocument("items");
    model.writeXml(doc.get(), xmlDocGetRootElement(doc.get()));
    const std::string xml = dumpXml(doc.get());
    // 0x123456 is 1193046 in decimal, written after show="1".
    EXPECT_NE(xml.find("show=\"1\" textcolor=\"1193046\""), std::string::npos) << xml;

    auto readBack = [](const std::string& text, DocumentModel& into) {
        XmlDocPtr parsed = parseXml(text);
        ASSERT_TRUE(parsed);
        // The items are read from the root element's children.
        into.readXml(parsed.get(), xmlDocGetRootElement(parsed.get())->children);
    };
    DocumentModel copy;
    readBack(xml, copy);
    auto* ws2 = dynamic_cast<WordSearch*>(copy.itemAt(0));
    ASSERT_TRUE(ws2);
    EXPECT_EQ(ws2->style.textColour, 0x123456u);
    EXPECT_EQ(static_cast<WordSearchClue*>(ws2->getChild(0))->textColour, 0x00AA00u);
    EXPECT_EQ(static_cast<WordSearchAnswer*>(ws2->getChild(1))->style.textColour, 0xFF0000u);

    // Without the attribute (an older file) the grids' letters are black.
    DocumentModel older;
    std::string withoutColours = xml;
    // " textcolor=" is 11 characters, so the search from at + 12 starts past the opening quote;
    // the erase runs through the closing quote, and the loop repeats until no attribute is left.
    for (auto at = withoutColours.find(" textcolor="); at != std::string::npos; at = withoutColours.find(" textcolor="))
        withoutColours.erase(at, withoutColours.find('"', at + 12) + 1 - at);
    readBack(withoutColours, older);
    auto* ws3 = dynamic_cast<WordSearch*>(older.itemAt(0));
    ASSERT_TRUE(ws3);
    EXPECT_EQ(ws3->style.textColour, kBlack);
    EXPECT_EQ(static_cast<WordSearchAnswer*>(ws3->getChild(1))->style.textColour, kBlack);
}

} // namespace
