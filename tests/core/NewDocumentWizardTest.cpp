#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "crossword/XWord.h"
#include "crossword/XWordAnswer.h"
#include "crossword/XWordClue.h"
#include "document/CZentrovaDoc.h"
#include "model/Clipboard.h"
#include "support/GroupLayoutChecks.h"
#include "support/RecordingContext.h"
#include "support/ScriptedUi.h"
#include "settings/Preferences.h"
#include "wizard/CrosswordWizard.h"
#include "wizard/DocumentWizard.h"
#include "wizard/WizardDialogs.h"
#include "wordsearch/WordSearch.h"
#include "wordsearch/WordSearchAnswer.h"
#include "wordsearch/WordSearchClue.h"

using namespace zentrova;
using zentrova::test::ScriptedUi;

namespace {

constexpr int kCrossword = WizardChoiceDialog::Crossword;
constexpr int kWordSearch = WizardChoiceDialog::WordSearch;
constexpr int kBlank = WizardChoiceDialog::Blank;
constexpr int kSmall = PuzzleSizeDialog::Small;
constexpr int kMedium = PuzzleSizeDialog::Medium;
constexpr int kLarge = PuzzleSizeDialog::Large;
constexpr int kDaily = PuzzleSizeDialog::Daily;
constexpr int kWeekend = PuzzleSizeDialog::Weekend;
constexpr int kFirstStyle = 0; // Traditional, With Borders
constexpr int kSecondStyle = 1; // Modern, No Borders
constexpr int kNextTo = PuzzleArrangementDialog::NextToGrid;
constexpr int kUnder = PuzzleArrangementDialog::UnderGrid;
constexpr std::nullopt_t kCancel = std::nullopt;

void expectRect(const PageItem* item, float top, float bottom, float left, float right)
{
    ASSERT_NE(item, nullptr);
    const LengthRect r = item->getRect();
    EXPECT_FLOAT_EQ(r.top.millimetres, top);
    EXPECT_FLOAT_EQ(r.bottom.millimetres, bottom);
    EXPECT_FLOAT_EQ(r.left.millimetres, left);
    EXPECT_FLOAT_EQ(r.right.millimetres, right);
}

std::vector<int> numbersOf(const std::vector<CrosswordWord>& words)
{
    std::vector<int> out;
    for (const auto& w : words)
        out.push_back(w.number);
    return out;
}

// A new document answered by a scripted user, with the wizard wanted.
class NewDocumentWizardTest : public ::testing::Test {
protected:
    NewDocumentWizardTest()
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        Preferences::instance().setShowWizard(true);
        doc.setNewDocumentWizard(&wizard);
    }
    ~NewDocumentWizardTest() override { Preferences::installStore(nullptr); }

    void start(const std::vector<std::optional<int>>& answers)
    {
        for (const auto& a : answers) {
            if (a)
                ui.answerNextChoice(*a);
            else
                ui.cancelNextChoice();
        }
        ASSERT_TRUE(doc.onNewDocument());
    }

    std::vector<std::string> captionsAsked() const
    {
        std::vector<std::string> out;
        for (const auto& q : ui.choiceQuestions)
            out.push_back(q.caption());
        return out;
    }

    XWord* crossword() const { return firstOf<XWord>(); }
    WordSearch* wordSearch() const { return firstOf<WordSearch>(); }

    template <class T>
    T* firstOf() const
    {
        for (int i = 0; i < doc.model().itemCount(); ++i)
            if (auto* item = dynamic_cast<T*>(doc.model().itemAt(i)))
                return item;
        return nullptr;
    }

    ScriptedUi ui;
    MemoryClipboard clipboard;
    CZentrovaDoc doc{ui, clipboard};
    DocumentWizard wizard;
};

