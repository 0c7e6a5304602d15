// End to end: the built game's sounds, gamepad play and rebound keys, from a
// player's point of view: what the log says was heard, what was saved, and
// that a fight can be won with only a gamepad or only the player's own keys.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::Count;
using app::ReadFile;
using app::Repeat;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

class SoundAndControlsRunTest : public ::testing::Test {
protected:
    std::string Data() const { return dir.Path() + "/data"; }
    bool IsSaved(const std::string& key) const { return std::ifstream(Data() + "/save3/" + key).good(); }
    std::string Saved(const std::string& key) const { return ReadFile(Data() + "/save3/" + key); }

    // These runs play the game after the first-run tutorial (its own runs
    // are in TutorialRunTest).
    RunResult Headless(const std::string& script, const std::string& name, bool developer = false) {
        app::MarkTutorialPlayed(Data());
        const std::string path = WriteFile(dir.Path(), name + ".txt", script);
        std::vector<std::string> args{ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--script", path};
        if (developer) args.insert(args.begin() + 1, "--developer");
        return RunProgram(args, dir.Path() + "/" + name + ".out");
    }

    TempDir dir;
};

// The summon, hit, block, special and death sounds come from the monsters'
// templates (their hooks' "sound" actions). A new player's scripted first
// fight sounds exactly as it did when the game played them from its own code:
// the sequence below is that run's, taken from the game before the move.
TEST_F(SoundAndControlsRunTest, TheMonstersTemplatesSoundTheFirstFightAsTheGameDidBefore) {
    const std::string path = WriteFile(dir.Path(), "first.txt", app::kTutorialFight);
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--script", path},
                             dir.Path() + "/first.out");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::string> heard;
    const std::string mark = "[info] Sound: ";
    for (std::size_t at = r.output.find(mark); at != std::string::npos; at = r.output.find(mark, at + 1)) {
        const std::size_t from = at + mark.size();
        heard.push_back(r.output.substr(from, r.output.find('\n', from) - from));
    }
    // The enemy's first attack is the one the tutorial has blocked (its hit
    // waits for the block prompt), so its first sound is a blocked hit.
    EXPECT_EQ(heard, (std::vector<std::string>{"Click", "SignOn", "SignOn", "Summon", "Attack", "Hit", "Attack",
                                               "BlockedHit", "SpecialReady", "Attack", "Hit", "Special", "Hit",
                                               "Attack", "Hit", "Attack", "Hit", "Special", "Attack", "Hit", "Hit",
                                               "Death", "Win", "Coins", "Click"}))
        << r.output;
}

TEST_F(SoundAndControlsRunTest, AScriptedFightSoundsEveryMomentAndAHeadlessRunHasNoAudioTrouble) {
    // Block through the enemy's first blows, then attack and fire the special until the win.
    const std::string script = std::string(app::kIntroToFight) + "wait 1\npress DefendButton\nwait 4\nrelease DefendButton\n" +
                               Repeat("key Space\nwait 0.2\nkey E\nwait 0.2\n", 50) + "wait-for NextButton 15\nwait 1\n";
    RunResult r = Headless(script, "fight");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* cue : {"SignOn", "Summon", "Attack", "Hit", "BlockedHit", "SpecialReady", "Special", "Death",
                            "Win", "Coins", "Click"})
        EXPECT_GE(Count(r.output, std::string("[info] Sound: ") + cue + "\n"), 1) << cue << "\n" << r.output;
    EXPECT_EQ(Count(r.output, "[info] Sound: SignOn\n"), 2) << "two signs, each switched on once";
    EXPECT_EQ(Count(r.output, "[info] Sound: Loss\n"), 0);
    // The menus' loop on the intro, the first level's scenery loop from the summon, the menus' again on the win.
    const std::size_t menu = r.output.find("[info] Music: sounds/MusicMenu.wav");
    const std::size_t scenery = r.output.find("[info] Music: sounds/MusicStormMeadow.wav");
    ASSERT_NE(menu, std::string::npos) << r.output;
    ASSERT_NE(scenery, std::string::npos) << r.output;
    EXPECT_LT(menu, scenery);
    EXPECT_NE(r.output.find("[info] Music: sounds/MusicMenu.wav", scenery), std::string::npos);
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Cannot play sound"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("udio"), std::string::npos) << "a headless run stays silent without a word:\n" << r.output;
}

TEST_F(SoundAndControlsRunTest, ALostFightSoundsTheLoss) {
    RunResult r = Headless(std::string(app::kIntroToFight) + "wait-for RetryButton 90\n", "loss");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(Count(r.output, "[info] Sound: Loss\n"), 1) << r.output;
    EXPECT_EQ(Count(r.output, "[info] Sound: Win\n"), 0);
}

