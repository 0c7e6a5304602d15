// The game killed (SIGKILL) at random moments while it writes saves, round
// after round on one data folder; after every kill each saved file must
// parse and hold the value from before its last write or after it, never
// less, and nothing may be set aside as unreadable at the next start.
//
// A round launches the game headless with a script that, on the intro
// screen, gives 1000 coins with the debug key M and flips the haptics toggle,
// over and over (each writes its saved file). Three rounds of four are killed
// at a random moment of that writing phase, the fourth at a random moment of
// start-up (where the first files, the save store and the analytics identity
// are written). The script's log lines tell how far it certainly got: when
// line N is logged, every line before it has run, so its coins are saved.
//
// A second test kills the autoplay bot at random moments while it plays:
// fights won (their coins saved with the level they complete), upgrades
// bought in the Bootcamp (coins with the level they buy) and offered kinds
// unlocked. After each kill the files, as the next start reads them, must
// hold the state before one of those changes or after it, never a part.
//
// Rounds: ZAN_KILL_ROUNDS for each test (default 30; the long form runs
// 1000, see README).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/app/ChildProcess.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

namespace fs = std::filesystem;
using app::Child;
using app::Clock;
using app::Launch;

constexpr int kGift = 1000;         // coins of the debug key M
constexpr int kStartMoney = 200;    // coins of a new player
constexpr int kPairs = 2000;        // "key M" + "tap HapticsToggle" pairs in the script

// The last script line the game announced ("Script N: ..."), or 0.
int LastScriptLine(const std::string& output) {
    const std::size_t at = output.rfind("] Script ");
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 9);
}

std::string Read(const fs::path& p) { return app::ReadFile(p.string()); }

// What the files of the data folder must keep from round to round.
struct Kept {
    int money = kStartMoney;
    bool monstersSaved = false;
    std::string userId;
};

// Checks every saved file after a kill; `doneGifts` gifts certainly ran.
void CheckFiles(const std::string& data, int round, int doneGifts, int maxGifts, Kept& kept) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path save3 = fs::path(data) / "save3";
    for (const fs::path& folder : {fs::path(data), save3}) {
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file()) continue;
            if (name.find(".tmp-") != std::string::npos) continue;  // an interrupted write's, never the value
            EXPECT_EQ(name.find(".corrupt"), std::string::npos) << "a saved file was found unreadable: " << name;
            if (folder == save3 || name == "SaveData" || name == "SaveData_hash" || name == "Analytics") {
                const std::string text = Read(entry.path());
                const bool storeFile = folder != save3;
                if (storeFile && text.empty()) continue;  // a store starts as an empty file
                EXPECT_TRUE(nlohmann::json::accept(text)) << name << " does not parse: [" << text << "]";
            }
        }
    }

    const fs::path money = save3 / "money";
    if (fs::exists(money)) {
        const nlohmann::json j = nlohmann::json::parse(Read(money), nullptr, false);
        ASSERT_TRUE(j.is_number_integer()) << Read(money);
        const int value = j.get<int>();
        EXPECT_EQ((value - kStartMoney) % kGift, 0) << "money holds a value the game never wrote: " << value;
        EXPECT_GE(value, kept.money + doneGifts * kGift) << "a gift that certainly ran is lost";
        EXPECT_LE(value, kept.money + maxGifts * kGift);
        kept.money = value;
    } else {
        EXPECT_EQ(kept.money, kStartMoney) << "the money file vanished";
        EXPECT_EQ(doneGifts, 0) << "a gift ran, yet no money file";
    }

    const fs::path monsters = save3 / "unlockedMonsters";
    if (fs::exists(monsters)) {
        const nlohmann::json j = nlohmann::json::parse(Read(monsters), nullptr, false);
        ASSERT_TRUE(j.is_object()) << Read(monsters);
        EXPECT_TRUE(j.contains("Emberwing") && j["Emberwing"].is_number_integer()) << j.dump();
        kept.monstersSaved = true;
    } else {
        EXPECT_FALSE(kept.monstersSaved) << "the monsters file vanished";
    }

    const fs::path haptics = save3 / "haptics_enabled";
    if (fs::exists(haptics)) {
        EXPECT_TRUE(Read(haptics) == "true" || Read(haptics) == "false") << Read(haptics);
    }

    const fs::path analytics = fs::path(data) / "Analytics";
    if (fs::exists(analytics) && !Read(analytics).empty()) {
        const nlohmann::json store = nlohmann::json::parse(Read(analytics), nullptr, false);
        ASSERT_TRUE(store.is_object()) << Read(analytics);
        if (store.contains("userId")) {
            const std::string id = store["userId"].get<std::string>();
            if (kept.userId.empty()) kept.userId = id;
            EXPECT_EQ(id, kept.userId) << "the player's identity changed";
        }
    } else {
        EXPECT_TRUE(kept.userId.empty()) << "the analytics identity was lost";
    }
}

