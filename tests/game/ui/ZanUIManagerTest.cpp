/*
 * Runs the whole set of game screens and checks which of them are active, drawn or under the
 * pointer as play goes on. A test calls Build first, lets time pass so that the screens can
 * settle, then taps controls by name or calls the manager directly. The tests that need fighters
 * tap PlayButton and then Summon before they read the fight. Manager, screens, fight and game
 * state come from the shared fixture.
 */
#include "game/ui/ZanUIManager.h"

#include <gtest/gtest.h>

#include "game/ui/ZanFightUI.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

// Adds nothing to the fixture and only names the suite. GoogleTest builds a new fixture object for
// each test, so the screens are not carried over through its members.
class ZanUIManagerTest : public ScreensFixture {};

TEST_F(ZanUIManagerTest, StartsWithTheWinAndFailScreensHiddenAndTheRosterClosed) {
    Build();
    Seconds(0.4);
    EXPECT_EQ(ZanUIManager::Instance(), manager);
    EXPECT_FALSE(win->Object().ActiveSelf());
    EXPECT_FALSE(fail->Object().ActiveSelf());
    ASSERT_TRUE(manager->_bootcamp);
    EXPECT_FALSE(manager->_bootcamp->IsOpen());
    EXPECT_TRUE(intro->IsShown());
}

TEST_F(ZanUIManagerTest, InTheFirstSecondNoHiddenScreenShowsAndPlayIsReachableWheneverItIsDrawn) {
    Build();
    int drawnFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_FALSE(win->Object().ActiveInHierarchy()) << "the win screen is drawn at frame " << frame;
        EXPECT_FALSE(fail->Object().ActiveInHierarchy()) << "the fail screen is drawn at frame " << frame;
        Button* play = UI::FindButton("PlayButton");
        ASSERT_NE(play, nullptr);
        const RectF r = play->GetComponent<RectTransform>()->ScreenRect();
        // A button that takes no input, or whose rectangle is under a pixel wide or high, counts
        // as not drawn yet, and the frame skips the check below.
        if (play->IsInteractable() && r.w >= 1 && r.h >= 1) {
            ++drawnFrames;
            Graphic* hit = UI::Raycast(UI::ScreenCentre(*play));
            ASSERT_NE(hit, nullptr) << "frame " << frame;
            // The topmost graphic may be a child of the button, such as a label, so the hit is
            // traced up to its Button before the comparison.
            EXPECT_EQ(hit->GetComponentInParent<Button>(), play)
                << "frame " << frame << ": '" << hit->Object().Path() << "' is over PLAY";
        }
        Frames(1);
    }
    // Without this count the test would also pass if the button never became usable, since all 60
    // frames could skip the raycast.
    EXPECT_GT(drawnFrames, 20) << "PLAY is up well within the first second";
}

TEST_F(ZanUIManagerTest, TheRosterAndTheIntroSwapPlaces) {
    ScriptedTutorial tutorial(FtueState::WaitForEnterShop);
    Build();
    Seconds(0.6);
    TapControl("ShopButton");
    // The tutorial was waiting for the shop to be entered, so the same tap that opens the roster
    // also moves it one step on.
    EXPECT_EQ(tutorial.state, FtueState::WaitForSelect);
    EXPECT_TRUE(manager->_bootcamp->IsOpen());
    EXPECT_FALSE(manager->_gameCanvas->Enabled());
    Seconds(0.4);
    // The canvas above is checked right after the tap, but the intro's object only 0.4 s later,
    // which leaves it time to hide.
    EXPECT_FALSE(intro->Object().ActiveSelf());
    manager->ShowBootcamp(false);
    EXPECT_FALSE(manager->_bootcamp->IsOpen());
    EXPECT_TRUE(manager->_gameCanvas->Enabled());
    Seconds(0.4);
    EXPECT_TRUE(intro->IsShown());
    EXPECT_TRUE(Shown("PlayButton"));
}

