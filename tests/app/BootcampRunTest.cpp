// End to end: the Bootcamp and the post-battle unlock dialog, played by
// scripts on fresh data folders (headless, checking the saved files and the
// log) and seen in a window under a virtual display (checking the pixels).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::ReadFile;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

// The coins of Emberwing's first `levels` upgrades, from its authored table.
int EmberwingUpgradeCosts(int levels) {
    const auto table = nlohmann::json::parse(ReadFile(ZAN_SOURCE_DIR "/content/tables/EmberwingPlayer.json"));
    int sum = 0;
    for (int l = 0; l < levels; ++l) sum += table["_levelDetails"][l]["UpgradeCost"].get<int>();
    return sum;
}

// From the intro screen with the 200 coins of a fresh start: the Bootcamp, a
// coin upgrade of Emberwing and a second through a rewarded ad (the 100 coins
// left are over half the next cost: the ad tops them up); Escape closes the
// roster.
const char* kTrainEmberwing =
    "wait-for ShopButton 10\n"
    "wait 0.8\n"
    "tap ShopButton\n"
    "wait-for Card_Emberwing 5\n"
    "wait 0.6\n"
    "tap Card_Emberwing\n"
    "wait 0.5\n"
    "tap UpgradeCoinButton\n"
    "wait 0.6\n"
    "tap UpgradeAdButton\n"
    "wait-for AdCloseButton 3\n"
    "wait 7\n"
    "key Escape\n"
    "wait 0.5\n";

// From the intro or a win screen's next fight: a summon of Emberwing ("AF")
// and attacks with the keyboard's shortcut until the enemy is beaten.
std::string SummonAndWin(bool fromIntro) {
    std::string s = fromIntro ? "wait-for PlayButton 10\nwait 0.8\ntap PlayButton\n" : "";
    s += "wait-for SignA 10\nwait 0.5\ntap SignA\nwait 0.3\ntap SignF\nwait-for AttackButton 8\nwait 1.5\n";
    for (int i = 0; i < 30; ++i) s += "key Space\nwait 0.4\n";
    return s;
}
// The next button bounces in 1.5 s after the win screen opens; after it an
// interstitial may play (3 s, outside its cool-down).
const char* kNext = "wait-for NextButton 10\nwait 2.8\ntap NextButton\nwait 3.6\n";

class BootcampRunTest : public ::testing::Test {
protected:
    // The roster is played after the first-run tutorial.
    BootcampRunTest() { app::MarkTutorialPlayed(Data()); }
    std::string Data() const { return dir.Path() + "/data"; }
    std::string Saved(const std::string& key) const { return ReadFile(Data() + "/save3/" + key); }
    nlohmann::json Monsters() const { return nlohmann::json::parse(Saved("unlockedMonsters")); }
    RunResult Headless(const std::string& script, const std::string& name) {
        const std::string path = WriteFile(dir.Path(), name + ".txt", script);
        return RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--script", path},
                          dir.Path() + "/" + name + ".out");
    }
    TempDir dir;
};

TEST_F(BootcampRunTest, CoinAndAdUpgradesRaiseTheSavedLevelAndTheCardThenThePlayerFightsOnWithIt) {
    RunResult r = Headless(std::string(kTrainEmberwing) + SummonAndWin(true) + "wait-for NextButton 10\n", "train");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    for (int shown = 2; shown <= 3; ++shown)
        EXPECT_NE(r.output.find("Bootcamp card Emberwing: lvl " + std::to_string(shown)), std::string::npos)
            << "the card shows lvl " << shown << "\n" << r.output;
    EXPECT_NE(r.output.find("Rewarded video for: UpgradeMonsterWithAd"), std::string::npos) << r.output;
    EXPECT_EQ(Monsters(), nlohmann::json::parse(R"({"Emberwing":2})"));
    // Closed with Escape, the intro led into a fight with the trained monster.
    EXPECT_NE(r.output.find("Setting monster Emberwing to level 2 (StormMeadow"), std::string::npos) << r.output;
    EXPECT_EQ(200 - EmberwingUpgradeCosts(1), 100) << "the fresh coins and the first cost the script counts on";
    EXPECT_GT(std::stoi(Saved("money")), 0) << "the coin upgrade and the ad's top-up took every coin; the win paid";
}

