// End to end: every screen of the game in English and in Chinese, through
// the shipped content, as a fresh start under each locale shows it. At each
// screen the script's `check-texts` fails the run unless every shown text
// comes from the string tables, lies inside its box and finds every glyph
// in its font; a text missing from a table would log a warning or an error.
// Headless: the fonts measure as they draw in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/app/AppRun.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using app::ReadFile;
using app::Repeat;
using app::RunProgram;
using app::RunResult;
using app::WriteFile;

// The first run: every tutorial prompt, from the intro to the first upgrade.
const std::string kTutorial =
    "wait-for PlayButton 10\nwait 1.2\ncheck-texts\n"
    "tap PlayButton\nwait-for SignA 5\nwait 1.2\ncheck-texts\n"
    "tap SignA\nwait 0.8\ncheck-texts\n"
    "tap SignF\nwait-for AttackButton 8\nwait 1.2\ncheck-texts\n"
    "tap AttackButton\nwait-for DefendButton 10\nwait 1\ncheck-texts\n"
    "press DefendButton\nwait 1.5\nrelease DefendButton\nwait-for SpecialButton 12\nwait 1.5\ncheck-texts\n"
    "tap SpecialButton\nwait-for NextButton 15\nwait 2.5\ncheck-texts\n"
    "tap NextButton\nwait-for ShopButton 2\nwait 1.2\ncheck-texts\n"
    "tap ShopButton\nwait-for Card_Emberwing 5\nwait 1.2\ncheck-texts\n"
    "tap Card_Emberwing\nwait-for UpgradeCoinButton 5\nwait 1.2\ncheck-texts\n"
    "tap UpgradeCoinButton\nwait 1\n";

// The roster in each of its states (an upgrade only an ad buys, an
// available kind, the last level, a locked kind), the summon panel and its
// locked notice, the HUD, the pause menu, the controls page asking for a key
// and refusing one, the win screen, the test ad and the tripled coins.
const std::string kRosterMenusAndWin =
    "wait-for ShopButton 10\nwait 0.8\ncheck-texts\n"
    "tap ShopButton\nwait-for Card_Emberwing 5\nwait 0.8\ncheck-texts\n"
    "tap Card_Emberwing\nwait 0.8\ncheck-texts\n"
    "tap Card_Gustling\nwait 0.8\ncheck-texts\n"
    "tap Card_Frostfang\nwait 0.8\ncheck-texts\n"
    "tap Card_Cindermaw\nwait 0.8\ncheck-texts\n"
    "tap BootcampCloseButton\nwait-for PlayButton 5\nwait 0.8\n"
    "tap PlayButton\nwait-for SignA 5\nwait 0.6\ncheck-texts\n"
    "tap SignF\nwait 0.3\ntap SignA\nwait 0.3\ncheck-texts\nwait 3\n"
    "tap SignA\nwait 0.3\ntap SignF\nwait-for AttackButton 8\nwait 1\ncheck-texts\n"
    "tap PauseButton\nwait-for PauseResumeButton 3\nwait 0.3\ncheck-texts\n"
    "tap PauseControlsButton\nwait-for ControlsBackButton 3\nwait 0.3\ncheck-texts\n"
    "tap ControlsKeyAttack\nwait 0.2\ncheck-texts\nkey X\nwait 0.2\ncheck-texts\n"
    "tap ControlsBackButton\nwait 0.3\ntap PauseResumeButton\nwait 0.5\n" +
    Repeat("tap-if AttackButton\nwait 0.3\n", 40) +
    "wait-for NextButton 15\nwait 2.5\ncheck-texts\n"
    "tap MultiplyButton\nwait-for AdCloseButton 3\nwait 1\ncheck-texts\n"
    "wait 6\nwait-for NextButton 5\nwait 1\ncheck-texts\n";

// A level whose second fight beats a kind the player can own: the unlock
// dialog, then the win screen behind it.
const std::string kUnlockDialog =
    std::string(app::kIntroToFight) + Repeat("tap-if AttackButton\nwait 0.3\n", 40) +
    "wait-for NextButton 15\nwait 2.5\ntap NextButton\n"
    "wait-for SignA 10\nwait 0.5\ntap SignA\nwait 0.3\ntap SignF\nwait-for AttackButton 8\n" +
    Repeat("tap-if AttackButton\nwait 0.3\n", 40) +
    "wait-for DialogSkipButton 15\nwait 1.5\ncheck-texts\n"
    "tap DialogSkipButton\nwait-for NextButton 10\nwait 2.5\ncheck-texts\n";

// A fight lost by waiting: the fail screen.
const std::string kFailScreen = std::string(app::kIntroToFight) + "wait-for RetryButton 60\nwait 2.8\ncheck-texts\n";