int RoundsFromEnvironment() {
    const char* text = std::getenv("ZAN_KILL_ROUNDS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 30;
}

TEST(KillTest, SavesSurviveKillsAtRandomMomentsWhileTheGameWritesThem) {
    TempDir dir;
    const std::string data = dir.Path() + "/data";
    std::string script = "wait-for HapticsToggle 30\n";
    for (int i = 0; i < kPairs; ++i) script += "key M\ntap HapticsToggle\n";
    const std::string scriptPath = app::WriteFile(dir.Path(), "writes.txt", script);
    const std::vector<std::string> args = {ZAN_EXECUTABLE, "--headless", "--developer", "--data-dir", data,
                                           "--script", scriptPath};

    const int rounds = RoundsFromEnvironment();
    std::mt19937 random(std::random_device{}());
    Kept kept;
    int killedWriting = 0, killedStarting = 0;
    for (int round = 1; round <= rounds && !::testing::Test::HasFatalFailure(); ++round) {
        Child game = Launch(args);
        ASSERT_GT(game.pid, 0) << "cannot start " << ZAN_EXECUTABLE;
        const bool duringStartUp = round % 4 == 0;
        const auto launched = Clock::now();
        if (duringStartUp) {
            game.ReadUntil(launched + std::chrono::milliseconds(std::uniform_int_distribution<>(0, 1500)(random)));
        } else {
            // The writing phase starts with the first gift, line 2 of the script.
            ASSERT_TRUE(game.WaitFor("] Script 2: key M", launched + std::chrono::seconds(60))) << game.output;
            game.ReadUntil(Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<>(0, 400)(random)));
        }
        const int status = game.KillAndReap();
        const int lastLine = LastScriptLine(game.output);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            ADD_FAILURE() << "round " << round << ": the game ended by itself:\n" << game.output;
        (duringStartUp ? killedStarting : killedWriting)++;
        // Gifts are on the even lines 2, 4, ...: every line before the last
        // announced one has run; the announced one may have run too.
        const int doneGifts = lastLine > 0 ? (lastLine - 1) / 2 : 0;
        const int maxGifts = lastLine / 2;
        EXPECT_EQ(game.output.find("could not be read"), std::string::npos)
            << "round " << round << " found an unreadable saved value:\n" << game.output;
        CheckFiles(data, round, doneGifts, maxGifts, kept);
    }
    int strayTemporaries = 0;
    for (const fs::path& folder : {fs::path(data), fs::path(data) / "save3"})
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder))
                strayTemporaries += entry.path().filename().string().find(".tmp-") != std::string::npos;
    std::printf("Kill test: %d rounds (%d killed while writing, %d during start-up), money %d, "
                "%d temporary files left in the data folder\n",
                rounds, killedWriting, killedStarting, kept.money, strayTemporaries);
    EXPECT_GT(kept.money, kStartMoney) << "the rounds never got to write";
}

