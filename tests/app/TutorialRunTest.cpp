// End to end: a new player's first run through the tutorial, played by its
// named controls on a fresh data folder, and what the next launches keep of
// it (the saved "ftue" flag, the prompts in the log, interstitials).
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
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

// From the intro through the tutorial's summon, first attack and block.
const std::string kToTheBlock = std::string(app::kIntroToFight) +
    "wait 1\n"
    "tap AttackButton\n"
    // The enemy's first attack: the game stops and only the block is offered.
    "wait-for DefendButton 10\n"
    "wait 1\n";

// The rest: block, the special, back to the intro (no advertisement may hold
// it up: the ShopButton must come within 2 s), the Bootcamp's card and the
// upgrade.
const char* kFromTheBlockToTheUpgrade =
    "press DefendButton\n"
    "wait 1.5\n"
    "release DefendButton\n"
    "wait-for SpecialButton 12\n"
    "wait 0.5\n"
    "tap SpecialButton\n"
    "wait-for NextButton 15\n"
    "wait 2.5\n"
    "tap NextButton\n"
    "wait-for ShopButton 2\n"
    "wait 1\n"
    "tap ShopButton\n"
    "wait-for Card_Emberwing 5\n"
    "wait 0.8\n"
    "tap Card_Emberwing\n"
    "wait-for UpgradeCoinButton 5\n"
    "wait 0.8\n"
    "tap UpgradeCoinButton\n"
    "wait 1\n";

// After the tutorial: the next level's first fight, won with attacks, and
// "next", which now goes through the interstitial's screen.
std::string WinTheNextFightAndContinue() {
    std::string s = std::string("tap BootcampCloseButton\n") + app::kIntroToFight;
    for (int i = 0; i < 60; ++i) s += "key Space\nwait 0.4\n";
    return s + "wait-for NextButton 15\nwait 2.5\ntap NextButton\nwait-for AdCloseButton 3\n";
}

const std::string kPlayAndSummon = std::string(app::kIntroToFight) + "wait 1.5\n";

class TutorialRunTest : public ::testing::Test {
protected:
    std::string Data() const { return dir.Path() + "/data"; }
    bool FlagSaved() const { return std::ifstream(Data() + "/save3/ftue").good(); }
    RunResult Headless(const std::string& script, const std::string& name) {
        const std::string path = WriteFile(dir.Path(), name + ".txt", script);
        return RunProgram({ZAN_EXECUTABLE, "--headless", "--data-dir", Data(), "--script", path},
                          dir.Path() + "/" + name + ".out");
    }
    // The prompts the run showed, in order.
    static std::vector<std::string> Prompts(const std::string& output) {
        std::vector<std::string> out;
        const std::string mark = "[info] Tutorial prompt: ";
        for (std::size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
            const std::size_t from = at + mark.size();
            out.push_back(output.substr(from, output.find('\n', from) - from));
        }
        return out;
    }

    TempDir dir;
};

TEST_F(TutorialRunTest, AFreshInstallPlaysTheWholeTutorialThenInterstitialsComeAndARelaunchShowsNoPrompt) {
    RunResult r = Headless(std::string(kToTheBlock) + kFromTheBlockToTheUpgrade + WinTheNextFightAndContinue(), "first");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_EQ(Prompts(r.output),
              (std::vector<std::string>{"Tap PLAY to begin", "Switch on A", "Now F", "Tap to attack", "Hold to block!",
                                        "Fire your special!", "You won! Tap NEXT", "Open the Bootcamp",
                                        "Pick your monster", "Upgrade it with coins!"}));
    EXPECT_EQ(ReadFile(Data() + "/save3/ftue"), "false");
    // The tutorial's win skipped its interstitial (the intro came at once);
    // the win after it showed one (AdCloseButton came up).
    EXPECT_EQ(Count(r.output, "Interstitial for: LevelWin"), 2);

    RunResult again = Headless(kPlayAndSummon, "relaunch");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(Prompts(again.output).empty()) << again.output;
    EXPECT_EQ(ReadFile(Data() + "/save3/ftue"), "false");
}

// The intro screen's Bootcamp button waits for the tutorial to lead there:
// a new player finds only PLAY (and the prompt) until the first fight is
// won; a player past the tutorial finds it at once.
TEST_F(TutorialRunTest, TheBootcampButtonWaitsForTheTutorialsMainMenuStep) {
    RunResult early = Headless("wait-for PlayButton 10\nwait 1\ntap ShopButton\n", "early");
    EXPECT_EQ(early.exitCode, 1) << early.output;
    EXPECT_NE(early.output.find("tap ShopButton: no active button named 'ShopButton'"), std::string::npos)
        << early.output;

    RunResult led = Headless(std::string(app::kTutorialFight) + "tap ShopButton\nwait-for Card_Emberwing 5\n", "led");
    ASSERT_EQ(led.exitCode, 0) << led.output;
    EXPECT_EQ(Prompts(led.output).back(), "Pick your monster");

    app::MarkTutorialPlayed(Data());
    RunResult later = Headless("wait-for ShopButton 10\nwait 1\ntap ShopButton\nwait-for BootcampCloseButton 5\n", "later");
    EXPECT_EQ(later.exitCode, 0) << later.output;
}

TEST_F(TutorialRunTest, AnInterruptedTutorialStartsOverAtTheNextLaunch) {
    RunResult cut = Headless(std::string(kToTheBlock) + "quit\n", "interrupted");
    ASSERT_EQ(cut.exitCode, 0) << cut.output;
    ASSERT_EQ(Prompts(cut.output).back(), "Hold to block!");
    EXPECT_FALSE(FlagSaved() && ReadFile(Data() + "/save3/ftue") == "false");

    RunResult again = Headless(kPlayAndSummon, "again");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Prompts(again.output),
              (std::vector<std::string>{"Tap PLAY to begin", "Switch on A", "Now F", "Tap to attack"}));
}

}  // namespace
}  // namespace zan::testing