TEST_F(BootcampRunTest, BeatenCatalogKindsAreOfferedSkippedOnesAgainAndUnlockedOnesJoinTheRoster) {
    // Level 1: Shardbat. Level 2: Pyreling, then Gustling (skipped with
    // Escape). Level 3: Stormwisp, then Frostfang (unlocked through the ad).
    // Level 4: Gustling again (granted).
    const std::string script = std::string(kTrainEmberwing) + SummonAndWin(true) + kNext +  //
                               SummonAndWin(true) + kNext + SummonAndWin(false) +
                               "wait-for DialogSkipButton 10\nwait 0.6\nkey Escape\n" + kNext +
                               SummonAndWin(true) + kNext + SummonAndWin(false) +
                               "wait-for DialogUnlockAdButton 10\nwait 0.6\ntap DialogUnlockAdButton\n"
                               "wait-for AdCloseButton 3\nwait 7\n" +
                               kNext + SummonAndWin(true) +
                               "wait-for DialogUnlockButton 10\nwait 0.6\ntap DialogUnlockButton\n"
                               "wait-for NextButton 10\n";
    RunResult r = Headless(script, "unlock");
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 6000 ? r.output.size() - 6000 : 0);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Rewarded video for: UnlockMonsterAfterBattle"), std::string::npos) << r.output;
    const auto skipped = r.output.find("Unlock dialog: Gustling skipped, still available");
    const auto frostfang = r.output.find("Unlock dialog: Frostfang unlocked");
    const auto gustling = r.output.find("Unlock dialog: Gustling unlocked");
    ASSERT_NE(skipped, std::string::npos) << r.output;
    EXPECT_LT(skipped, frostfang);
    EXPECT_LT(frostfang, gustling);
    EXPECT_EQ(r.output.find("Unlock dialog: Shardbat"), std::string::npos) << "not a kind the player can own";
    EXPECT_EQ(Monsters(), nlohmann::json::parse(R"({"Emberwing":2,"Frostfang":0,"Gustling":0})"))
        << "Shardbat, Pyreling and Stormwisp are not in the catalog; Gustling, skipped once, came back";
}

TEST_F(BootcampRunTest, SeveralKindsQueuedInOneFightAreOfferedFirstInFirstOut) {
    // A player at level index 4, whose first enemy is Cindermaw (a catalog
    // kind), owning Emberwing and Gustling. During the fight the debug option
    // queues every catalog kind the player does not own, in catalog order;
    // the win queues the beaten Cindermaw once more, behind them.
    std::filesystem::create_directories(Data() + "/save3");
    WriteFile(Data() + "/save3", "unlockedMonsters", R"({"Emberwing":8,"Gustling":2})");
    WriteFile(Data() + "/save3", "currentLevel", "3");
    std::string script = std::string(app::kIntroToFight) + "wait 0.5\noption UnlockAllMonsters\nwait 1\n";
    for (int i = 0; i < 30; ++i) script += "key Space\nwait 0.4\n";
    const char* kGrant = "wait-for DialogUnlockButton 10\nwait 0.6\ntap DialogUnlockButton\n";
    const char* kSkip = "wait-for DialogSkipButton 10\nwait 0.6\ntap DialogSkipButton\n";
    // Cindermaw, Steamback, Frostfang, Glacierhorn, then Cindermaw again.
    for (const char* choice : {kSkip, kGrant, kSkip, kSkip, kGrant}) script += choice;
    script += "wait-for NextButton 10\n";
    RunResult r = Headless(script, "queue");
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 6000 ? r.output.size() - 6000 : 0);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;

    std::vector<std::string> offered;
    const std::string mark = "Unlock dialog: ";
    for (auto at = r.output.find(mark); at != std::string::npos; at = r.output.find(mark, at + 1)) {
        const auto from = at + mark.size();
        // The line ends with the dialog object's name in brackets.
        offered.push_back(r.output.substr(from, r.output.find(" (", from) - from));
    }
    EXPECT_EQ(offered, (std::vector<std::string>{"Cindermaw skipped, still available", "Steamback unlocked",
                                                 "Frostfang skipped, still available",
                                                 "Glacierhorn skipped, still available", "Cindermaw unlocked"}))
        << "served in the order queued; the fight's own entry comes last";
    EXPECT_EQ(Monsters(), nlohmann::json::parse(R"({"Emberwing":8,"Gustling":2,"Cindermaw":0,"Steamback":0,
                                                    "Frostfang":-1,"Glacierhorn":-1})"));
}