TEST_F(NewDocumentWizardTest, AsksWhatToMakeThenTheThreeQuestionsOfThePuzzle)
{
    start({kCrossword, kSmall, kFirstStyle, kNextTo});
    ASSERT_EQ(ui.choiceQuestions.size(), 4u);
    const ChoiceDialog& first = ui.choiceQuestions[0];
    EXPECT_EQ(first.caption(), "Zentrova Wizards");
    EXPECT_EQ(first.question(), "What would you like to do?");
    EXPECT_EQ(first.options(), (std::vector<std::string>{"Start a new &Crossword puzzle",
                                                         "Start a new &Word search puzzle",
                                                         "Start a new &blank document"}));
    EXPECT_EQ(captionsAsked(),
              (std::vector<std::string>{"Zentrova Wizards", "Puzzle Size", "Puzzle Style", "Puzzle Arrangement"}));
    EXPECT_EQ(ui.choiceQuestions[2].options(), (std::vector<std::string>{"&Traditional", "&Modern"}));
    for (const auto& q : ui.choiceQuestions)
        EXPECT_EQ(q.selected(), 0) << q.caption() << " opens with its first option selected";

    ui.choiceQuestions.clear();
    start({kWordSearch, kSmall, kFirstStyle, kNextTo});
    ASSERT_EQ(ui.choiceQuestions.size(), 4u);
    EXPECT_EQ(ui.choiceQuestions[2].caption(), "Puzzle Style");
    EXPECT_EQ(ui.choiceQuestions[2].options(), (std::vector<std::string>{"With &Borders", "&No Borders"}));
}

TEST_F(NewDocumentWizardTest, BlankOrCancelLeavesTheNewDocumentEmptyAndUnmodified)
{
    struct Case {
        const char* name;
        std::vector<std::optional<int>> answers;
        std::size_t questionsAsked;
    };
    const Case cases[] = {
        {"blank document", {kBlank}, 1},
        {"cancel at the first question", {kCancel}, 1},
        {"crossword, cancel at size", {kCrossword, kCancel}, 2},
        {"crossword, cancel at style", {kCrossword, kMedium, kCancel}, 3},
        {"crossword, cancel at arrangement", {kCrossword, kLarge, kSecondStyle, kCancel}, 4},
        {"word search, cancel at size", {kWordSearch, kCancel}, 2},
        {"word search, cancel at style", {kWordSearch, kLarge, kCancel}, 3},
        {"word search, cancel at arrangement", {kWordSearch, kSmall, kSecondStyle, kCancel}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Something to lose: the previous document must not come back.
        doc.model().createPuzzle("textbox", LengthRect::mm(0, 10, 0, 10));
        doc.commit("Add Item");
        ui.choiceQuestions.clear();
        start(c.answers);
        EXPECT_EQ(ui.choiceQuestions.size(), c.questionsAsked);
        EXPECT_EQ(doc.model().itemCount(), 0);
        EXPECT_FALSE(doc.isModified());
        EXPECT_FALSE(doc.history().canUndo());
    }
}

TEST_F(NewDocumentWizardTest, SmallTraditionalCrosswordWithCluesNextToTheGrid)
{
    start({kCrossword, kSmall, kFirstStyle, kNextTo});
    XWord* p = crossword();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(doc.model().itemCount(), 4);
    expectRect(p, 20, 90, 20, 90); // seven squares of the largest size
    EXPECT_EQ(p->model.columns(), 7);
    EXPECT_EQ(p->model.rows(), 7);
    EXPECT_EQ(p->model.words.size(), 8u);

    auto* across = dynamic_cast<XWordClue*>(p->getChild(0));
    auto* down = dynamic_cast<XWordClue*>(p->getChild(1));
    auto* solution = dynamic_cast<XWordAnswer*>(p->getChild(2));
    // Side by side to the right of the grid, each as tall as its text.
    ASSERT_TRUE(across && down);
    expectRect(across, 20, across->getRect().bottom.millimetres, 95, 140);
    expectRect(down, 20, down->getRect().bottom.millimetres, 145, 190);
    EXPECT_GT(across->getRect().heightMm(), 10);
    EXPECT_LT(across->getRect().heightMm(), 70);
    ASSERT_NE(solution, nullptr);
    EXPECT_FALSE(solution->isShown());
    EXPECT_EQ(across->words.size(), 4u);
    EXPECT_EQ(down->words.size(), 4u);
    EXPECT_EQ(across->heading, "Across");

    // Traditional keeps every frame, block and line.
    EXPECT_TRUE(p->borderShown && p->gridShown && p->fillShown && p->clueBorderShown);
    EXPECT_TRUE(solution->borderShown && solution->gridShown && solution->fillShown);

    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.history().canUndo()) << "undo cannot take the wizard's group away";
}

