/*
 * Wires a ZanFightUI by hand from plain elements and lets real duels drive it, checking the panel
 * slides, health bars and trails, counting numbers, special charge and attack handlers. The tests
 * never hand the fight to the HUD, which picks it up when the duel starts. Both monsters start
 * with 100 health. Ember's normal attack takes 30 and its special 45, which gives the expected
 * values. Most checks sample a moment in a timed animation, so the waits depend on each other and
 * add up within a test.
 */
#include "game/ui/ZanFightUI.h"

#include <gtest/gtest.h>

#include "tests/game/ui/UITestSupport.h"

using namespace engine;

namespace zan::testing {
namespace {

class ZanFightUITest : public FightFixture {
protected:
    ZanFightUITest() {
        auto& hud = SceneObject::Create("HUD");
        // Kept inactive until the fields below are bound, so that the HUD comes up fully wired.
        hud.SetActive(false);
        canvas = &hud.AddComponent<Canvas>();
        auto& top = MakeElement("Top", hud, {0, 0}, {540, 200});
        auto& bottom = MakeElement("Bottom", hud, {0, 0}, {540, 300});
        ui = &hud.AddComponent<ZanFightUI>();
        ui->_topUI = top.GetComponent<RectTransform>();
        ui->_bottomUI = bottom.GetComponent<RectTransform>();
        auto bar = [&](const char* name) {
            auto& img = MakeElement(name, top, {0, 0}, {200, 20}).AddComponent<UIImage>();
            img.SetFillMethod(FillMethod::Horizontal);
            return &img;
        };
        auto number = [&](const char* name) { return &MakeElement(name, top, {0, 0}, {80, 30}).AddComponent<Text>(); };
        ui->_playerHealthBar = bar("PlayerBar");
        ui->_playerHealthBarTrail = bar("PlayerTrail");
        ui->_enemyHealthBar = bar("EnemyBar");
        ui->_enemyHealthBarTrail = bar("EnemyTrail");
        ui->_playerHealthNumber = number("PlayerHP");
        ui->_enemyHealthNumber = number("EnemyHP");
        // Two charge images, so that the tests can tell whether the HUD updates the whole list or
        // just the first entry.
        for (const char* n : {"Charge1", "Charge2"}) {
            auto& img = MakeElement(n, bottom, {0, 0}, {60, 60}).AddComponent<UIImage>();
            img.SetFillMethod(FillMethod::Radial360);
            ui->_specialAttackTimer.push_back(&img);
        }
        hud.SetActive(true);
    }
    float Fill(const Ref<UIImage>& i) const { return i->FillAmount(); }
    float BottomY() const { return ui->_bottomUI->AnchoredPosition().y; }
    float TopY() const { return ui->_topUI->AnchoredPosition().y; }

