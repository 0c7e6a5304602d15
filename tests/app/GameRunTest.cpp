// End to end: the built game on a fresh data folder, played by scripts
// (headless, checking the saved files and the log), by the autoplay bot, and
// in a window under a virtual display (checking the screenshot).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::Count;
using app::CountNear;
using app::ReadFile;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

const std::string kContent = ZAN_SOURCE_DIR "/content/";

nlohmann::json ReadJson(const std::string& contentPath) {
    return nlohmann::json::parse(ReadFile(kContent + contentPath + ".json"));
}

// The coins of fight `fight` of the rotation's first level for a new player
// (NPC row 0), from the authored tables: the nearest integer of
// MaxHP x (Damage x AttackSpeed) / 7 in single precision.
int FirstLevelCoins(int fight = 0) {
    std::string level;
    const nlohmann::json scene = ReadJson("scenes/Game");
    for (auto& object : scene["objects"])
        for (auto& c : object.value("components", nlohmann::json::array()))
            if (c["type"] == "ZanLevelManager") level = c["_levelRotation"][0];
    const std::string enemy = ReadJson(level)["Fights"][fight]["EnemyTemplate"];
    nlohmann::json monster;
    const nlohmann::json enemyTemplate = ReadJson(enemy);
    for (auto& c : enemyTemplate["components"])
        if (c["type"] == "ZanMonster") monster = c;
    const nlohmann::json row = ReadJson(monster["_npcLevels"])["_levelDetails"][0];
    const float maxHP = row["MaxHP"], damage = row["NormalAttack"]["Damage"];
    const float speed = row["NormalAttack"].value("AttackSpeed", 1.0f);
    return static_cast<int>(std::nearbyint(maxHP * (damage * speed) / 7.0f));
}

// Then attacking with the keyboard's shortcut until the win screen.

std::string AttackUntilTheWinScreen() {
    std::string s;
    for (int i = 0; i < 50; ++i) s += "key Space\nwait 0.4\n";
    return s + "wait-for NextButton 15\nwait 1\n";
}

class GameRunTest : public ::testing::Test {
protected:
    std::string Data() const { return dir.Path() + "/data"; }
    std::string Saved(const std::string& key) const { return ReadFile(Data() + "/save3/" + key); }
    bool IsSaved(const std::string& key) const { return std::ifstream(Data() + "/save3/" + key).good(); }
    // A saved integer, or what the game reads when its file was never written.
    int SavedInt(const std::string& key, int whenAbsent) const {
        return IsSaved(key) ? std::stoi(Saved(key)) : whenAbsent;
    }

    // These runs play the game after the first-run tutorial (its own runs
    // are in TutorialRunTest): the data folder holds its completion.
    void TutorialPlayed() const { app::MarkTutorialPlayed(Data()); }

    RunResult Headless(const std::string& script, const std::string& name) {
        const std::string path = WriteFile(dir.Path(), name + ".txt", script);
        return RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--script", path},
                          dir.Path() + "/" + name + ".out");
    }

    TempDir dir;
};

TEST_F(GameRunTest, FirstWinPaysTheFightsCoinsAndRecordsLevelZeroThenARelaunchResumesAtTheNextLevel) {
    TutorialPlayed();
    RunResult r = Headless(std::string(app::kIntroToFight) + AttackUntilTheWinScreen(), "win");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Starting level Meadow Trials at index 0, fight 0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Monster found: Emberwing"), std::string::npos);
    // A new player starts with 200 coins; the win screen pays the fight's coins.
    EXPECT_EQ(std::stoi(Saved("money")), 200 + FirstLevelCoins());
    EXPECT_EQ(std::stoi(Saved("currentLevel")), 0);

    RunResult again = Headless("wait-for PlayButton 10\nwait 0.5\n", "relaunch");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("Starting level Ember Road at index 1, fight 0"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("to level 1 ("), std::string::npos) << "the enemy plays NPC row 1:\n" << again.output;
    EXPECT_EQ(std::stoi(Saved("money")), 200 + FirstLevelCoins()) << "nothing paid twice";
}