TEST_F(NewDocumentWizardTest, MediumCrosswordNumbersItsListsAndKeepsThemUnderTheGrid)
{
    start({kCrossword, kMedium, kFirstStyle, kUnder});
    XWord* p = crossword();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->model.words.size(), 12u);
    auto* across = dynamic_cast<XWordClue*>(p->getChild(0));
    auto* down = dynamic_cast<XWordClue*>(p->getChild(1));
    ASSERT_TRUE(across && down);
    EXPECT_EQ(numbersOf(across->words), (std::vector<int>{1, 4, 6, 8, 9, 11}));
    EXPECT_EQ(numbersOf(down->words), (std::vector<int>{1, 2, 3, 5, 7, 10}));
    EXPECT_EQ(across->listText().substr(0, 17), "Across\n\r1.  (8)\n\r");
    expectRect(p, 20, 110, 20, 110);
    expectRect(across, 115, across->getRect().bottom.millimetres, 20, 102.5f);
    expectRect(down, 115, down->getRect().bottom.millimetres, 107.5f, 190);
}

TEST_F(NewDocumentWizardTest, LongCluesKeepTheGroupOnThePageWithEveryLineInsideItsBox)
{
    test::RecordingContext measure;
    doc.setTextMeasure(&measure);
    for (int arrangement : {kNextTo, kUnder}) {
        SCOPED_TRACE(arrangement == kNextTo ? "next to" : "under");
        start({kCrossword, kLarge, kFirstStyle, arrangement});
        XWord* p = crossword();
        ASSERT_NE(p, nullptr);
        for (CrosswordWord& w : p->model.words)
            w.clue = "A long clue of many words that wraps over several lines of its list, as some clues do, "
                     "and then runs on a little further still";
        fitWizardCrossword(*p, arrangement == kUnder, measure);

        auto* across = dynamic_cast<XWordClue*>(p->getChild(0));
        auto* down = dynamic_cast<XWordClue*>(p->getChild(1));
        ASSERT_TRUE(across && down);
        test::expectOnPagesWithoutOverlap({p, across, down}, doc.model().pageLayout());
        EXPECT_EQ(doc.model().pageLayout().getPageCount(), 1);
        for (XWordClue* list : {across, down})
            EXPECT_GT(test::expectClueLinesInside(*list).size(), 2 * list->words.size()) << "every clue wraps";
    }
    doc.setTextMeasure(nullptr);
}

TEST_F(NewDocumentWizardTest, LargeCrosswordSharesNumberNineBetweenAnAcrossAndADownWord)
{
    start({kCrossword, kLarge, kFirstStyle, kNextTo});
    XWord* p = crossword();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->model.words.size(), 14u);
    std::vector<CrosswordWord> nines;
    for (const auto& w : p->model.words)
        if (w.number == 9)
            nines.push_back(w);
    ASSERT_EQ(nines.size(), 2u);
    EXPECT_FALSE(nines[0].down);
    EXPECT_TRUE(nines[1].down);
    for (const auto& w : nines)
        EXPECT_TRUE(w.x == 4 && w.y == 6);
}

