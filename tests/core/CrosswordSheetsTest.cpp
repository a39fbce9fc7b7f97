#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crossword/CrosswordSheets.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"
#include "settings/Preferences.h"
#include "support/GroupLayoutChecks.h"
#include "support/RecordingContext.h"

using namespace zentrova;
using zentrova::test::RecordingContext;

namespace {

// A hundred answers of four to seven letters from a few common letters, so
// that they cross, each with a clue long enough to wrap: more clues than
// go beside one grid on its page.
std::string hundredAnswers()
{
    const std::string letters = "AEIORSTLNE";
    std::set<std::string> answers;
    std::string list;
    std::uint32_t state = 12345;
    for (int k = 0; int(answers.size()) < 100; ++k) {
        std::string answer;
        for (int i = 0; i < 4 + k % 4; ++i) {
            state = state * 1103515245u + 12345u;
            answer += letters[(state >> 16) % letters.size()];
        }
        if (answers.insert(answer).second)
            list += answer + ": The clue of answer number " + std::to_string(answers.size()) +
                    ", which runs on long enough to need a second line\n";
    }
    return list;
}

// Every shown part of the sheets: grids, clue lists and solutions.
std::vector<const PageItem*> shownItems(const DocumentModel& model)
{
    std::vector<const PageItem*> items;
    for (int i = 0; i < model.itemCount(); ++i)
        if (model.itemAt(i)->isShown())
            items.push_back(model.itemAt(i));
    return items;
}

class CrosswordSheetsTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::installStore(std::make_unique<MemoryProfileStore>()); }
    void TearDown() override { Preferences::installStore(nullptr); }
};

} // namespace

// A clue list the fit moves to the next page takes that page with it: the
// next crossword, and the solutions after the last, start below it.
TEST_F(CrosswordSheetsTest, EveryPageHoldsWhatWasPlacedOnItAndNothingOverIt)
{
    AnswerListError error;
    const auto entries = parseAnswerList(hundredAnswers(), error);
    ASSERT_TRUE(entries) << error.message;
    for (const int count : {1, 2, 5}) {
        SCOPED_TRACE(count);
        DocumentModel model;
        RecordingContext measure;
        CrosswordSheetOptions options;
        options.count = count;
        options.seed = 3;
        buildCrosswordSheets(model, *entries, options, measure);

        int listPages = 0, lastListPage = -1;
        std::vector<XWord*> crosswords;
        for (int i = 0; i < model.itemCount(); ++i)
            if (auto* x = dynamic_cast<XWord*>(model.itemAt(i))) {
                crosswords.push_back(x);
                for (int slot : {0, 1}) {
                    const int page = int(x->getChild(slot)->getRect().top.millimetres / 297.0f);
                    listPages += page > int(x->getRect().top.millimetres / 297.0f);
                    lastListPage = std::max(lastListPage, page);
                }
            }
        ASSERT_EQ(int(crosswords.size()), count);
        EXPECT_GT(listPages, 0) << "the lists are long enough to be moved on";
        test::expectOnPagesWithoutOverlap(shownItems(model), model.pageLayout());
        // The solutions fill the pages after the last clue list, four a page.
        const int firstSolutionPage = lastListPage + 1;
        EXPECT_EQ(model.pageLayout().getPageCount(), firstSolutionPage + (count + 3) / 4);
        for (const XWord* x : crosswords)
            EXPECT_GE(x->getChild(2)->getRect().top.millimetres, float(firstSolutionPage) * 297.0f);
    }
}

// Solutions shown after a document's own pages, as a filled document's PDF
// shows them: four to a page, on pages added for them, whatever the paper.
TEST_F(CrosswordSheetsTest, SolutionsGoFourToAPageOnPagesAddedAfterTheDocument)
{
    DocumentModel model;
    model.pageLayout().setLayout("Letter", LengthPoint(215.9f, 279.4f, Millimetres), 2);
    std::vector<XWord*> crosswords;
    for (int k = 0; k < 5; ++k) {
        auto* x = dynamic_cast<XWord*>(model.createPuzzle("xword", LengthRect::mm(10, 70, 10, 70)));
        ASSERT_TRUE(x);
        crosswords.push_back(x);
    }
    showCrosswordSolutions(model, crosswords, 2);
    EXPECT_EQ(model.pageLayout().getPageCount(), 4);
    std::vector<const PageItem*> solutions;
    for (std::size_t k = 0; k < crosswords.size(); ++k) {
        const PageItem* solution = crosswords[k]->getChild(2);
        EXPECT_TRUE(solution->isShown());
        EXPECT_EQ(int(solution->getRect().top.millimetres / 279.4f), 2 + int(k) / 4);
        solutions.push_back(solution);
    }
    test::expectOnPagesWithoutOverlap(solutions, model.pageLayout());
}

// Clue lists too long for any page make sheets past the pages a document
// holds: the laying out stops there and the page count says so, for the
// command to refuse them before anything is written.
TEST_F(CrosswordSheetsTest, SheetsPastThePageLimitStopAndSaySo)
{
    std::string list;
    for (const char* answer : {"STONE", "TONES", "NOTES", "ONSET", "SETON", "TENOR"}) {
        list += std::string(answer) + ":";
        for (int word = 0; word < 1500; ++word)
            list += " clue";
        list += "\n";
    }
    AnswerListError error;
    const auto entries = parseAnswerList(list, error);
    ASSERT_TRUE(entries) << error.message;
    DocumentModel model;
    RecordingContext measure;
    CrosswordSheetOptions options;
    options.count = 800;
    int laidOut = 0;
    buildCrosswordSheets(model, *entries, options, measure, [&laidOut](int done, int) { laidOut = done; });
    EXPECT_GT(model.pageLayout().getPageCount(), kMaxPageCount);
    EXPECT_LT(laidOut, 800) << model.pageLayout().getPageCount();
}
