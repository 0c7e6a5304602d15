/*
 * Checks that the pause menu stops and resumes the game, that the back key reaches the right
 * screen first, and that the menu's controls change and save settings. The fixture adds the
 * shipped menu to the test screens and, where a test needs it, plays on into a live fight. To
 * prove a pause, a test notes Time::GameTime(), lets real seconds pass and compares. Focus, the
 * modal canvas and the key mapping are shared state, so the order in which screens open and close
 * matters.
 */
#include "game/ui/PauseMenu.h"

#include <gtest/gtest.h>

#include "platform/core/AppFocus.h"
#include "platform/core/Time.h"
#include "game/ui/ZanFightUI.h"
#include "platform/core/Find.h"
#include "services/ads/AdManager.h"
#include "services/haptics/HapticService.h"
#include "tests/game/ui/ScreensTestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class PauseMenuTest : public ScreensFixture {
protected:
    // A test may end with the menu still modal, or stop early with the focus lost; both are global
    // and would reach the next test.
    ~PauseMenuTest() override {
        AppFocus::Set(true);
        UI::SetModalCanvas(nullptr);
    }
    void BuildWithMenu() {
        Build();
        // Only the menu comes from the shipped content here; the root returns to the test data as
        // soon as it is loaded.
        Content::SetRoot(ZAN_SOURCE_DIR "/content");
        menu = Content::LoadTemplate("templates/ui/PauseMenu")->Instantiate().GetComponent<PauseMenu>();
        Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/ui/data");
        Seconds(0.6);
    }
    // Into a live fight with the HUD in place.
    void StartFight() {
        TapControl("PlayButton");
        Summon();
        Seconds(0.6);
    }
    // Press and release each get a frame of their own, so the key is seen going down and coming
    // up.
    void PressKey(Key key) {
        In().PressKey(key);
        Frames(1);
        In().ReleaseKey(key);
        Frames(1);
    }

    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, TheHudsPauseButtonStopsTheFightUntilResume) {
    BuildWithMenu();
    StartFight();
    ZanMonster& player = *fight->Fighters().first;
    const float health = player.CurrentHP();
    TapControl("PauseButton");
    ASSERT_TRUE(menu->IsOpen());
    // One frame for the pause to take hold before the clock is noted.
    Frames(1);
    const double stopped = Time::GameTime();
    Seconds(6);  // long enough for the enemy to strike several times
    EXPECT_NEAR(Time::GameTime(), stopped, 1e-9) << "the fight clock stands still";
    EXPECT_FLOAT_EQ(player.CurrentHP(), health);

    // Space needs a route to the attack button first, or the press would change nothing even
    // without the menu. An unchanged NextAttack() then means that no attack was made.
    UI::MapKey(Key::Space, "AttackButton");
    const double nextAttack = player.NormalAttack().NextAttack();
    PressKey(Key::Space);
    EXPECT_EQ(player.NormalAttack().NextAttack(), nextAttack) << "keys do not reach the fight behind the menu";

    TapControl("PauseResumeButton");
    EXPECT_FALSE(menu->IsOpen());
    Seconds(0.5);
    EXPECT_GT(Time::GameTime(), stopped + 0.4);
}

TEST_F(PauseMenuTest, EscapeClosesTheBootcampFirstThenTogglesTheMenu) {
    BuildWithMenu();
    TapControl("ShopButton");
    ASSERT_TRUE(manager->_bootcamp->IsOpen());
    PressKey(Key::Escape);
    EXPECT_FALSE(manager->_bootcamp->IsOpen());
    EXPECT_FALSE(menu->IsOpen());
    Seconds(0.4);
    EXPECT_TRUE(intro->IsShown()) << "closing the roster brings the intro back";
    PressKey(Key::Escape);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(Shown("PauseQuitButton"));
    PressKey(Key::Escape);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(Shown("PauseResumeButton"));
}

