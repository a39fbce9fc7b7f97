#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "crossword/CrosswordGroupFit.h"
#include "crossword/CrosswordSheets.h"
#include "crossword/XWordClue.h"
#include "drawing/TextBoxHeight.h"
#include "foundation/ViewTransform.h"
#include "foundation/WholeFile.h"
#include "crossword/XWord.h"
#include "model/DocumentModel.h"
#include "model/TextBox.h"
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
        // The solutions fill the pages after the last clue list.
        const int firstSolutionPage = lastListPage + 1;
        EXPECT_EQ(model.pageLayout().getPageCount(),
                  firstSolutionPage + crosswordSolutionPages(crosswords, model.pageLayout().getPageSize()));
        for (const XWord* x : crosswords) {
            EXPECT_GE(x->getChild(2)->getRect().top.millimetres, float(firstSolutionPage) * 297.0f);
            EXPECT_GE(x->getChild(2)->getRect().widthMm() / float(x->model.columns()), kSolutionMinCellMm);
        }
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

namespace {

// The program's own headless measure, noting the lines the clue lists print
// and the font they print in.
class PrintedLines : public EstimatedTextMeasure {
public:
    FontSpec selectFont(const FontSpec& f) override
    {
        fonts.push_back(f);
        return EstimatedTextMeasure::selectFont(f);
    }
    void textOut(DevicePoint, std::string_view) override { ++lines; }

    int lines = 0;
    std::vector<FontSpec> fonts;
};

std::vector<AnswerEntry> listFile(const char* name)
{
    std::string bytes, reason;
    EXPECT_TRUE(readWholeFile(std::string(ZENTROVA_TEST_DATA) + "/crossword/" + name, bytes, reason)) << reason;
    AnswerListError error;
    auto entries = parseAnswerList(bytes, error);
    EXPECT_TRUE(entries) << error.message;
    return entries.value_or(std::vector<AnswerEntry>{});
}

XWord* onlyCrossword(const DocumentModel& model)
{
    for (int i = 0; i < model.itemCount(); ++i)
        if (auto* x = dynamic_cast<XWord*>(model.itemAt(i)))
            return x;
    return nullptr;
}

} // namespace

// The page of a crossword from a list reads as a designed page: its clues
// mostly one line each at 9 to 11 points, printed in the font they were
// measured in, the grid large, and the key alone on the next page with
// squares large enough to read.
TEST_F(CrosswordSheetsTest, ACrosswordPageReadsOneLineAClueWithItsKeyLargeOnTheNextPage)
{
    struct Case {
        const char* list;
        std::size_t answers;
        float minSquareMm; // the grid's squares at least this large
    };
    for (const Case& c : {Case{"astronomy.txt", 20, 9.0f}, Case{"general-knowledge.txt", 60, 5.0f}}) {
        SCOPED_TRACE(c.list);
        const std::vector<AnswerEntry> entries = listFile(c.list);
        ASSERT_EQ(entries.size(), c.answers);
        DocumentModel model;
        EstimatedTextMeasure measure;
        ASSERT_TRUE(buildCrosswordSheets(model, entries, CrosswordSheetOptions{}, measure).empty());
        XWord* x = onlyCrossword(model);
        ASSERT_TRUE(x);
        EXPECT_EQ(model.pageLayout().getPageCount(), 2);

        const int points = std::abs(x->clueFont.lfHeight);
        EXPECT_GE(points, kReadableCluePoints);
        EXPECT_LE(points, 11);
        FontSpec measured = x->clueFont;
        measured.lfHeight = deviceFontHeight(ViewTransform{}, float(x->clueFont.lfHeight));
        int lines = 0, clues = 0;
        for (const int slot : {0, 1}) {
            auto* list = dynamic_cast<XWordClue*>(x->getChild(slot));
            ASSERT_TRUE(list);
            EXPECT_LT(list->getRect().top.millimetres, 297.0f) << "the lists are on the puzzle's page";
            PrintedLines printed;
            list->draw(printed, ViewTransform{});
            ASSERT_FALSE(printed.fonts.empty());
            EXPECT_EQ(printed.fonts.front(), measured) << "the list prints in the font the fit measured";
            lines += printed.lines - 1; // less the heading
            clues += int(list->words.size());
        }
        EXPECT_EQ(clues, int(c.answers));
        EXPECT_LE(double(lines) / clues, 1.3) << lines << " lines for " << clues << " clues";
        EXPECT_GE(x->getRect().widthMm() / float(x->model.columns()), c.minSquareMm);

        const LengthRect key = x->getChild(2)->getRect();
        EXPECT_TRUE(x->getChild(2)->isShown());
        EXPECT_EQ(int(key.top.millimetres / 297.0f), 1) << "the key has the next page";
        EXPECT_GE(key.widthMm() / float(x->model.columns()), kSolutionMinCellMm);
        test::expectOnPagesWithoutOverlap(shownItems(model), model.pageLayout());
    }
}

// A title goes over the crossword on each crossword's page.
TEST_F(CrosswordSheetsTest, ATitleHeadsEveryCrosswordsPage)
{
    DocumentModel model;
    EstimatedTextMeasure measure;
    CrosswordSheetOptions options;
    options.count = 2;
    options.title = "The Night Sky";
    buildCrosswordSheets(model, listFile("astronomy.txt"), options, measure);
    std::vector<const TextBox*> titles;
    std::vector<const XWord*> crosswords;
    for (int i = 0; i < model.itemCount(); ++i) {
        if (auto* t = dynamic_cast<const TextBox*>(model.itemAt(i)))
            titles.push_back(t);
        if (auto* x = dynamic_cast<const XWord*>(model.itemAt(i)))
            crosswords.push_back(x);
    }
    ASSERT_EQ(titles.size(), 2u);
    ASSERT_EQ(crosswords.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(titles[k]->text, "The Night Sky");
        EXPECT_EQ(int(titles[k]->getRect().top.millimetres / 297.0f), int(crosswords[k]->getRect().top.millimetres / 297.0f));
        EXPECT_LE(titles[k]->getRect().bottom.millimetres, crosswords[k]->getRect().top.millimetres);
    }
    test::expectOnPagesWithoutOverlap(shownItems(model), model.pageLayout());
}