TEST_F(BootcampRunTest, TheRosterWithACardSelectedShowsTheCardsTheMonsterOnItsStageAndTheStats) {
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    // The selected monster pops in on the stage (1 s).
    const std::string script =
        "wait-for ShopButton 10\nwait 0.8\ntap ShopButton\nwait-for Card_Emberwing 5\nwait 0.6\n"
        "tap Card_Emberwing\nwait 1.5\n";
    const std::string path = WriteFile(dir.Path(), "roster.txt", script);
    const std::string png = dir.Path() + "/roster.png";
    // The system's GL and D-Bus libraries leave allocations behind at exit.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--script", path,
                              "--screenshot", png},
                             dir.Path() + "/roster.out", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    app::Rgba img;
    ASSERT_TRUE(app::ReadPng(png, img)) << "not a readable PNG: " << png;
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // The stage (upper third): the stage camera's backdrop with Emberwing's
    // orange body on it.
    EXPECT_GT(CountNear(img, 30, 110, 510, 430, 0x2a, 0x3f, 0x6e, 6), 40000) << "the stage's backdrop";
    EXPECT_GT(CountNear(img, 30, 110, 510, 430, 0xff, 0x90, 0x3a, 45), 2000) << "Emberwing on the stage";
    // The stat panel with its green coin upgrade button (200 coins buy level 2).
    EXPECT_GT(CountNear(img, 20, 450, 520, 640, 0x1f, 0x2f, 0x55, 6), 20000) << "the stat panel";
    EXPECT_GT(CountNear(img, 280, 550, 520, 640, 0x2e, 0x9e, 0x5b, 8), 8000) << "the coin upgrade button";
    // The cards: Emberwing's picture in the first card, the locked cards dimmed.
    EXPECT_GT(CountNear(img, 20, 655, 180, 745, 0xff, 0x90, 0x3a, 45), 300) << "Emberwing's card picture";
}

TEST_F(BootcampRunTest, TheUnlockDialogShowsTheOfferedMonsterOnItsStage) {
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    // A player at level index 4 (its first enemy is Cindermaw, a catalog kind)
    // with a strong Emberwing, so the windowed fight is short.
    std::filesystem::create_directories(Data() + "/save3");
    WriteFile(Data() + "/save3", "unlockedMonsters", R"({"Emberwing":8})");
    WriteFile(Data() + "/save3", "currentLevel", "3");
    const std::string script = SummonAndWin(true) + "wait-for DialogSkipButton 10\nwait 1.2\n";
    const std::string path = WriteFile(dir.Path(), "dialog.txt", script);
    const std::string png = dir.Path() + "/dialog.png";
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--script", path,
                              "--screenshot", png},
                             dir.Path() + "/dialog.out", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    app::Rgba img;
    ASSERT_TRUE(app::ReadPng(png, img)) << "not a readable PNG: " << png;
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // The dialog's stage (upper half of the panel): its backdrop, and
    // Cindermaw's orange body on it.
    EXPECT_GT(CountNear(img, 60, 200, 480, 490, 0x2a, 0x3f, 0x6e, 6), 40000) << "the dialog's stage";
    EXPECT_GT(CountNear(img, 60, 200, 480, 490, 0xf0, 0x70, 0x30, 50), 1500) << "Cindermaw on the stage";
    EXPECT_GT(CountNear(img, 90, 615, 450, 690, 0x2e, 0x9e, 0x5b, 8), 15000) << "the unlock button";
}

}  // namespace
}  // namespace zan::testing