// ------------------------------------------------------ the bot's changes

// A saved key as the next start reads it: a change cut off half-way is
// finished from its intent record first.
std::string Effective(const fs::path& save3, const std::string& key) {
    const fs::path record = save3 / ".change";
    if (fs::exists(record)) {
        const nlohmann::json j = nlohmann::json::parse(Read(record), nullptr, false);
        if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    }
    return fs::exists(save3 / key) ? Read(save3 / key) : std::string();
}

// The upgrade costs of a kind's player table, level by level.
std::vector<long long> UpgradeCosts(const std::string& kind) {
    const std::string path = std::string(ZAN_SOURCE_DIR) + "/content/tables/" + kind + "Player.json";
    std::vector<long long> costs;
    if (!fs::exists(path)) return costs;
    const nlohmann::json table = nlohmann::json::parse(Read(path));
    for (const auto& row : table["_levelDetails"]) costs.push_back(row["UpgradeCost"].get<long long>());
    return costs;
}

// What a kill must not tear apart: the coins with what they bought (the
// "wealth": coins plus the upgrade costs of every owned level, which a
// purchase with coins leaves as it was) and the level last won.
struct Progress {
    long long wealth = kStartMoney;
    int lastWon = -1;
    long long money = kStartMoney;
};

Progress ReadProgress(const std::string& data, int round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const fs::path save3 = fs::path(data) / "save3";
    Progress p;
    const std::string money = Effective(save3, "money");
    const std::string level = Effective(save3, "currentLevel");
    const std::string monsters = Effective(save3, "unlockedMonsters");
    if (!money.empty()) p.wealth = p.money = std::stoll(money);
    if (!level.empty()) p.lastWon = std::stoi(level);
    if (!monsters.empty()) {
        const nlohmann::json j = nlohmann::json::parse(monsters, nullptr, false);
        EXPECT_TRUE(j.is_object()) << monsters;
        if (!j.is_object()) return p;
        for (auto it = j.begin(); it != j.end(); ++it) {
            EXPECT_GE(it.value().get<int>(), -1) << it.key();
            const std::vector<long long> costs = UpgradeCosts(it.key());
            for (int l = 0; l < it.value().get<int>() && l < static_cast<int>(costs.size()); ++l) p.wealth += costs[l];
        }
    }
    return p;
}

// The wins the run announced, in order: "Fight won at level index I: C coins"
// comes just before the win's change is made.
std::vector<std::pair<int, long long>> AnnouncedWins(const std::string& output) {
    std::vector<std::pair<int, long long>> wins;
    const std::string mark = "] Fight won at level index ";
    for (std::size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        int level = 0;
        long long coins = 0;
        if (std::sscanf(output.c_str() + at + mark.size(), "%d: %lld coins", &level, &coins) == 2)
            wins.emplace_back(level, coins);
    }
    return wins;
}

