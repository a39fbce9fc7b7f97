#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossword/ClueListPage.h"
#include "crossword/CrosswordGroupFit.h"
#include "crossword/NewCrosswordGroup.h"
#include "crossword/XWord.h"
#include "crossword/XWordClue.h"
#include "model/DocumentModel.h"
#include "settings/Preferences.h"
#include "support/GroupLayoutChecks.h"
#include "support/RecordingContext.h"
#include "support/ScriptedUi.h"

using namespace zentrova;
using zentrova::test::DialogSession;
using zentrova::test::ScriptedUi;

namespace {
const std::string kLongClue = "A clue of several words that wraps in a list of half the page";

// A 15 x 15 crossword placed as a new group is, for its eight clues.
class ClueListRefit : public ::testing::Test {
protected:
    void SetUp() override
    {
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
        model.setUi(&ui);
        model.setTextMeasure(&measure);
        CrosswordModel pattern;
        pattern.resize(15, 15);
        crossword = addCrosswordGroup(model, pattern, LengthPoint(20, 20, Millimetres), measure);
        ASSERT_TRUE(crossword);
    }
    void TearDown() override
    {
        model.setUi(nullptr);
        model.setTextMeasure(nullptr);
        Preferences::installStore(std::make_unique<MemoryProfileStore>());
    }

    XWordClue& list(int slot) { return static_cast<XWordClue&>(*crossword->getChild(slot)); }
    // Each list holds its lines, and the group lies on its pages, nothing over anything.
    void expectListsHoldTheirText()
    {
        test::expectClueLinesInside(list(0));
        test::expectClueLinesInside(list(1));
        test::expectOnPagesWithoutOverlap({crossword, &list(0), &list(1)}, model.pageLayout());
    }

    ScriptedUi ui;
    test::RecordingContext measure;
    DocumentModel model;
    XWord* crossword = nullptr;
};
} // namespace

TEST_F(ClueListRefit, DesignEditAndListResizeTheListsToTheirTextAndRefitTheGroupWhenItNoLongerFits)
{
    expectListsHoldTheirText();
    const float eightClues = list(0).getRect().heightMm();

    // Design: 75 across words more, two squares each, with long clues.
    ui.onNextDesign([](CrosswordDesignDialog& d) {
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; x += 3)
                d.grid.model.words.push_back({kLongClue, "", x, y, 2, false, 0});
        d.grid.model.recompute();
        return d.pressOk();
    });
    ASSERT_TRUE(crossword->design());
    ASSERT_EQ(list(0).words.size(), 79u);
    EXPECT_GT(list(0).getRect().heightMm(), 4 * eightClues);
    expectListsHoldTheirText();

    // Edit: a down clue grows to many lines.
    ui.onNextEditClue([this](EditClueDialog& d) {
        d.clueText = kLongClue + " " + kLongClue + " " + kLongClue;
        return d.pressOk(ui);
    });
    ui.onNextDialog([](DialogSession& user) {
        auto& page = user.show<ClueListPage>("Clues");
        page.selectedLine = int(page.lines.size()) - 1;
        EXPECT_TRUE(page.editSelected());
        user.pressOk();
    });
    const float downBefore = list(1).getRect().heightMm();
    ASSERT_TRUE(crossword->edit());
    EXPECT_GT(list(1).getRect().heightMm(), downBefore);
    expectListsHoldTheirText();

    // Design again, one word left: the lists shrink where they are, the grid stays.
    const LengthRect grid = crossword->getRect();
    const LengthRect across = list(0).getRect();
    ui.onNextDesign([](CrosswordDesignDialog& d) {
        d.pressClear();
        d.grid.model.words.push_back({"Short", "", 0, 0, 3, false, 0});
        d.grid.model.recompute();
        return true;
    });
    ASSERT_TRUE(crossword->design());
    const LengthRect after = crossword->getRect();
    EXPECT_EQ(std::vector<float>({after.top.millimetres, after.bottom.millimetres, after.left.millimetres,
                                  after.right.millimetres}),
              std::vector<float>({grid.top.millimetres, grid.bottom.millimetres, grid.left.millimetres,
                                  grid.right.millimetres}));
    EXPECT_EQ(list(0).getRect().top.millimetres, across.top.millimetres);
    EXPECT_FLOAT_EQ(list(0).getRect().heightMm(),
                    clueListHeightMm(measure, list(0).listText(), *crossword, crossword->clueFont.lfHeight,
                                     across.widthMm()));
    expectListsHoldTheirText();
}
