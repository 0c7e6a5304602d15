/*
 * Drives a CombatUI through whole fights and checks its sliding button bar, what its buttons do to
 * the player's monster, and the step-by-step reveal with pulses in the tutorial. Build makes the
 * widgets by hand and wires them to the component, then StartDuel sets the fight going and Seconds
 * or Frames let time pass before the next check. Tests with a tutorial create it before Build, so
 * it already stands in its state when the bar becomes active. Some waits run at time scale 0, to
 * show that the interface moves while the game clock stands.
 */
#include "game/ui/CombatUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/Tween.h"
#include "tests/game/ui/UITestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class CombatUITest : public FightFixture {
protected:
    void Build() {
        auto& canvas = MakeCanvas("FightCanvas");
        bar = &MakeElement("ButtonBar", canvas, {0, -380}, {540, 200});
        // Inactive until the end of Build, so that CombatUI is not active while some of its
        // references are still null.
        bar->SetActive(false);
        attack = &MakeButton("AttackButton", *bar, {-170, 0}, {140, 140});
        // Defend is the one button with a holder: the holder is what gets shown and hidden, while
        // the button inside it is what scales and pulses. Checks of visibility therefore read
        // defendHolder, and checks of scale read defend.
        defendHolder = &MakeElement("Defend", *bar, {0, 0}, {140, 140});
        defend = &MakeButton("DefendButton", *defendHolder, {0, 0}, {140, 140});
        ring = &MakeElement("SpecialRing", *bar, {170, 0}, {168, 168});
        special = &MakeButton("SpecialButton", *bar, {170, 0}, {140, 140});
        shadow = &MakeElement("Shadow", canvas, {0, 0}, {540, 960});
        shadow->SetActive(false);
        ui = &bar->AddComponent<CombatUI>();
        ui->buttonSlider = bar;
        ui->attackButton = attack;
        ui->specialButton = special;
        ui->specialRing = ring;
        ui->defendButton = defendHolder;
        ui->shadow = shadow;
        ui->attackTransform = &attack->Object();
        ui->defenceTransform = &defend->Object();
        ui->specialTransform = &special->Object();
        bar->SetActive(true);
    }
    float BarY() const { return bar->GetTransform().LocalPosition().y; }
    void Click(Button& b) { Tap(UI::ScreenCentre(b)); }

    SceneObject* bar = nullptr;
    SceneObject* defendHolder = nullptr;
    SceneObject* shadow = nullptr;
    SceneObject* ring = nullptr;
    Button *attack = nullptr, *defend = nullptr, *special = nullptr;
    CombatUI* ui = nullptr;
};

TEST_F(CombatUITest, FindsTheFightAndSlidesWithItsStartAndEndOnTheRealClock) {
    Build();
    EXPECT_EQ(ui->Fight(), fight) << "the fight of the scene, when none is authored";
    // The bar was placed at -380 and has to settle at -500, its hidden height, before any fight
    // has begun.
    Seconds(0.35);
    EXPECT_FLOAT_EQ(BarY(), -500);
    StartDuel();
    EXPECT_TRUE(ui->active);
    Time::SetTimeScale(0);  // the slide does not care
    Seconds(0.35);
    EXPECT_FLOAT_EQ(BarY(), 0);
    Time::SetTimeScale(1);
    EXPECT_TRUE(defendHolder->ActiveSelf());
    EXPECT_TRUE(special->Object().ActiveSelf());
    EXPECT_FALSE(Tween::IsTweening(attack->Object())) << "no pulses outside the tutorial";
    Enemy().TakeDamage(1000);
    // The bar leaves only after the post-battle delay; the extra 0.4 s gives the slide time to
    // finish.
    Seconds(ZanFight::PostBattleDelay + 0.4);
    EXPECT_FALSE(ui->active);
    EXPECT_FLOAT_EQ(BarY(), -500);
}

TEST_F(CombatUITest, TheButtonsDriveThePlayerMonster) {
    Build();
    StartDuel();
    Seconds(0.4);
    Click(*attack);
    EXPECT_FLOAT_EQ(Enemy().CurrentHP(), 70);
    // Press and release are sent apart, so that the frames between them can show the defence
    // lasting as long as the pointer is down.
    In().PressPointer(UI::ScreenCentre(*defend));
    Frames(1);
    EXPECT_TRUE(Player().Defending()) << "held";
    Frames(10);
    EXPECT_TRUE(Player().Defending());
    In().ReleasePointer(UI::ScreenCentre(*defend));
    Frames(1);
    EXPECT_FALSE(Player().Defending());
    Seconds(3);
    Click(*special);
    // The special takes 45 from the 70 left after the attack, 70 - 45 = 25, so a missed or doubled
    // blow would fail the check.
    EXPECT_FLOAT_EQ(Enemy().CurrentHP(), 25);
}

