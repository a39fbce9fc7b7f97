#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crossword/FillCrosswords.h"
#include "crossword/XWord.h"
#include "support/CrosswordGridText.h"

using namespace zentrova;

namespace {

// "###\n...\n###": one word of three squares, answered or not.
CrosswordModel oneWord(const std::string& answer)
{
    CrosswordModel m = crosswordFromGridText("###\n...\n###\n");
    m.words.at(0).answer = answer;
    m.recompute();
    return m;
}

} // namespace

TEST(FillCrosswords, CompleteCrosswordsAreLeftAsTheyAreAndTheOthersFilled)
{
    const WordList list("CAT\n");
    XWord done(nullptr, 1), empty(nullptr, 2), alsoDone(nullptr, 3);
    done.model = oneWord("dog");
    empty.model = oneWord("");
    alsoDone.model = oneWord("emu");
    const CrosswordsFill fill = fillCrosswords({&done, &empty, &alsoDone}, list, {});
    ASSERT_TRUE(fill.filled()) << fill.message;
    EXPECT_EQ(done.model.words[0].answer, "dog");
    EXPECT_EQ(empty.model.words[0].answer, "CAT");
    EXPECT_EQ(alsoDone.model.words[0].answer, "emu");

    // Nothing to fill anywhere is still refused, and says so.
    const CrosswordsFill none = fillCrosswords({&done, &alsoDone}, list, {});
    EXPECT_EQ(none.status, FillStatus::BadInput);
    EXPECT_EQ(none.message, "Nothing to fill: every word of every crossword already has its answer");
    EXPECT_EQ(fillCrosswords({&done}, list, {}).message, "Nothing to fill: every word already has its answer");

    // A crossword that cannot be filled is named by its place among all of them.
    XWord stuck(nullptr, 4);
    stuck.model = oneWord("Q"); // a partial answer no word of the list fits
    const CrosswordsFill failed = fillCrosswords({&done, &stuck}, list, {});
    EXPECT_FALSE(failed.filled());
    EXPECT_EQ(failed.message.rfind("Crossword 2: ", 0), 0u) << failed.message;
}