// The grids row by row from the top: '.' a letter square, '#' a block.
TEST_F(NewDocumentWizardTest, MediumAndLargeGridsMatchTheirPictures)
{
    struct Case {
        int size;
        std::vector<std::string> rows;
        std::vector<int> numbers; // in the order the words were appended
    };
    const Case cases[] = {
        {kMedium,
         {"........#", ".####.#.#", "...#.....", "#.#.#.#.#", "#.#.#.#.#", "#.#.#.#.#", ".....#...", "#.#.####.",
          "#........"},
         {1, 4, 6, 8, 9, 11, 1, 2, 3, 5, 7, 10}},
        {kLarge,
         {".##.##.##.#", "........#.#", ".##.##.##.#", ".##.##.....", ".......###.", ".#########.", ".###.......",
          ".....##.##.", "#.##.##.##.", "#.#........", "#.##.##.##."},
         {5, 6, 8, 9, 11, 13, 1, 2, 3, 4, 7, 9, 10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size == kMedium ? "medium" : "large");
        start({kCrossword, c.size, kFirstStyle, kUnder});
        XWord* p = crossword();
        ASSERT_NE(p, nullptr);
        const CrosswordModel& m = p->model;
        ASSERT_EQ(m.columns(), int(c.rows.size()));
        ASSERT_EQ(m.rows(), int(c.rows.size()));
        std::vector<std::string> rows;
        for (int y = 0; y < m.rows(); ++y) {
            std::string row;
            for (int x = 0; x < m.columns(); ++x) {
                EXPECT_TRUE(m.inPuzzle[x][y]) << "every square is in the shape";
                EXPECT_FALSE(m.clash[x][y]);
                row += m.inWord[x][y] ? '.' : '#';
            }
            rows.push_back(row);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(numbersOf(m.words), c.numbers);
        for (const auto& w : m.words)
            EXPECT_TRUE(w.clue.empty() && w.answer.empty());
    }
}

// The daily and weekend sizes: symmetric under a half turn, every square in
// an across and a down word of three letters or more, one piece.
TEST_F(NewDocumentWizardTest, DailyAndWeekendGridsAreSymmetricWithEverySquareChecked)
{
    struct Case {
        int size;
        int cells;
        std::size_t words;
    };
    for (const Case& c : {Case{kDaily, 15, 76}, Case{kWeekend, 21, 142}}) {
        SCOPED_TRACE(c.cells);
        start({kCrossword, c.size, kFirstStyle, kUnder});
        EXPECT_EQ(ui.choiceQuestions[1].options().size(), 5u);
        XWord* p = crossword();
        ASSERT_NE(p, nullptr);
        const CrosswordModel& m = p->model;
        ASSERT_EQ(m.columns(), c.cells);
        ASSERT_EQ(m.rows(), c.cells);
        EXPECT_EQ(m.words.size(), c.words);
        CrosswordCells<int> crossings{};
        for (const CrosswordWord& w : m.words) {
            EXPECT_GE(w.length, 3) << w.number << (w.down ? " Down" : " Across");
            for (int k = 0; k < w.length; ++k)
                ++crossings[w.down ? w.x : w.x + k][w.down ? w.y + k : w.y];
        }
        int squares = 0;
        for (int x = 0; x < c.cells; ++x)
            for (int y = 0; y < c.cells; ++y) {
                EXPECT_EQ(m.inWord[x][y], m.inWord[c.cells - 1 - x][c.cells - 1 - y]) << x << "," << y;
                EXPECT_EQ(crossings[x][y], m.inWord[x][y] ? 2 : 0) << x << "," << y;
                squares += m.inWord[x][y];
            }
        // One piece: every square reached from the first.
        std::vector<std::pair<int, int>> todo;
        CrosswordCells<bool> reached{};
        for (int x = 0; x < c.cells && todo.empty(); ++x)
            if (m.inWord[x][0])
                todo.push_back({x, 0});
        int found = 0;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            if (!m.insideGrid(x, y) || !m.inWord[x][y] || reached[x][y])
                continue;
            reached[x][y] = true;
            ++found;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        EXPECT_EQ(found, squares);
    }
}

TEST_F(NewDocumentWizardTest, ModernCrosswordDrawsWithoutFramesBlocksOrLinesInPuzzleAndSolution)
{
    start({kCrossword, kMedium, kSecondStyle, kUnder});
    XWord* p = crossword();
    ASSERT_NE(p, nullptr);
    auto* solution = dynamic_cast<XWordAnswer*>(p->getChild(2));
    ASSERT_NE(solution, nullptr);
    EXPECT_FALSE(p->borderShown);
    EXPECT_FALSE(p->clueBorderShown);
    EXPECT_FALSE(p->gridShown);
    EXPECT_FALSE(p->fillShown);
    EXPECT_TRUE(p->foreShown) << "the letter squares stay white";
    EXPECT_FALSE(solution->borderShown);
    EXPECT_FALSE(solution->gridShown);
    EXPECT_FALSE(solution->fillShown);
}

TEST_F(NewDocumentWizardTest, SmallWordSearchWithBordersAndTheListNextToTheGrid)
{
    start({kWordSearch, kSmall, kFirstStyle, kNextTo});
    WordSearch* p = wordSearch();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(doc.model().itemCount(), 3);
    expectRect(p, 20, 100, 20, 100);
    EXPECT_EQ(p->charWidth(), 7);
    EXPECT_EQ(p->charHeight(), 7);
    EXPECT_TRUE(p->words.empty());
    auto* list = dynamic_cast<WordSearchClue*>(p->getChild(0));
    auto* solution = dynamic_cast<WordSearchAnswer*>(p->getChild(1));
    expectRect(list, 20, 100, 100, 150);
    ASSERT_NE(solution, nullptr);
    EXPECT_FALSE(solution->isShown());
    EXPECT_TRUE(p->style.borderShown && list->borderShown && solution->style.borderShown);
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.history().canUndo());
}

TEST_F(NewDocumentWizardTest, LargeWordSearchHasRandomLettersInEverySquare)
{
    // The default grid is 10 x 10: its last column and row are new to the Large size.
    start({kWordSearch, kLarge, kFirstStyle, kUnder});
    WordSearch* p = wordSearch();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->charWidth(), 11);
    EXPECT_EQ(p->charHeight(), 11);
    expectRect(p->getChild(0), 100, 140, 20, 100);
    std::string lastColumnAndRow;
    for (int x = 0; x < 11; ++x)
        for (int y = 0; y < 11; ++y) {
            EXPECT_TRUE(p->letters[x][y] >= U'A' && p->letters[x][y] <= U'Z') << x << "," << y;
            if (x == 10 || y == 10)
                lastColumnAndRow += char(p->letters[x][y]);
        }
    EXPECT_NE(lastColumnAndRow, std::string(21, 'A'));
}