// An advertisement over the open roster holds the keys: Escape neither
// closes the roster behind it nor pauses the game under it, until it ends.
TEST_F(PauseMenuTest, NothingBehindAnAdvertisementTakesTheBackKey) {
    BuildWithMenu();
    TapControl("ShopButton");
    ASSERT_TRUE(manager->_bootcamp->IsOpen());
    UI::MapKey(Key::Escape, "BootcampCloseButton");  // the key bindings' route for Back
    bool rewarded = false;
    AdManager::ShowRewarded("UpgradeMonsterWithAd", "Ember", [&] { rewarded = true; }, [] {});
    Frames(3);
    ASSERT_TRUE(adScreen->Visible());
    // Pressed twice, so that a first press which only cleared the way for a second would be found
    // out.
    for (int i = 0; i < 2; ++i) {
        PressKey(Key::Escape);
        EXPECT_TRUE(manager->_bootcamp->IsOpen()) << "Escape " << i + 1;
        EXPECT_FALSE(menu->IsOpen()) << "Escape " << i + 1;
    }
    EXPECT_TRUE(adScreen->Visible());
    Seconds(sim.rewardedSeconds + 0.5);
    EXPECT_TRUE(rewarded);
    ASSERT_FALSE(adScreen->Visible());
    EXPECT_EQ(UI::ModalCanvas(), nullptr) << "the keys come back with the ad's end";
    // The same key that did nothing twice now closes the roster, so it was the advertisement that
    // held it back.
    PressKey(Key::Escape);
    EXPECT_FALSE(manager->_bootcamp->IsOpen());
}

TEST_F(PauseMenuTest, AScreenThatMapsEscapeToItsOwnBackControlGoesFirst) {
    BuildWithMenu();
    UI::MapKey(Key::Escape, "ShopButton");  // stands in for a dialog's skip
    // With the menu closed, Back() depends on the control Escape is mapped to: if that is on show
    // the menu stays closed, and if no such control is found the menu opens. Once open, the menu
    // closes whatever the mapping says.
    menu->Back();
    EXPECT_FALSE(menu->IsOpen());
    UI::MapKey(Key::Escape, "NoSuchButton");
    menu->Back();
    EXPECT_TRUE(menu->IsOpen()) << "a mapping to nothing shown leaves Escape to the menu";
    UI::MapKey(Key::Escape, "ShopButton");
    menu->Back();
    EXPECT_FALSE(menu->IsOpen()) << "the open menu closes, whatever lies behind it";
}

TEST_F(PauseMenuTest, LosingFocusHoldsTheGameAndItsReturnGoesOnWithoutAJump) {
    BuildWithMenu();
    StartFight();
    AppFocus::Set(false);
    Frames(1);
    const double held = Time::GameTime();
    Seconds(5);
    EXPECT_NEAR(Time::GameTime(), held, 1e-9);
    EXPECT_TRUE(PauseMenu::GamePaused());
    AppFocus::Set(true);
    Frames(2);
    EXPECT_GT(Time::GameTime(), held);
    // Two frames at 60 a second are 2 / 60 = 0.033 s; had the 5 s without focus been made up, the
    // clock would be far beyond that.
    EXPECT_LE(Time::GameTime(), held + 2.0 / 60 + 1e-9) << "the clock goes on from where it stood";
    EXPECT_FALSE(PauseMenu::GamePaused());

    // The focus coming back does not resume a game the player paused.
    menu->Open();
    AppFocus::Set(false);
    AppFocus::Set(true);
    Frames(1);
    const double paused = Time::GameTime();
    Seconds(1);
    EXPECT_NEAR(Time::GameTime(), paused, 1e-9);
    EXPECT_TRUE(menu->IsOpen());
}