TEST_F(GameRunTest, AScriptWrittenTheNaturalWayWaitsForEachButtonAndTapsWhatIsThere) {
    // No pauses for screens to settle: wait-for returns once a tap would
    // land, and tap-if lets the attack button go as the HUD slides away
    // when the enemy dies.
    TutorialPlayed();
    std::string script =
        "wait-for PlayButton 10\ntap PlayButton\n"
        "wait-for SignA 5\ntap SignA\nwait-for SignF 5\ntap SignF\n"
        "wait-for AttackButton 8\n";
    for (int i = 0; i < 120; ++i) script += "tap-if AttackButton\nwait 0.25\n";
    script += "wait-for NextButton 15\ntap NextButton\nwait 0.5\n";
    RunResult r = Headless(script, "natural");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Interstitial for: LevelWin"), std::string::npos) << "the tap on next went through";
    EXPECT_EQ(std::stoi(Saved("money")), 200 + FirstLevelCoins());
}

TEST_F(GameRunTest, TheHapticsToggleOnTheIntroScreenPersistsThePlayersChoice) {
    RunResult off = Headless("wait-for HapticsToggle 10\nwait 1\ntap HapticsToggle\nwait 0.3\n", "haptics-off");
    ASSERT_EQ(off.exitCode, 0) << off.output;
    EXPECT_EQ(Saved("haptics_enabled"), "false");
    RunResult on = Headless("wait-for HapticsToggle 10\nwait 1\ntap HapticsToggle\nwait 0.3\n", "haptics-on");
    ASSERT_EQ(on.exitCode, 0) << on.output;
    EXPECT_EQ(Saved("haptics_enabled"), "true") << "the relaunch read the stored switch and toggled it back";
}

TEST_F(GameRunTest, RewardedAdOnTheWinScreenTriplesTheCoinsInAll) {
    TutorialPlayed();
    const std::string script = std::string(app::kIntroToFight) + AttackUntilTheWinScreen() +
                               "wait-for MultiplyButton 10\n"
                               "tap MultiplyButton\n"
                               "wait-for AdCloseButton 3\n"
                               "wait 7\n"
                               "wait-for NextButton 5\n";
    RunResult r = Headless(script, "multiply");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Rewarded video for: WinMultiply"), std::string::npos) << r.output;
    EXPECT_EQ(std::stoi(Saved("money")), 200 + 3 * FirstLevelCoins());
}

TEST_F(GameRunTest, ALossOffersBothRetriesAndRecordsNothing) {
    TutorialPlayed();
    // No attacks: the enemy wins. The fail screen's buttons grow in after
    // 1.5 s, so the taps wait for them. The plain retry goes through an interstitial
    // back to the intro screen at fight 0; the retry after a rewarded ad
    // replays the lost fight at once, without the intro screen (the signs
    // come up with no tap on play).
    const std::string script = std::string(app::kIntroToFight) +
                               "wait-for RetryButton 60\n"
                               "wait 2.8\n"
                               "tap RetryButton\n"
                               "wait-for AdCloseButton 5\n"
                               "wait 4\n"
                               "wait-for PlayButton 15\n" +
                               app::kIntroToFight +
                               "wait-for RetryAdButton 60\n"
                               "wait 2.8\n"
                               "tap RetryAdButton\n"
                               "wait-for SignA 15\n"
                               "wait 0.5\n";
    RunResult r = Headless(script, "loss");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Interstitial for: LevelFail"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Rewarded video for: RetryFailedFight"), std::string::npos) << r.output;
    EXPECT_EQ(Count(r.output, "Starting level Meadow Trials at index 0, fight 0"), 3)
        << "launch, plain retry, replayed fight:\n" << r.output;
    EXPECT_EQ(Count(r.output, "Monster found: Emberwing"), 2);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_EQ(SavedInt("currentLevel", -1), -1) << "a loss records no level";
    EXPECT_EQ(SavedInt("money", 200), 200);
}