    Canvas* canvas;
    ZanFightUI* ui;
};

TEST_F(ZanFightUITest, HiddenUntilTheFightStartsThenThePanelsSlideIn) {
    EXPECT_FALSE(canvas->Enabled());
    fight->SetupFightScene(arena, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    Seconds(1.0);
    EXPECT_FALSE(canvas->Enabled()) << "the start delay is still running";
    // At 1.55 s the start delay has just passed, so the panels are sampled near their hidden
    // places, at the beginning of the slide.
    Seconds(0.55);
    ASSERT_EQ(ui->Fight(), fight);
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_LT(BottomY(), -100) << "the lower panel comes from below";
    EXPECT_GT(TopY(), 50) << "the upper panel from above";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(BottomY(), 0);
    EXPECT_FLOAT_EQ(TopY(), 0);
    Seconds(0.5);  // the numbers count up from 0 over 1 s (player) and 0.6 s (enemy)
    EXPECT_EQ(ui->_playerHealthNumber->GetText(), "100");
    EXPECT_EQ(ui->_enemyHealthNumber->GetText(), "100");
}

TEST_F(ZanFightUITest, AHitMovesTheBarThenTheTrailThenTheNumber) {
    StartDuel();
    Seconds(1.2);
    PlayerHits();  // 100 -> 70
    // Falls between the stages: the bar has arrived, the trail has not started and the number is
    // still counting. Another 0.5 s finishes all of them.
    Seconds(0.32);
    EXPECT_NEAR(Fill(ui->_enemyHealthBar), 0.7f, 1e-4);
    EXPECT_FLOAT_EQ(Fill(ui->_enemyHealthBarTrail), 1) << "the trail waits";
    EXPECT_NE(ui->_enemyHealthNumber->GetText(), "70") << "the number is still counting";
    Seconds(0.5);
    EXPECT_NEAR(Fill(ui->_enemyHealthBarTrail), 0.7f, 1e-4);
    EXPECT_EQ(ui->_enemyHealthNumber->GetText(), "70");
    EXPECT_FLOAT_EQ(Fill(ui->_playerHealthBar), 1) << "the other side is untouched";
}

TEST_F(ZanFightUITest, AKillingBlowShowsZeroAndAnEmptyBarAndTheEndHidesTheHud) {
    StartDuel();
    // PlayerHits waits out the cool-down each time, so all four hits land: 100 - 4 * 30 = -20. The
    // HUD must show that as 0.
    for (int i = 0; i < 4; ++i) PlayerHits();  // 100 -> -20
    ASSERT_LT(Enemy().CurrentHP(), 0);
    Seconds(1.0);
    EXPECT_EQ(ui->_enemyHealthNumber->GetText(), "0");
    EXPECT_FLOAT_EQ(Fill(ui->_enemyHealthBar), 0);
    EXPECT_FLOAT_EQ(Fill(ui->_enemyHealthBarTrail), 0);
    EXPECT_TRUE(canvas->Enabled());
    Seconds(0.6);  // FightEnded, 1.5 s after the death
    // Gives the panels time to slide out, since the canvas is turned off by the end of the slide.
    Seconds(0.55);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FLOAT_EQ(BottomY(), -480);
    EXPECT_FLOAT_EQ(TopY(), 320);
    // Health changes of the old fight no longer reach the HUD.
    Enemy().SetMaxHP(50);
    Enemy().TakeDamage(0);
    Seconds(1);
    EXPECT_EQ(ui->_enemyHealthNumber->GetText(), "0");
}

TEST_F(ZanFightUITest, TunedSlidesBarsAndNumbersFollowTheirFields) {
    // All fields are changed before the duel starts, so its first slide already runs with them.
    ui->_panelSeconds = 1;
    ui->_bottomHiddenY = -200;
    ui->_topHiddenY = 150;
    ui->_barSeconds = 0.1f;
    ui->_enemyNumberSeconds = 0.2f;
    fight->SetupFightScene(arena, grub, false);
    fight->StartSummoning();
    token->Complete(ember);
    // About 0.05 s into a slide of 1 s, so the lower panel has left -200 but is still below -120.
    Seconds(ZanFight::StartDelay + 0.05);
    EXPECT_GT(BottomY(), -200) << "on its way from the authored place";
    EXPECT_LT(BottomY(), -120);
    Seconds(0.15);
    EXPECT_LT(BottomY(), -1) << "a 1 s slide is still under way at 0.2 s";
    // Brings the slide to about 1.05 s, just past its tuned length.
    Seconds(0.85);
    EXPECT_FLOAT_EQ(BottomY(), 0);
    PlayerHits();  // 100 -> 70
    Seconds(0.12);
    EXPECT_NEAR(Fill(ui->_enemyHealthBar), 0.7f, 1e-4) << "a 0.1 s bar";
    // 0.22 s after the hit in all, just past the tuned count of 0.2 s.
    Seconds(0.1);
    EXPECT_EQ(ui->_enemyHealthNumber->GetText(), "70") << "a 0.2 s count";
    // Called while the duel is still running. Sliding out takes the same tuned second as sliding
    // in.
    ui->Hide();
    Seconds(1.05);
    EXPECT_FLOAT_EQ(BottomY(), -200);
    EXPECT_FLOAT_EQ(TopY(), 150);
    EXPECT_FALSE(canvas->Enabled());
}

TEST_F(ZanFightUITest, TheSpecialChargeFillsAsTheCooldownRunsOutAndEmptiesOnUse) {
    StartDuel();
    Frames(1);
    // The cool-down already runs during the start delay, so about 1.55 of 4 s gives a fill near
    // 0.39.
    float early = Fill(ui->_specialAttackTimer[0]);
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(early, 0.5f) << "1.5 s of a 4 s cool-down have passed";
    // Brings the total to about 4.15 s, past the full cool-down.
    Seconds(2.6);
    for (auto& i : ui->_specialAttackTimer) EXPECT_FLOAT_EQ(i->FillAmount(), 1) << "ready: every image is full";
    fight->PlayerAttackSpecial();
    Frames(1);
    for (auto& i : ui->_specialAttackTimer) EXPECT_LT(i->FillAmount(), 0.01f);
    // Half of the 4 s cool-down after the use, hence a fill of 0.5.
    Seconds(2);
    EXPECT_NEAR(Fill(ui->_specialAttackTimer[1]), 0.5f, 0.02f);
}

TEST_F(ZanFightUITest, TheAttackHandlerIsIgnoredWhileTheTutorialWaitsForTheSpecial) {
    StartDuel();
    {
        // The scripted state lasts only for this block, so the handlers below run without it.
        ScriptedTutorial tutorial(FtueState::WaitForSpecial);
        Seconds(1);
        ui->NormalAttack();
        EXPECT_FLOAT_EQ(Enemy().CurrentHP(), 100);
        ui->Defend(true);
        EXPECT_TRUE(Player().Defending()) << "defence still works";
        ui->Defend(false);
    }
    // Works without any further wait, so it was the tutorial and not a cool-down that held back
    // the earlier call.
    ui->NormalAttack();
    EXPECT_FLOAT_EQ(Enemy().CurrentHP(), 70);
    // The special needs its 4 s cool-down. Its 45 damage then takes 70 down to 25.
    Seconds(3);
    ui->SpecialAttack();
    EXPECT_FLOAT_EQ(Enemy().CurrentHP(), 25);
}

}  // namespace
}  // namespace zan::testing