// A save that cannot be written: the notice over the intro.
const std::string kSaveNotice = "wait-for HapticsToggle 10\nwait 1\ntap HapticsToggle\nwait 0.5\ncheck-texts\n";

struct Flow {
    const char* name;
    const std::string* script;
    std::map<std::string, std::string> saved;  // files in save3 before the run; "/" makes a folder
};

class TextsRunTest : public ::testing::TestWithParam<const char*> {
protected:
    RunResult Play(const Flow& flow) {
        const std::string language = GetParam();
        const std::string data = dir.Path() + "/" + flow.name + "-" + language;
        std::filesystem::create_directories(data + "/save3");
        for (const auto& [key, value] : flow.saved) {
            if (value == "/") std::filesystem::create_directories(data + "/save3/" + key);
            else std::ofstream(data + "/save3/" + key) << value;
        }
        const std::string script = WriteFile(dir.Path(), std::string(flow.name) + "-" + language + ".txt", *flow.script);
        return RunProgram({ZAN_EXECUTABLE, "--headless", "--skip-splash", "--data-dir", data, "--script", script},
                          dir.Path() + "/" + flow.name + "-" + language + ".out",
                          {{"LANG", language == std::string("zh") ? "zh_CN.UTF-8" : "en_US.UTF-8"}, {"LANGUAGE", ""}});
    }
    TempDir dir;
};

TEST_P(TextsRunTest, EveryScreenShowsOnlyTextsOfTheLanguageWholeAndInsideTheirBoxes) {
    const std::string language = GetParam();
    const std::string tutorialPlayed = "false";
    const Flow flows[] = {
        {"tutorial", &kTutorial, {}},
        {"roster", &kRosterMenusAndWin,
         {{"ftue", tutorialPlayed}, {"money", "50"}, {"unlockedMonsters", R"({"Emberwing":8,"Gustling":-1,"Frostfang":9})"}}},
        {"unlock", &kUnlockDialog, {{"ftue", tutorialPlayed}, {"currentLevel", "0"}, {"unlockedMonsters", R"({"Emberwing":9})"}}},
        {"fail", &kFailScreen, {{"ftue", tutorialPlayed}, {"currentLevel", "30"}}},
        {"notice", &kSaveNotice, {{"ftue", tutorialPlayed}, {"haptics_enabled", "/"}}},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(std::string(flow.name) + " in " + language);
        RunResult r = Play(flow);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("[info] Language: " + language + "\n"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[warning] Text '"), std::string::npos) << "a text missing in " << language << "\n" << r.output;
        EXPECT_EQ(r.output.find("[error] Text '"), std::string::npos) << "a key in no table\n" << r.output;
        EXPECT_EQ(app::Count(r.output, "check-texts"), app::Count(*flow.script, "check-texts")) << "every check ran";
    }
}

// The language switched from the pause menu shows at once, is logged, is
// saved, and the next launch keeps it whatever the locale says.
TEST(TextsSwitchRunTest, ThePauseMenuSwitchesEveryTextAtOnceAndTheNextLaunchKeepsTheChoice) {
    TempDir dir;
    const std::string data = dir.Path() + "/data";
    app::MarkTutorialPlayed(data);
    const std::string script = WriteFile(dir.Path(), "switch.txt",
                                         "wait-for PlayButton 10\nwait 0.8\nkey Escape\nwait-for LanguageZh 3\n"
                                         "wait 0.3\ncheck-texts\ntap LanguageZh\nwait 0.1\ncheck-texts\n"
                                         "key Escape\nwait 0.5\ncheck-texts\n");
    const std::map<std::string, std::string> english{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}};
    RunResult r = RunProgram({ZAN_EXECUTABLE, "--headless", "--skip-splash", "--data-dir", data, "--script", script},
                             dir.Path() + "/switch.out", english);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::size_t en = r.output.find("[info] Language: en\n"), zh = r.output.find("[info] Language: zh\n");
    ASSERT_NE(en, std::string::npos) << r.output;
    ASSERT_NE(zh, std::string::npos) << r.output;
    EXPECT_LT(en, zh) << "English at the start, Chinese at the switch";
    EXPECT_EQ(ReadFile(data + "/save3/language"), "\"zh\"");

    const std::string again = WriteFile(dir.Path(), "again.txt", "wait-for PlayButton 10\nwait 0.8\ncheck-texts\n");
    RunResult next = RunProgram({ZAN_EXECUTABLE, "--headless", "--skip-splash", "--data-dir", data, "--script", again},
                                dir.Path() + "/again.out", english);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("[info] Language: zh\n"), std::string::npos) << "the saved choice wins:\n" << next.output;
    EXPECT_EQ(next.output.find("[info] Language: en\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsRunTest, ::testing::Values("en", "zh"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace zan::testing