TEST_F(PauseMenuTest, ItsControlsWriteTheSettingsAndAskForTheControlsPage) {
    BuildWithMenu();
    int controlsPages = 0;
    // Declared after the counter its handler writes to, so the connection is destroyed before the
    // counter is.
    ScopedConnection page = PauseMenu::ControlsRequested().Add([&] { ++controlsPages; });
    menu->Open();
    Frames(1);
    EXPECT_FLOAT_EQ(UI::FindSelectable("MusicVolumeSlider")->GetComponent<Slider>()->Value(),
                    SavedKeys::VolumeMusicDefault);
    Tap(UI::ScreenCentre(*UI::FindSelectable("MasterVolumeSlider")));  // the middle of the slider
    EXPECT_EQ(Saved(SavedKeys::VolumeMaster), "0.5");
    ASSERT_NE(UI::FindToggle("PauseVibrationToggle"), nullptr);
    Tap(UI::ScreenCentre(*UI::FindToggle("PauseVibrationToggle")));
    EXPECT_FALSE(HapticService::HapticsEnabled().Value());
    TapControl("PauseControlsButton");
    EXPECT_EQ(controlsPages, 1);

    // What another screen changed meanwhile shows on the next opening.
    menu->Close();
    HapticService::HapticsEnabled().SetValue(true);
    menu->Open();
    EXPECT_TRUE(UI::FindToggle("PauseVibrationToggle")->IsOn());
    EXPECT_FALSE(Eng().QuitRequested());
    TapControl("PauseQuitButton");
    EXPECT_TRUE(Eng().QuitRequested());
}

// A switch of language from the menu reaches every shown text at once,
// the menu's own and those of the screens behind it, and is saved.
TEST_F(PauseMenuTest, TheLanguageButtonsSwitchEveryShownTextAtOnceAndSaveTheChoice) {
    BuildWithMenu();
    StartFight();
    TapControl("PauseButton");
    ASSERT_TRUE(menu->IsOpen());
    SceneObject& hud = FindComponent<ZanFightUI>(true)->Object();
    // Cuts off the root's own name, as the search starts below the root: 9 characters for
    // "FightHUD/", 10 for "PauseMenu/", so "PauseMenu/Panel/Title" becomes "Panel/Title". Any path
    // without the first prefix is taken as one of the menu's.
    auto find = [&](const std::string& path) {
        return path.starts_with("FightHUD/") ? hud.Find(path.substr(9)) : menu->Object().Find(path.substr(10));
    };
    // A missing object yields a text naming its path, so a failed check says what was not found
    // instead of reading through a null pointer.
    auto label = [&](const std::string& path) {
        SceneObject* o = find(path);
        return o ? o->GetComponent<Text>()->GetText() : "(no " + path + ")";
    };
    const char* title = "PauseMenu/Panel/Title";
    const char* attack = "FightHUD/ButtonBar/AttackButton/Label";
    ASSERT_EQ(label(title), "PAUSED");
    ASSERT_EQ(label(attack), "ATTACK");
    // Kept as it reads in English, to compare with after each switch of language.
    const std::string fighter = label("FightHUD/TopUI/PlayerMonster");
    EXPECT_TRUE(find("PauseMenu/Panel/LanguageRow/LanguageEn/Selected")->ActiveSelf());

    TapControl("LanguageZh");
    EXPECT_EQ(label(title), "已暂停") << "the open menu itself";
    EXPECT_EQ(label(attack), "攻击") << "the HUD behind it";
    EXPECT_NE(label("FightHUD/TopUI/PlayerMonster"), fighter) << "texts made from names and numbers too";
    EXPECT_EQ(label("PauseMenu/Panel/LanguageRow/LanguageEn/Label"), "English") << "each language in its own name";
    EXPECT_TRUE(find("PauseMenu/Panel/LanguageRow/LanguageZh/Selected")->ActiveSelf());
    EXPECT_FALSE(find("PauseMenu/Panel/LanguageRow/LanguageEn/Selected")->ActiveSelf());
    EXPECT_EQ(Saved(SavedKeys::Language), "\"zh\"");

    TapControl("LanguageEn");
    EXPECT_EQ(label(title), "PAUSED");
    EXPECT_EQ(label("FightHUD/TopUI/PlayerMonster"), fighter);
    EXPECT_EQ(Saved(SavedKeys::Language), "\"en\"");
}

}  // namespace
}  // namespace zan::testing