TEST(KillTest, TheBotsWinsPurchasesAndUnlocksSurviveKillsWholeOrNotAtAll) {
    TempDir dir;
    const std::string data = dir.Path() + "/data";
    app::MarkTutorialPlayed(data);
    const int rounds = RoundsFromEnvironment();
    std::mt19937 random(std::random_device{}());
    Progress kept;
    int killedStarting = 0, killedPlaying = 0, wins = 0, cutAfterAWin = 0, freshStarts = 0, highest = -1;
    for (int round = 1; round <= rounds && !::testing::Test::HasFatalFailure(); ++round) {
        Child game = Launch({ZAN_EXECUTABLE, "--headless", "--data-dir", data, "--autoplay", "100000", "--seed",
                             std::to_string(round)});
        ASSERT_GT(game.pid, 0) << "cannot start " << ZAN_EXECUTABLE;
        const auto launched = Clock::now();
        const bool duringStartUp = round % 4 == 0;
        if (duringStartUp) {
            game.ReadUntil(launched + std::chrono::milliseconds(std::uniform_int_distribution<>(0, 1500)(random)));
        } else if (round % 2 == 0) {
            // Anywhere in the play: fights, the Bootcamp, unlock dialogs.
            ASSERT_TRUE(game.WaitFor("Autoplay: playing", launched + std::chrono::seconds(60))) << game.output;
            game.ReadUntil(Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<>(0, 3000)(random)));
        } else {
            // Just after a win: while its coins, level and unlock offer are saved.
            ASSERT_TRUE(game.WaitFor("] Fight won at level index", launched + std::chrono::seconds(120))) << game.output;
            game.ReadUntil(Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<>(0, 300)(random)));
        }
        const int status = game.KillAndReap();
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            ADD_FAILURE() << "round " << round << ": the game ended by itself:\n" << game.output;
        (duringStartUp ? killedStarting : killedPlaying)++;
        EXPECT_EQ(game.output.find("could not be read"), std::string::npos)
            << "round " << round << " found an unreadable saved value:\n" << game.output;

        // The wins it announced all changed the files but the last, which
        // may have been cut off before its change was made.
        const auto announced = AnnouncedWins(game.output);
        wins += static_cast<int>(announced.size());
        long long all = 0;
        for (const auto& w : announced) all += w.second;
        Progress done{kept.wealth + all, announced.empty() ? kept.lastWon : announced.back().first, 0};
        Progress before = done;
        if (!announced.empty()) {
            before.wealth -= announced.back().second;
            before.lastWon = announced.size() >= 2 ? announced[announced.size() - 2].first : kept.lastWon;
        }
        const Progress now = ReadProgress(data, round);
        // An upgrade an advertisement tops up takes the coins there are and
        // gives a level worth more: in a round with one the wealth may only
        // grow past the wins' coins; in any other it must match them exactly.
        // A purchase cut apart (coins gone, level not) makes it fall short;
        // a win cut apart (level kept, coins not) shows in the level won.
        const bool toppedUp = game.output.find("Rewarded video for: UpgradeMonsterWithAd") != std::string::npos;
        auto matches = [&](const Progress& expected) {
            return now.lastWon == expected.lastWon &&
                   (toppedUp ? now.wealth >= expected.wealth : now.wealth == expected.wealth);
        };
        const bool whole = matches(done);
        const bool notYet = matches(before);
        EXPECT_TRUE(whole || notYet) << "round " << round << ": coins and purchases worth " << now.wealth
                                     << " with level " << now.lastWon << " won; expected " << done.wealth << " with "
                                     << done.lastWon << " (or " << before.wealth << " with " << before.lastWon
                                     << " before the last win)\n"
                                     << game.output.substr(game.output.size() > 4000 ? game.output.size() - 4000 : 0);
        if (!announced.empty() && notYet && !whole) ++cutAfterAWin;
        kept = now;
        highest = std::max(highest, now.lastWon);
        // Rewards grow with the level: far on, the coins would reach the
        // limit of their count, where a reward is cut off (saturation, not a
        // kill's doing). The bot starts over as a new player well before.
        if (kept.money > 100'000'000) {
            fs::remove_all(fs::path(data) / "save3");
            app::MarkTutorialPlayed(data);
            kept = Progress{};
            ++freshStarts;
        }
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(fs::path(data) / "save3"))
            if (entry.path().filename().string().find(".corrupt") != std::string::npos)
                aside.push_back(entry.path().filename().string());
        EXPECT_TRUE(aside.empty()) << "round " << round << " set a file aside: " << aside.front();
    }
    std::printf("Kill test (bot): %d rounds (%d killed while playing, %d during start-up), %d wins announced, "
                "%d kills between a win's announcement and its change, %d fresh starts; highest level won %d\n",
                rounds, killedPlaying, killedStarting, wins, cutAfterAWin, freshStarts, highest);
    EXPECT_GT(wins, 0) << "the bot never won a fight";
}

}  // namespace
}  // namespace zan::testing
