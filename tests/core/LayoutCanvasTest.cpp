#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crossword/LayoutCanvas.h"

using namespace zentrova;

namespace {

LetterCodes codes(const std::string& word)
{
    LetterCodes out;
    for (const char c : word)
        out.push_back(LetterCode(c - 'A' + 1));
    return out;
}

} // namespace

// The words that stand in the way of a new word, which the search takes out
// to make room for it: any it would overlap the same way, cross on another
// letter, touch side by side or end to end. Laid out from 0, 0 (ids 0, 1, 2):
//   C A T
//       A
//     I C E
//       T
TEST(LayoutCanvas, BlockersAreTheWordsInTheWay)
{
    struct Case {
        const char* name;
        std::string word;
        int x, y;
        bool down;
        bool room;
        std::vector<int> blockers;
    };
    const std::vector<Case> cases = {
        {"crosses the C of CAT and touches nothing", "ARC", 0, -2, true, true, {}},
        {"crosses CAT, runs beside TACT and over the I of ICE", "ACE", 1, 0, true, true, {1, 2}},
        {"crosses TACT between CAT and ICE", "OAT", 1, 1, false, true, {0, 2}},
        {"crosses the last T of TACT, under the E of ICE", "TAT", 2, 3, false, true, {2}},
        {"runs on from ICE and crosses nothing", "SO", 4, 2, false, false, {}},
        {"overlaps CAT running the same way", "CATS", 0, 0, false, false, {}},
    };
    const int o = LayoutCanvas::centre();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCanvas canvas(50, 27);
        canvas.place(codes("CAT"), 0, o, o, false);
        canvas.place(codes("TACT"), 1, o + 2, o, true);
        canvas.place(codes("ICE"), 2, o + 1, o + 2, false);
        std::vector<int> in;
        ASSERT_EQ(canvas.blockers(codes(c.word), o + c.x, o + c.y, c.down, in), c.room);
        if (!c.room)
            continue;
        std::sort(in.begin(), in.end());
        in.erase(std::unique(in.begin(), in.end()), in.end());
        EXPECT_EQ(in, c.blockers);
    }

    // Past the frame there is no room, whatever stands in the way.
    LayoutCanvas canvas(50, 27);
    canvas.place(codes("CAT"), 0, o, o, false);
    canvas.setFrame(3, 3);
    std::vector<int> in;
    EXPECT_TRUE(canvas.blockers(codes("TOE"), o + 2, o, true, in));
    EXPECT_FALSE(canvas.blockers(codes("TOES"), o + 2, o, true, in));
}