TEST_F(CombatUITest, TheTutorialRevealsTheButtonsOneByOneOnTheRealClock) {
    ScriptedTutorial tutorial(FtueState::WaitForBattle);
    Build();
    StartDuel();  // the fight start moves the tutorial on to WaitForAttack
    ASSERT_EQ(tutorial.state, FtueState::WaitForAttack);
    EXPECT_FALSE(defendHolder->ActiveSelf());
    EXPECT_FALSE(special->Object().ActiveSelf());
    EXPECT_FALSE(ring->ActiveSelf()) << "the charge ring hides with its button";
    EXPECT_LT(attack->GetTransform().LocalScale().x, 1) << "scaling in from 0";
    Seconds(0.35);
    EXPECT_EQ(attack->GetTransform().LocalScale(), Vec3::One()) << "scaled in";
    EXPECT_TRUE(ui->attackBounce.IsActive()) << "and pulsing";

    tutorial.Set(FtueState::WaitForEnemy);
    EXPECT_FALSE(defendHolder->ActiveSelf());
    Time::SetTimeScale(0);  // the tutorial stops the game for the block and the special
    tutorial.Set(FtueState::WaitForDefend);
    EXPECT_TRUE(defendHolder->ActiveSelf());
    EXPECT_TRUE(shadow->ActiveSelf());
    Seconds(0.35);
    EXPECT_EQ(defend->GetTransform().LocalScale(), Vec3::One());
    EXPECT_TRUE(ui->defenceBounce.IsActive());
    // The punch swells and falls back, so a single look could miss it; the largest scale over all
    // the frames is kept instead, starting from the resting 1.
    float widest = 1;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: the pulse's wait, then its punch
        Frames(1);
        widest = std::max(widest, defend->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.05f) << "the pulse punches while the game clock stands";

    tutorial.Set(FtueState::WaitForSpecial);
    EXPECT_FALSE(ui->defenceBounce.IsActive());
    EXPECT_FALSE(shadow->ActiveSelf());
    // 0.9 s and then 0.2 s more bracket the 1 s reveal: still hidden at 0.9, there at 1.1.
    Seconds(0.9);
    EXPECT_FALSE(special->Object().ActiveSelf());
    EXPECT_FALSE(ui->specialBounce.IsActive());
    Seconds(0.2);
    EXPECT_TRUE(special->Object().ActiveSelf()) << "1 s of real time, with the game clock stopped";
    EXPECT_TRUE(ring->ActiveSelf()) << "and its ring with it";
    // The tutorial makes the special ready in this state, so it pulses at once.
    EXPECT_TRUE(ui->specialBounce.IsActive());
    Seconds(0.35);
    // Exactly one although the pulse is active, because a pulse waits before it punches.
    EXPECT_EQ(special->GetTransform().LocalScale(), Vec3::One());

    Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_TRUE(ui->attackBounce.IsActive()) << "the attack pulse runs through the tutorial fight";

    Enemy().TakeDamage(1000);
    Seconds(ZanFight::PostBattleDelay + 0.1);
    EXPECT_FALSE(ui->attackBounce.IsActive());
    EXPECT_FALSE(ui->specialBounce.IsActive());
    EXPECT_EQ(attack->GetTransform().LocalScale(), Vec3::One()) << "not left mid-pulse";
}

TEST_F(CombatUITest, TunedSlideRevealAndPulsesFollowTheirFields) {
    ScriptedTutorial tutorial(FtueState::WaitForBattle);
    Build();
    ui->_slideSeconds = 0.6f;
    ui->_hiddenY = -300;
    ui->_pulseWait = 0.1f;
    ui->_pulseStrength = 0.5f;
    ui->_attackPulseSeconds = 0.4f;
    ui->_specialRevealDelay = 0.4f;
    StartDuel();
    Seconds(0.1);
    EXPECT_LT(attack->GetTransform().LocalScale().x, 0.95f) << "a 0.6 s scale-in is under way";
    EXPECT_LT(BarY(), -1) << "and so is the slide";
    Seconds(0.55);
    EXPECT_FLOAT_EQ(BarY(), 0);
    float widest = 1;
    for (int i = 0; i < 30; ++i) {  // 0.5 s: the short wait, then a strong punch
        Frames(1);
        widest = std::max(widest, attack->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.3f);

    Time::SetTimeScale(0);
    tutorial.Set(FtueState::WaitForEnemy);
    tutorial.Set(FtueState::WaitForDefend);
    tutorial.Set(FtueState::WaitForSpecial);
    // 0.3 s and 0.45 s lie on either side of the authored 0.4 s; with the untuned reveal of 1 s
    // the button would still be hidden at the second look.
    Seconds(0.3);
    EXPECT_FALSE(special->Object().ActiveSelf());
    Seconds(0.15);
    EXPECT_TRUE(special->Object().ActiveSelf()) << "after the authored 0.4 s";
    Time::SetTimeScale(1);

    ui->ToggleVisibility(false);
    Seconds(0.65);
    EXPECT_FLOAT_EQ(BarY(), -300);
}

TEST_F(CombatUITest, AfterTheTutorialEveryButtonIsThereWithoutPulses) {
    ScriptedTutorial tutorial(FtueState::TutorialComplete, false);
    Build();
    StartDuel();
    // Long enough for the 1 s reveal and for a pulse's wait and punch to have shown, had the
    // tutorial still been steering the buttons.
    Seconds(1.5);
    EXPECT_TRUE(defendHolder->ActiveSelf());
    EXPECT_TRUE(special->Object().ActiveSelf());
    EXPECT_TRUE(attack->IsInteractable());
    EXPECT_TRUE(defend->IsInteractable());
    EXPECT_FALSE(ui->attackBounce.IsActive());
    EXPECT_EQ(attack->GetTransform().LocalScale(), Vec3::One());
}

}  // namespace
}  // namespace zan::testing