TEST_F(SoundAndControlsRunTest, AGamepadAlonePlaysFromTheIntroThroughAWinIntoTheNextLevel) {
    // A plays, the d-pad switches the signs, then A is pressed on and on: it
    // attacks while the fight lasts, then goes on from the win screen (next)
    // and the next level's intro (play) to its summon.
    const std::string script = "wait-for PlayButton 10\nwait 0.8\nkey PadA\n"
                               "wait-for SignA 5\nwait 0.5\nkey PadLeft\nwait 0.3\nkey PadUp\n"
                               "wait-for AttackButton 8\n" +
                               Repeat("key PadA\nwait 0.4\n", 50) + "wait-for SignA 10\n";
    RunResult r = Headless(script, "gamepad");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Monster found: Emberwing"), std::string::npos) << r.output;
    EXPECT_EQ(Saved("currentLevel"), "0") << "the first level's fight was won";
    EXPECT_NE(r.output.find("Starting level Ember Road at index 1"), std::string::npos) << r.output;
    EXPECT_EQ(Count(r.output, "[info] Sound: SignOff\n"), 0) << "the panel switching its signs back is no move of the player's";
}

TEST_F(SoundAndControlsRunTest, KeysRemappedOnTheControlsPageAreSavedRefuseDebugKeysAndPlayTheNextLaunch) {
    // In a developer's run (the debug keys answer) they are refused.
    const std::string remap =
        "wait-for PlayButton 10\nwait 0.8\n"
        "key Escape\n"  // the pause menu
        "wait-for PauseControlsButton 3\ntap PauseControlsButton\n"
        "wait-for ControlsKeySpecial 3\ntap ControlsKeySpecial\nwait 0.1\nkey Q\nwait 0.1\n"
        "tap ControlsKeyAttack\nwait 0.1\nkey J\nwait 0.3\n"  // the debug reset key: refused, and no reset
        "tap ControlsKeyAttack\nwait 0.1\nkey L\nwait 0.3\n";
    RunResult first = Headless(remap, "remap", true);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Controls: J refused for Attack: J is reserved"), std::string::npos) << first.output;
    EXPECT_EQ(Saved("controls_Special"), "\"Q\"") << "still there: J did not reset the saves";
    EXPECT_EQ(Saved("controls_Attack"), "\"L\"");

    // The next launch attacks with L only; Space no longer does.
    const std::string fight = std::string(app::kIntroToFight) + Repeat("key L\nwait 0.4\n", 50) + "wait-for NextButton 15\n";
    RunResult second = Headless(fight, "play");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Saved("currentLevel"), "0");
}

// A player's run (no --developer): J no longer deletes every saved value and
// M gives no coins; the controls page lets the player bind them, and the
// next launch fights with them.
TEST_F(SoundAndControlsRunTest, InAPlayersRunTheDebugKeysDoNothingAndCanBeBoundToPlay) {
    app::MarkTutorialPlayed(Data());
    WriteFile(Data() + "/save3", "money", "500");
    const std::string remap =
        "wait-for PlayButton 10\nwait 0.8\n"
        "key M\nwait 0.2\nkey J\nwait 0.2\nkey N\nwait 0.2\nkey F1\nwait 0.2\n"
        "key Escape\n"
        "wait-for PauseControlsButton 3\ntap PauseControlsButton\n"
        "wait-for ControlsKeyAttack 3\ntap ControlsKeyAttack\nwait 0.1\nkey J\nwait 0.3\n";
    RunResult first = Headless(remap, "player");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(Saved("money"), "500") << "M gave nothing, J deleted nothing";
    EXPECT_EQ(Saved("controls_Attack"), "\"J\"");
    EXPECT_EQ(Count(first.output, "[info] Reload\n"), 1) << "only the start's: N sent no debug operation";

    const std::string fight = std::string(app::kIntroToFight) + Repeat("key J\nwait 0.4\n", 50) + "wait-for NextButton 15\n";
    RunResult second = Headless(fight, "play");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(Saved("currentLevel"), "0") << "the fight was won with J";
}

TEST_F(SoundAndControlsRunTest, AWindowedRunPlaysThroughTheAudioDeviceWithoutAWarning) {
    if (!app::HasProgram("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup.sh installs it)";
    app::MarkTutorialPlayed(Data());
    const std::string path = WriteFile(dir.Path(), "window.txt", std::string(app::kIntroToFight) + "key Space\nwait 0.5\n");
    // The system's GL and D-Bus libraries leave allocations behind at exit.
    RunResult r = RunProgram({"xvfb-run", "-a", ZAN_EXECUTABLE, "--data-dir", Data(), "--script", path},
                             dir.Path() + "/window.out",
                             {{"ASAN_OPTIONS", "detect_leaks=0:handle_segv=0"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[info] Audio on the dummy driver"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[warning]"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_GE(Count(r.output, "[info] Sound: "), 3) << r.output;
}

}  // namespace
}  // namespace zan::testing
