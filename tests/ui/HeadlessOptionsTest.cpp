#include <gtest/gtest.h>

#include "app/HeadlessOptions.h"

using namespace zentrova;

TEST(HeadlessOptions, SwitchesStandAnywhereAndDoubleDashEndsThem)
{
    const HeadlessLine a = parseHeadlessLine({"--dpi", "300", "--export", "out.png", "in.zvd", "--puzzle", "2"});
    EXPECT_EQ(a.command, "--export");
    EXPECT_EQ(a.operands, (std::vector<std::string>{"out.png", "in.zvd"}));
    EXPECT_EQ(intSwitch(a, "--dpi", 96, 24, 1200), 300);
    EXPECT_EQ(intSwitch(a, "--puzzle", 1, 1, 32767), 2);
    EXPECT_TRUE(a.error.empty());

    const HeadlessLine b = parseHeadlessLine({"--convert", "--", "-odd.zvd", "--dpi"});
    EXPECT_EQ(b.operands, (std::vector<std::string>{"-odd.zvd", "--dpi"}));
    EXPECT_EQ(intSwitch(b, "--dpi", 96, 24, 1200), 96);

    EXPECT_EQ(parseHeadlessLine({"--export", "a.png", "b.zvd", "--dpi"}).error, "--dpi needs a value");
    EXPECT_EQ(parseHeadlessLine({"--export", "--colour", "a.png", "b.zvd"}).error, "unknown option --colour");
    EXPECT_EQ(intSwitch(parseHeadlessLine({"--export", "--dpi", "3x"}), "--dpi", 96, 24, 1200), std::nullopt);
    EXPECT_EQ(intSwitch(parseHeadlessLine({"--export", "--dpi", "5000"}), "--dpi", 96, 24, 1200), std::nullopt);

    // Lines for the window are left alone.
    EXPECT_TRUE(parseHeadlessLine({"--print", "doc.zvd"}).command.empty());
    EXPECT_TRUE(parseHeadlessLine({"--", "--export"}).command.empty());
}
