#include "game/balance/BalanceReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/balance/BalancePlot.h"

namespace {

// A run as its log has it: other lines in between, coins and seconds so far.
const char* kLog = R"([info] Autoplay: playing 5 fights
[info] Autoplay: fight 1 won, level 0, 0 coins, 20 s played
[info] Emberwing freaking DIES
[info] Autoplay: fight 2 lost, level 1, 50 coins, 45 s played
[info] Autoplay: fight 3 won, level 1, 50 coins, 70 s played
[info] Autoplay: unlocked Frostfang
[info] Autoplay: fight 4 won, level 2, 110 coins, 100 s played
[info] Autoplay: fight 5 lost, level 3, 190 coins, 160 s played
[info] Autoplay: 5 fights, 3 won, 2 lost, 190 coins earned, 1 upgrades, 1 unlocks, level 3 reached, 160.0 s simulated in 1.00 s (160x real time)
)";

// Upgrades, skill and seed are not in the log text, so the caller states them and they are passed
// along with the stream.
BalanceRun ReadRun(const std::string& log, bool upgrades = false, double skill = 0.5, int seed = 1) {
    std::istringstream in(log);
    return BalanceRun::FromLog(in, upgrades, skill, seed);
}

TEST(BalanceReportTest, ReadsTheFightLinesAndTheSummaryOfALog) {
    const BalanceRun run = ReadRun(kLog);
    ASSERT_EQ(run.fights.size(), 5u);
    EXPECT_TRUE(run.complete);
    EXPECT_EQ(run.finalCoins, 190);
    EXPECT_FALSE(run.fights[1].won);
    // Index 3 is fight 4, as the list starts at 0 and the log counts from 1.
    EXPECT_EQ(run.fights[3].level, 2);
    EXPECT_EQ(run.fights[3].coinsSoFar, 110);
    EXPECT_DOUBLE_EQ(run.fights[4].secondsSoFar, 160);

    // The opening line says "playing 5 fights", so the search passes over it and finds the
    // summary. All five fight lines stay in the cut text.
    const std::string cut = std::string(kLog).substr(0, std::string(kLog).find("[info] Autoplay: 5 fights"));
    EXPECT_FALSE(ReadRun(cut).complete) << "a run cut short has no summary";
}

// Coins past what a 32-bit count holds (a long run's later levels pay
// millions a fight) read whole.
TEST(BalanceReportTest, ReadsCoinCountsPastTheLimitOfAnInt) {
    const BalanceRun run = ReadRun(
        "[info] Autoplay: fight 1 won, level 4600, 46792168705 coins, 158000 s played\n"
        "[info] Autoplay: 1 fights, 1 won, 0 lost, 46796168705 coins earned, 0 upgrades, 0 unlocks, level 4601 "
        "reached, 158000.0 s simulated in 70.00 s (2257x real time)\n");
    ASSERT_EQ(run.fights.size(), 1u);
    EXPECT_EQ(run.fights[0].coinsSoFar, 46792168705LL);
    EXPECT_EQ(run.finalCoins, 46796168705LL);
}

TEST(BalanceReportTest, LevelsGetTheirWinRateTheCoinsTheirWinsPaidAndWhenTheyWereFirstFought) {
    BalanceReport report;
    report.Add(ReadRun(kLog));
    const auto groups = report.Groups();
    ASSERT_EQ(groups.size(), 1u);
    const auto& levels = groups[0].levels;
    ASSERT_EQ(levels.size(), 4u);
    // Level 1: lost once, won once; the win paid what came in before fight 4.
    EXPECT_EQ(levels[1].fights, 2);
    EXPECT_EQ(levels[1].won, 1);
    EXPECT_DOUBLE_EQ(levels[1].WinRate(), 0.5);
    // Fight 3 shows 50 coins and fight 4 shows 110, so the win at level 1 paid 60.
    EXPECT_DOUBLE_EQ(levels[1].coinsPerWin, 60);
    EXPECT_DOUBLE_EQ(levels[0].coinsPerWin, 50);
    // The last win is paid up to the summary's coins.
    EXPECT_DOUBLE_EQ(levels[2].coinsPerWin, 80);
    // Fight 5 is the only one at level 3 and it was lost.
    EXPECT_EQ(levels[3].won, 0);
    // Reached when the fight before its first one ended.
    ASSERT_TRUE(levels[0].minutesToReach && levels[1].minutesToReach && levels[3].minutesToReach);
    // No fight comes before the first, so level 0 counts as reached at 0 minutes.
    EXPECT_DOUBLE_EQ(*levels[0].minutesToReach, 0);
    EXPECT_DOUBLE_EQ(*levels[1].minutesToReach, 20.0 / 60);
    EXPECT_DOUBLE_EQ(*levels[3].minutesToReach, 100.0 / 60);
}