TEST_F(NewDocumentWizardTest, WordSearchWithoutBordersOnAllThreeItems)
{
    start({kWordSearch, kMedium, kSecondStyle, kUnder});
    WordSearch* p = wordSearch();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->charWidth(), 9);
    auto* list = dynamic_cast<WordSearchClue*>(p->getChild(0));
    auto* solution = dynamic_cast<WordSearchAnswer*>(p->getChild(1));
    ASSERT_TRUE(list && solution);
    EXPECT_FALSE(p->style.borderShown);
    EXPECT_FALSE(list->borderShown);
    EXPECT_FALSE(solution->style.borderShown);
    EXPECT_FALSE(p->style.gridShown) << "cell lines stay hidden as by default";
}

TEST_F(NewDocumentWizardTest, AskedNothingWhenTheWizardIsNotWanted)
{
    Preferences::instance().setShowWizard(false);
    start({kCrossword, kSmall, kFirstStyle, kNextTo});
    EXPECT_TRUE(ui.choiceQuestions.empty());
    EXPECT_EQ(doc.model().itemCount(), 0);

    Preferences::instance().setShowWizard(true);
    doc.setEmbedded(true);
    ASSERT_TRUE(doc.onNewDocument());
    EXPECT_TRUE(ui.choiceQuestions.empty()) << "an embedded object starts without the wizard";
}

} // namespace