TEST_F(GameRunTest, EscapePausesTheFightSoAnIdlePlayerSurvivesALongPauseAndFightsOn) {
    TutorialPlayed();
    // Left alone for 30 s, the enemy would have won well before; paused, the
    // fight is exactly where it was when the player comes back.
    RunResult r = Headless(std::string(app::kIntroToFight) +
                               "wait 0.6\nkey Escape\nwait-for PauseResumeButton 2\nwait 30\n"
                               "tap PauseResumeButton\nwait 0.3\ntap AttackButton\nwait 0.3\n",
                           "pause");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Count(r.output, "Game paused"), 1) << r.output;
    EXPECT_EQ(Count(r.output, "Game resumed"), 1);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

// The coins the first `levels` upgrades of a catalog kind cost, from its
// authored player table.
int UpgradeCosts(const std::string& kind, int levels) {
    std::string tablePath;
    const nlohmann::json monster = ReadJson("templates/monsters/" + kind);
    for (auto& c : monster["components"])
        if (c["type"] == "ZanMonster") tablePath = c["_playerLevels"];
    const nlohmann::json table = ReadJson(tablePath);
    int sum = 0;
    for (int l = 0; l < levels; ++l) sum += table["_levelDetails"][l]["UpgradeCost"].get<int>();
    return sum;
}

TEST_F(GameRunTest, AutoplayFinishesTwentyFightsFromAFreshDataFolder) {
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--autoplay", "20"},
                             dir.Path() + "/autoplay.out");
    ASSERT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos);
    const std::size_t at = r.output.find("[info] Autoplay: 20 fights, ");
    ASSERT_NE(at, std::string::npos) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
    int won = -1, lost = -1, coins = -1, upgrades = -1, unlocks = -1, level = -1;
    ASSERT_EQ(std::sscanf(r.output.c_str() + at,
                          "[info] Autoplay: 20 fights, %d won, %d lost, %d coins earned, %d upgrades, %d unlocks, "
                          "level %d reached",
                          &won, &lost, &coins, &upgrades, &unlocks, &level),
              6);
    EXPECT_EQ(won + lost, 20);
    EXPECT_GT(won, 0) << "a new player wins the first levels";
    // A fresh folder starts with the tutorial, which the bot follows to its
    // end (an upgrade in the Bootcamp).
    EXPECT_EQ(Saved("ftue"), "false") << "the tutorial was played to its end";
    EXPECT_GE(std::stoi(Saved("currentLevel")), 1);
    EXPECT_EQ(level, std::stoi(Saved("currentLevel")) + 1) << "the level it was playing at the end";
    // Every upgrade was bought with coins, or with an ad's top-up of coins
    // that reached half its cost, and every unlock was of a kind met at
    // level 0: the saved levels bound the coins spent, and the ledger's
    // spending accounts for the coins left.
    const auto monsters = nlohmann::json::parse(Saved("unlockedMonsters"));
    int levels = 0, owned = 0, spent = 0;
    for (auto& [kind, code] : monsters.items()) {
        if (code.get<int>() < 0) continue;
        ++owned;
        levels += code.get<int>();
        spent += UpgradeCosts(kind, code.get<int>());
    }
    EXPECT_GT(upgrades, 0) << "20 fights earn enough for an upgrade";
    EXPECT_EQ(upgrades, levels);
    EXPECT_EQ(unlocks, owned - 1) << "all but the default monster were unlocked after a fight";
    long start = -1, paid = -1, ledgerSpent = -1;
    const std::size_t ledger = r.output.find("Coin ledger: ");
    ASSERT_NE(ledger, std::string::npos);
    ASSERT_EQ(std::sscanf(r.output.c_str() + ledger, "Coin ledger: %ld at start, %ld paid by won fights, %ld spent", &start,
                          &paid, &ledgerSpent),
              3);
    EXPECT_EQ(paid, coins);
    EXPECT_LE(ledgerSpent, spent) << "no upgrade cost more than its price";
    EXPECT_GE(ledgerSpent, spent / 2) << "nor less than half of it";
    EXPECT_EQ(std::stoi(Saved("money")), 200 + coins - ledgerSpent);
}