TEST(BalanceReportTest, RunsAreGroupedByUpgradesAndSkillAndTheMinutesAreTheMedianOfTheRunsThatGotThere) {
    BalanceReport report;
    report.Add(ReadRun(kLog, false, 0.5, 1));
    // This run and the next have no summary line and still count towards the group's three runs.
    report.Add(ReadRun("[info] Autoplay: fight 1 won, level 0, 0 coins, 30 s played\n"
                   "[info] Autoplay: fight 2 won, level 1, 50 coins, 60 s played\n",
                   false, 0.5, 2));
    report.Add(ReadRun("[info] Autoplay: fight 1 won, level 0, 0 coins, 60 s played\n"
                   "[info] Autoplay: fight 2 won, level 1, 50 coins, 90 s played\n",
                   false, 0.5, 3));
    // Same log, skill and seed as the first run: the upgrades flag alone puts it in a second
    // group.
    report.Add(ReadRun(kLog, true, 0.5, 1));
    const auto groups = report.Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_FALSE(groups[0].upgrades);
    EXPECT_EQ(groups[0].runs, 3);
    EXPECT_EQ(groups[1].runs, 1);
    // Level 1 first fought at 20, 30 and 60 s; level 3 only by the first run.
    EXPECT_DOUBLE_EQ(*groups[0].levels[1].minutesToReach, 0.5);
    EXPECT_EQ(groups[0].levels[1].runsReached, 3);
    EXPECT_EQ(groups[0].levels[3].runsReached, 1);

    std::ostringstream csv, md;
    report.WriteCsv(csv);
    report.WriteMarkdown(md);
    // The row for level 1 without upgrades at skill 0.50. The first run fought there twice and won
    // once, the other two won their single fight: 4 fights, 3 won, rate 0.750.
    EXPECT_NE(csv.str().find("0,0.50,1,4,3,0.750,"), std::string::npos) << csv.str();
    EXPECT_NE(md.str().find("## skill 0.50, no upgrades (3 runs)"), std::string::npos) << md.str();
}

TEST(BalanceReportTest, ThePlotDrawsEachGroupsLineInItsOwnColour) {
    BalanceReport report;
    report.Add(ReadRun(kLog, false, 0, 1));
    // A shorter run, so that its line, drawn last, leaves the other's in sight.
    report.Add(ReadRun("[info] Autoplay: fight 1 won, level 0, 0 coins, 20 s played\n"
                   "[info] Autoplay: fight 2 won, level 1, 40 coins, 40 s played\n",
                   true, 1, 1));
    const engine::Image image = BalancePlot::Draw(report.Groups());
    ASSERT_EQ(image.width, BalancePlot::Width);
    // Counts exact colour matches only, so a pixel blended with its surroundings is left out.
    auto count = [&](engine::Color c) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.At(x, y) == c) ++n;
        return n;
    };
    // A pixel close to the corner, away from the charts, stands for the background.
    const engine::Color background = image.At(2, 2);
    EXPECT_GT(image.height * image.width - count(background), 10000) << "charts and labels are drawn";
    // The two groups' colours differ and both appear in strokes (more than a
    // legend swatch's 280 pixels).
    const engine::Color noUpgrades = image.At(90 + 10, image.height - 40 - 26 + 32 + 6);
    const engine::Color upgrades = image.At(90 + 540 + 10, image.height - 40 - 26 + 32 + 6);
    // Also fails if both samples miss their swatch and land on the background.
    EXPECT_FALSE(noUpgrades == upgrades);
    EXPECT_GT(count(noUpgrades), 1000);
    EXPECT_GT(count(upgrades), 1000);
}

}  // namespace
