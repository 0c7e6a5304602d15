#include "game/ui/IntroUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/Bootcamp.h"
#include "platform/core/Find.h"
#include "platform/di/Container.h"
#include "platform/native/ControllerRumble.h"
#include "platform/native/VirtualController.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/UIHapticPopulator.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class IntroUITest : public ScreensFixture {};

TEST_F(IntroUITest, WaitsForPlayThenStartsTheLevelOnce) {
    Build();
    Seconds(0.6);
    EXPECT_TRUE(intro->IsShown());
    EXPECT_EQ(summons, 0) << "the level waits for the player";
    EXPECT_EQ(intro->moneyField->text->GetText(), "200") << "a new player's coins";
    ASSERT_TRUE(Shown("PlayButton"));
    ASSERT_TRUE(Shown("ShopButton"));
    EXPECT_NE(intro->Object().Find("HapticsSlot"), nullptr) << "room for the haptics switch";

    TapControl("PlayButton");
    EXPECT_EQ(summons, 1);
    EXPECT_FALSE(intro->IsShown());
    intro->OnClick();  // a second tap while it closes
    EXPECT_EQ(summons, 1);
    Seconds(0.35);
    EXPECT_FALSE(intro->Object().ActiveSelf());
}

TEST_F(IntroUITest, TheShippedMenuButtonsGiveTheClickCue) {
    VirtualController pad;  // desktop cues rumble a controller; 120 is a medium impact
    ASSERT_TRUE(pad.Attached());
    std::vector<int> amplitudes;
    // Declared after the vector its handler fills, so the connection is destroyed first when the
    // test ends.
    ScopedConnection rumbled = ControllerRumble::Rumbled().Add([&](int amplitude, int) { amplitudes.push_back(amplitude); });
    Build();
    // What the game scene's context does at start-up.
    Container services;
    // The service has to be bound before the populators are injected, and both happen before the
    // first tap so that no click goes unheard.
    services.Bind<HapticService>();
    for (UIHapticPopulator* populator : FindComponents<UIHapticPopulator>(true)) services.Inject(*populator);
    Seconds(0.6);
    TapControl("ShopButton");
    Seconds(0.6);
    TapControl("BootcampCloseButton");
    Seconds(0.6);
    TapControl("PlayButton");
    // Three taps on three different buttons, so exactly three rumbles: a missing entry means a
    // silent button, an extra one a doubled cue.
    EXPECT_EQ(amplitudes, (std::vector<int>{120, 120, 120}));
}

TEST_F(IntroUITest, AReloadWhileTheWinScreenIsUpLeavesPlayWorking) {
    // The debug keys that reload the game send the global state round
    // Reload to Intro: the intro shows again without a new start handed over.
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    WinFight();
    Seconds(2.6);
    ASSERT_TRUE(win->IsShown());
    // Passing through Reload first makes the state leave Win and arrive at Intro in two separate
    // changes, as the debug keys do.
    state.SetValue(GameState::Reload);
    state.SetValue(GameState::Intro);
    Seconds(0.6);
    EXPECT_FALSE(win->Object().ActiveSelf());
    ASSERT_TRUE(Shown("PlayButton"));
    TapControl("PlayButton");
    // The first summon came from the Play tap before the win, the second from this one.
    EXPECT_EQ(summons, 2) << "play starts a fight again";
}

TEST_F(IntroUITest, ShowsTheLevelsNumberAndNameAndTheFightWithinIt) {
    Build();
    Seconds(0.6);
    ASSERT_TRUE(intro->_levelText);
    EXPECT_EQ(intro->_levelText->GetText(), "Level 1 · Meadow Trials\nFight 1 of 2");
    levels->LoadLevel(4, 1);
    intro->Show();
    EXPECT_EQ(intro->_levelText->GetText(), "Level 5 · Meadow Trials V\nFight 2 of 2")
        << "the fifth round of a rotation of one level";
}

// The intro shows the player's current monster: the owned kind with the
// highest level (the first in catalog order among equals).
TEST_F(IntroUITest, TheStageShowsThePlayersCurrentMonster) {
    Build();
    Seconds(0.6);
    ASSERT_TRUE(intro->_monsterStage);
    EXPECT_EQ(intro->_monsterStage->ShownKind(), "templates/Ember") << "the default monster";
    ASSERT_NE(intro->_monsterStage->Shown(), nullptr);
    EXPECT_EQ(intro->_monsterStage->Shown()->Object().Layer(), Bootcamp::StageLayer);
    ZanPlayerData::SetMonsterLevel("Grub", 0);
    intro->Show();
    EXPECT_EQ(intro->_monsterStage->ShownKind(), "templates/Ember") << "equal levels: catalog order";
    ZanPlayerData::SetMonsterLevel("Grub", 3);
    intro->Show();
    EXPECT_EQ(intro->_monsterStage->ShownKind(), "templates/Grub");
    EXPECT_EQ(intro->_monsterStage->Shown()->PlayerLevel(), 3) << "the copy takes its saved level";
}

TEST_F(IntroUITest, TheCoinFieldFollowsThePlayersCoins) {
    Build();
    ZanPlayerData::GiveMoney(55);
    EXPECT_EQ(intro->moneyField->text->GetText(), "255");
}

TEST_F(IntroUITest, TheTutorialMovesOnAtTheMenuAndAtPlay) {
    // The script must be in place before Build, because Build already shows the intro and that
    // alone moves the tutorial on.
    ScriptedTutorial tutorial(FtueState::WaitForMainMenu);
    Build();
    EXPECT_EQ(tutorial.state, FtueState::WaitForEnterShop) << "showing the intro in WaitForMainMenu advances it";
    // Puts the tutorial back to Start, the state in which the Play tap is expected to advance it.
    tutorial.Set(FtueState::Start);
    Seconds(0.6);
    TapControl("PlayButton");
    EXPECT_EQ(tutorial.state, FtueState::Summon1) << "play in Start advances the tutorial";
}

// After the tutorial was completed the play button still moves the state on
// from Start, unseen; every reader checks whether the tutorial is enabled.
TEST_F(IntroUITest, PlayInStartAdvancesTheTutorialAlsoWhenItIsOff) {
    ScriptedTutorial tutorial(FtueState::Start, /*on=*/false);
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    EXPECT_EQ(tutorial.state, FtueState::Summon1);
    EXPECT_EQ(summons, 1);
}

}  // namespace
}  // namespace zan::testing