// What an autoplay run did, fight by fight: its "Autoplay: fight ..." lines
// and its summary up to the wall-clock figures.
struct AutoplayRecord {
    std::string fights, summary;
    int won = -1;
    long secondsPlayed = -1;
};

AutoplayRecord Autoplay(const std::string& folder, const std::string& skill, const std::string& seed) {
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", folder, "--autoplay", "6",
                              "--autoplay-no-upgrades", "--autoplay-skill", skill, "--seed", seed},
                             folder + ".out");
    AutoplayRecord record;
    EXPECT_EQ(r.exitCode, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Autoplay: fight ") != std::string::npos) {
            record.fights += line + "\n";
            const std::size_t at = line.find(" coins, ");
            if (at != std::string::npos) record.secondsPlayed = std::stol(line.substr(at + 8));
        }
        if (const std::size_t at = line.find("Autoplay: 6 fights, "); at != std::string::npos) {
            record.summary = line.substr(at, line.find(" s simulated") - at);
            std::sscanf(line.c_str() + at, "Autoplay: 6 fights, %d won", &record.won);
        }
    }
    EXPECT_FALSE(record.summary.empty()) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
    return record;
}

TEST_F(GameRunTest, AutoplaySeedReplaysARunAndSkillAndSeedChangeIt) {
    const AutoplayRecord first = Autoplay(dir.Path() + "/a", "0.5", "7");
    const AutoplayRecord again = Autoplay(dir.Path() + "/b", "0.5", "7");
    EXPECT_EQ(again.fights, first.fights) << "the same seed and skill play the same fights";
    EXPECT_EQ(again.summary, first.summary);
    EXPECT_NE(Autoplay(dir.Path() + "/c", "0.5", "8").fights, first.fights) << "another seed plays differently";

    // Over a few seeds the skilled bot wins at least as often, and where both
    // win as often it gets through its fights no slower.
    for (const std::string seed : {"7", "8"}) {
        const AutoplayRecord clumsy = Autoplay(dir.Path() + "/k0-" + seed, "0", seed);
        const AutoplayRecord skilled = Autoplay(dir.Path() + "/k1-" + seed, "1", seed);
        EXPECT_NE(clumsy.fights, skilled.fights) << "seed " << seed;
        EXPECT_GE(skilled.won, clumsy.won) << "seed " << seed;
        if (skilled.won == clumsy.won) {
            EXPECT_LE(skilled.secondsPlayed, clumsy.secondsPlayed) << "seed " << seed;
        }
    }
}

TEST_F(GameRunTest, BadAutoplaySkillOrSeedIsAUsageError) {
    for (const auto& [option, value, message] :
         {std::tuple<std::string, std::string, std::string>{"--autoplay-skill", "1.5", "a skill from 0 to 1"},
          {"--autoplay-skill", "", "a skill from 0 to 1"},
          {"--seed", "-3", "a whole number from 0 to 4294967295"},
          {"--seed", "2.5", "a whole number from 0 to 4294967295"}}) {
        std::vector<std::string> args = {ZAN_EXECUTABLE, "--headless", "--autoplay", "1", option};
        if (!value.empty()) args.push_back(value);
        RunResult r = RunProgram(args, dir.Path() + "/bad.out");
        EXPECT_EQ(r.exitCode, 2) << option << " " << value << "\n" << r.output;
        EXPECT_NE(r.output.find("[error] Bad command line: " + option + " needs " + message), std::string::npos)
            << r.output;
    }
}

TEST_F(GameRunTest, BadAutoplayCountIsAUsageError) {
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--autoplay", "many"}, dir.Path() + "/bad.out");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("[error] Bad command line: --autoplay needs a positive number of fights"),
              std::string::npos)
        << r.output;
}