TEST_F(ZanUIManagerTest, ABeatenUnlockableKindIsQueuedBeforeTheWinScreen) {
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    Summon();
    fight->Fighters().second->TakeDamage(1000);
    // Stops just past the delay, so the queue is read half a second before the win screen is
    // expected. That gap shows that the unlock does not wait for the screen.
    Seconds(ZanFight::PostBattleDelay + 0.02);
    EXPECT_EQ(ZanUnlockUI::Queue(), std::vector<std::string>{"Grub"}) << "Grub is in the catalog, not owned";
    Seconds(0.5);
    EXPECT_TRUE(win->IsShown());
}

TEST_F(ZanUIManagerTest, AnyStateChangeHidesTheWinScreen) {
    Build();
    manager->ShowWinScreen(nullptr, true);
    Seconds(0.4);
    EXPECT_TRUE(win->IsShown());
    // The screen was opened by hand and no fight was played, so the write to the game state is
    // what has to take it down.
    state.SetValue(GameState::Reload);
    Seconds(0.4);
    EXPECT_FALSE(win->Object().ActiveSelf());
}

TEST_F(ZanUIManagerTest, TheAuthoredHudKeepsToThePortraitSafeArea) {
    // A phone's notch takes 40 px at the top, its gesture bar 60 px below.
    Screen::SetSafeArea({0, 60, 540, 860});
    // The safe area counts y from the bottom: it starts at 60 and is 860 high, so it ends at 920
    // and leaves 40 of the 960 pixels at the top.
    Build();
    Seconds(0.6);
    TapControl("PlayButton");
    Summon();
    Seconds(0.6);
    for (const char* name : {"PauseButton", "AttackButton", "DefendButton", "SpecialButton"}) {
        Button* b = UI::FindButton(name);
        ASSERT_NE(b, nullptr) << name;
        // ScreenRect counts y from the top instead, so a control has to lie between 40 and 900.
        // Half a pixel is allowed for rounding.
        const RectF r = b->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(r.y, 40 - 0.5f) << name << " reaches under the notch";
        EXPECT_LE(r.y + r.h, 960 - 60 + 0.5f) << name << " reaches into the gesture bar";
    }
    const RectF top = FindComponent<ZanFightUI>(true)->_topUI->ScreenRect();
    EXPECT_NEAR(top.y, 40, 0.5f) << "the bars sit right below the notch";
}

TEST_F(ZanUIManagerTest, TheAuthoredHudServesAFightThroughItsNamedControls) {
    Build();
    Seconds(0.6);
    EXPECT_FALSE(Shown("AttackButton")) << "no fight controls before the fight";
    TapControl("PlayButton");
    Summon();
    Seconds(0.6);
    auto* hud = FindComponent<ZanFightUI>(true);
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->_canvas->Enabled());
    ZanMonster& enemy = *fight->Fighters().second;
    TapControl("AttackButton");
    EXPECT_FLOAT_EQ(enemy.CurrentHP(), 70);
    // Pressed and released in separate steps, because a tap would let go before the held state
    // could be read.
    In().PressPointer(UI::ScreenCentre(*UI::FindButton("DefendButton")));
    Frames(2);
    EXPECT_TRUE(fight->Fighters().first->Defending()) << "held";
    In().ReleasePointer(UI::ScreenCentre(*UI::FindButton("DefendButton")));
    Frames(1);
    EXPECT_FALSE(fight->Fighters().first->Defending());
    Seconds(1);
    // The hit points were read straight after the tap, the number on the HUD only after a wait, so
    // it may catch up with the hit in its own time.
    EXPECT_EQ(hud->_enemyHealthNumber->GetText(), "70");
    Seconds(2.5);
    TapControl("SpecialButton");
    // From 70 down to 25: the special takes 45, and the enemy lost nothing during the waits in
    // between.
    EXPECT_FLOAT_EQ(enemy.CurrentHP(), 25);
}

}  // namespace
}  // namespace zan::testing