TEST_F(GameRunTest, WindowedRunFromTheIntroThroughASummonIntoAFightDrawsBothMonstersAndTheHud) {
    TutorialPlayed();
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    // The player's monster rises into place over its summon; the shot is
    // taken once both stand in the arena, after a first attack.
    const std::string script = std::string(app::kIntroToFight) + "wait 2.5\nkey Space\nwait 0.3\n";
    const std::string path = WriteFile(dir.Path(), "window.txt", script);
    const std::string png = dir.Path() + "/fight.png";
    // The system's GL and D-Bus libraries leave allocations behind at exit;
    // leak checking stays on for the headless runs above.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--script", path,
                              "--screenshot", png},
                             dir.Path() + "/window.out", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[info] Screenshot written to " + png), std::string::npos) << r.output;
    // The window's place is kept for the next launch, beside the saves.
    const nlohmann::json placement = nlohmann::json::parse(ReadFile(Data() + "/window.json"), nullptr, false);
    ASSERT_TRUE(placement.is_object()) << "no window.json in the data folder";
    EXPECT_EQ(placement.value("width", 0), 540);
    EXPECT_EQ(placement.value("height", 0), 960);
    EXPECT_FALSE(placement.value("fullscreen", true));

    app::Rgba img;
    ASSERT_TRUE(app::ReadPng(png, img)) << "not a readable PNG: " << png;
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    // The HUD: both health bars at the top, the attack button at the bottom.
    EXPECT_GT(CountNear(img, 0, 0, 270, 200, 0x2e, 0xcc, 0x71), 2000) << "the player's health bar";
    EXPECT_GT(CountNear(img, 270, 0, 540, 200, 0xe7, 0x4c, 0x3c), 1000) << "the enemy's health bar";
    // The attack button, part of it under the shade of its cool-down (the
    // attack went off 0.3 s before the shot).
    const int ready = CountNear(img, 0, 760, 200, 960, 0xe6, 0x7e, 0x22);
    const int shaded = CountNear(img, 0, 760, 200, 960, 0x6c, 0x3a, 0x0e);
    EXPECT_GT(ready + shaded, 5000) << "the attack button";
    EXPECT_GT(shaded, 1000) << "the attack button shows its cool-down";
    // The monsters between the bars: the default monster's yellow-orange
    // body on the left, the first enemy's blue on the right.
    EXPECT_GT(CountNear(img, 0, 250, 270, 690, 0xff, 0xb0, 0x3a, 40), 800) << "the player's monster";
    EXPECT_GT(CountNear(img, 270, 250, 540, 690, 0x3a, 0x78, 0xd0, 24), 800) << "the enemy";
}

TEST_F(GameRunTest, WindowedSummonPanelKeepsEachSignsColourAndLightsARingAroundASwitchedOnSign) {
    TutorialPlayed();
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    TutorialPlayed();
    const std::string script =
        "wait-for PlayButton 10\nwait 0.8\ntap PlayButton\nwait-for SignA 5\nwait 0.5\ntap SignA\nwait 0.3\n";
    const std::string path = WriteFile(dir.Path(), "signs.txt", script);
    const std::string png = dir.Path() + "/signs.png";
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--script", path,
                              "--screenshot", png},
                             dir.Path() + "/signs.out", {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    app::Rgba img;
    ASSERT_TRUE(app::ReadPng(png, img)) << "not a readable PNG: " << png;
    ASSERT_EQ(img.height, 960);
    // Signs sit at x 100, 270 and 440, y 810 on the 540x960 screen.
    EXPECT_GT(CountNear(img, 190, 730, 350, 890, 0xe8, 0x63, 0x2b), 2500) << "the F sign is in its own orange";
    EXPECT_GT(CountNear(img, 360, 730, 520, 890, 0x3d, 0x8f, 0xd1), 2500) << "the I sign is in its own blue";
    EXPECT_LT(CountNear(img, 190, 730, 520, 890, 0xff, 0xff, 0xff, 30), 2500) << "no near-white discs, only letters";
    EXPECT_GT(CountNear(img, 10, 720, 190, 900, 0xff, 0xe2, 0x7a), 1500) << "a lit ring around the switched-on A";
    EXPECT_LT(CountNear(img, 190, 720, 520, 900, 0xff, 0xe2, 0x7a), 100) << "no ring around the signs that are off";
    EXPECT_GT(CountNear(img, 20, 730, 180, 890, 0x1f, 0x52, 0x47, 24), 2500) << "the A disc tinted from its own teal";
}

}  // namespace
}  // namespace zan::testing
