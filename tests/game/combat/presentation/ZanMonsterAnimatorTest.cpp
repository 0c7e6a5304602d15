/*
 * Checks how a monster's attacks, blocks and hits drive its animator, and how the animator in turn
 * decides when an attack lands. Starting an attack sets a speed and a trigger and leaves a
 * callback pending; the hit event in the animation runs that callback, and only then does the
 * target lose hit points. A newer attack replaces the pending callback, and a switched-off
 * animator runs it at once, since no event would come. The tests step through frames around the
 * hit event at 0.31 s of state time and read the enemy's hit points on both sides of it.
 */
#include "game/combat/presentation/ZanMonsterAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using namespace presentation_test;
using combat_test::MakeTable;

namespace {

// The duel is not started by the constructor, because one test needs no fighters and uses a
// scratch animator instead.
class ZanMonsterAnimatorTest : public zan::testing::EngineTest {
protected:
    // Normal attack 20 damage at speed 2; special 40 damage at speed 0.5.
    void StartDuel() {
        // Only the player has an animator. The enemy's attacks therefore land at once, and any
        // delay seen in these tests comes from the player's side.
        player = MakePresentedMonster("Ember", MakeTable({10}), MakeTable({100}, {20, 1, 0, 2}, {40, 8, 0, 0.5f}));
        enemy = MakePresentedMonster("Grub", MakeTable({100}), nullptr, false);
        player.monster->SetAsPlayer();
        enemy.monster->SetAsMonster(0);
        player.monster->Target(enemy.monster);
        enemy.monster->Target(player.monster);
        player.monster->Activate();
        enemy.monster->Activate();
        // Gives both attacks time to become ready, so that each test can start with either one.
        Seconds(8.1);
    }

    TestContent content;
    PresentedMonster player, enemy;
};

TEST_F(ZanMonsterAnimatorTest, ANormalAttackLandsAtItsHitEventScaledByItsSpeed) {
    StartDuel();
    player.monster->AttackCurrentTarget();
    // Speed and trigger are set within the call itself; the state changes only when a frame runs.
    EXPECT_FLOAT_EQ(player.anim->GetFloat("NormalAttackSpeed"), 2);
    // Nine frames at speed 2 are 0.30 s of state time, just short of the event at 0.31 s; the
    // tenth makes it 0.333 s and the hit lands.
    EXPECT_TRUE(player.anim->IsTriggerSet("Attack"));
    // The event sits at 0.31 s of the state; at speed 2 that is 0.155 s of game time.
    Frames(9);  // 0.15 s
    EXPECT_EQ(player.anim->CurrentStateName(), "Attack");
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 100);
    EXPECT_TRUE(player.animator->HasPendingAttack());
    Frames(1);  // 0.167 s
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 80);
    EXPECT_FALSE(player.animator->HasPendingAttack());
    EXPECT_FALSE(player.monster->AttackingAny());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 80) << "each attack lands once";
    EXPECT_EQ(player.anim->CurrentStateName(), "Idle");
}

TEST_F(ZanMonsterAnimatorTest, ASpecialAttackPlaysItsOwnAnimationAtItsOwnSpeed) {
    StartDuel();
    player.monster->AttackSpecialCurrentTarget();
    EXPECT_FLOAT_EQ(player.anim->GetFloat("SpecialAttackSpeed"), 0.5f);
    EXPECT_FLOAT_EQ(player.anim->GetFloat("NormalAttackSpeed"), 1) << "untouched";
    Frames(1);
    EXPECT_EQ(player.anim->CurrentStateName(), "Special");
    Seconds(0.6);  // 0.31 s of state time at speed 0.5 needs 0.62 s
    // With the frame above about 0.617 s have passed, which at half speed is some 0.308 s of state
    // time: just before the event. Three more frames carry it past.
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 100);
    Seconds(0.05);
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 60);
}

// The special's charge (what the templates hang its shake and sound on)
// comes whether or not the set has a special animation.
TEST_F(ZanMonsterAnimatorTest, WithoutASpecialAnimationTheSpecialPlaysTheAttackAndStillCharges) {
    StartDuel();
    std::vector<bool> charging;
    // Connected before the attack starts, as the charge is reported within the attack call itself.
    engine::ScopedConnection c =
        player.monster->Events().OnSpecialAttackCharging().Add([&](bool on) { charging.push_back(on); });
    // Tells the animator that its set has no special animation; the controller still has one, so a
    // wrongly set Special trigger would be noticed.
    player.animator->_hasSpecial = false;
    player.monster->AttackSpecialCurrentTarget();
    EXPECT_FLOAT_EQ(player.anim->GetFloat("NormalAttackSpeed"), 0.5f);
    EXPECT_TRUE(player.anim->IsTriggerSet("Attack"));
    EXPECT_FALSE(player.anim->IsTriggerSet("Special"));
    EXPECT_FALSE(player.monster->SpecialAttack().HasCamToken()) << "no close-up without a special animation";
    EXPECT_EQ(charging, (std::vector<bool>{true}));
    // At half speed 0.7 s is 0.35 s of state time, past the event. The damage is still the
    // special's 40, although the normal animation played.
    Seconds(0.7);
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 60);
    EXPECT_EQ(charging, (std::vector<bool>{true, false}));
}

TEST_F(ZanMonsterAnimatorTest, ASpecialDuringANormalAttackReplacesItsPendingHit) {
    StartDuel();
    player.monster->AttackCurrentTarget();
    // Three frames at speed 2 are 0.1 s of state time, so the normal hit is still pending when the
    // special starts.
    Frames(3);
    player.monster->AttackSpecialCurrentTarget();
    Seconds(1);
    // Had both landed, the enemy would be down to 40; had only the normal one, it would stand at
    // 80.
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 60) << "only the special lands";
    EXPECT_TRUE(player.monster->NormalAttack().IsAvailable()) << "the normal attack was not consumed";
}

TEST_F(ZanMonsterAnimatorTest, AttackRunsThePendingCallbackOnce) {
    StartDuel();
    int calls = 0;
    player.animator->NormalAttack(1, [&] { ++calls; });
    player.animator->NormalAttack(1, [&] { calls += 10; });  // a newer attack replaces it
    player.animator->Attack();
    player.animator->Attack();
    // A first callback that also ran would give 11, and a second run of the newer one 20.
    EXPECT_EQ(calls, 10);
}

TEST_F(ZanMonsterAnimatorTest, DefendSetsTheDefensePoseOnlyWhenTheSetHasOne) {
    StartDuel();
    player.monster->Defend(true);
    EXPECT_TRUE(player.anim->GetBool("Defense"));
    Frames(1);
    EXPECT_EQ(player.anim->CurrentStateName(), "Defend");
    player.monster->Defend(false);
    EXPECT_FALSE(player.anim->GetBool("Defense"));

    // The pose was switched off just before, so a Defense flag found set now could only come from
    // this second block.
    player.animator->_hasDefend = false;
    player.monster->Defend(true);
    EXPECT_FALSE(player.anim->GetBool("Defense")) << "no parameter changes without a defence pose";
    EXPECT_TRUE(player.shield->ActiveSelf()) << "the shield still follows the defence event";
}

TEST_F(ZanMonsterAnimatorTest, AHitTakenPunchesTheScaleAndSettlesBack) {
    StartDuel();
    engine::Transform& t = player.animator->GetTransform();
    enemy.monster->AttackCurrentTarget();  // lands at once: the enemy has no animator
    ASSERT_FLOAT_EQ(player.monster->CurrentHP(), 80);
    Frames(2);
    EXPECT_NE(t.LocalScale(), engine::Vec3::One()) << "punching";
    EXPECT_EQ(player.anim->CurrentStateName(), "Hit") << "the flinch plays when no attack is pending";
    // Called on the animator directly, so it punches again without costing hit points. A punch
    // that took the half-punched scale as its resting size would settle at the wrong one.
    player.animator->TakeHit();  // a second hit mid-punch
    Frames(1);
    Seconds(0.15);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);
    EXPECT_NEAR(t.LocalScale().y, 1, 1e-4f) << "punches do not pile up";
}

TEST_F(ZanMonsterAnimatorTest, AnAuthoredHitPunchIsReadAndOneOutOfRangeRefused) {
    zan::testing::ScratchContent scratch;
    // The authored punch is 0.5 over 0.4 s, far enough from the defaults that a value left unread
    // would show.
    auto& animator = scratch.Instantiate<ZanMonsterAnimator>(
        "ZanMonsterAnimator", R"("_hitPunch": 0.5, "_hitPunchDuration": 0.4, "_hitPunchVibrato": 4)");
    engine::Transform& t = animator.GetTransform();
    animator.TakeHit();
    // The punch swings back and forth, so the largest scale over all frames is kept instead of
    // trusting a single one.
    float widest = 1;
    for (int i = 0; i < 18; ++i) {  // 0.3 s: still punching where the default 0.1 s has settled
        Frames(1);
        widest = std::max(widest, t.LocalScale().x);
    }
    EXPECT_GT(widest, 1.3f) << "half a unit of punch, not a tenth";
    EXPECT_NE(t.LocalScale(), engine::Vec3::One());
    // Brings the time to 0.45 s, past the authored 0.4 s, so the scale must be back at 1.
    Seconds(0.15);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-4f);

    scratch.ExpectRefused("ZanMonsterAnimator", R"("_hitPunchElasticity": 1.5)", "_hitPunchElasticity",
                          "must be from 0 to 1");
}

TEST_F(ZanMonsterAnimatorTest, TheFlinchNeverInterruptsAnAttackUnderWay) {
    StartDuel();
    player.monster->AttackCurrentTarget();
    Frames(2);
    player.animator->TakeHit();
    // The trigger must not even be set: left waiting, it could still cut the attack short a frame
    // later.
    EXPECT_FALSE(player.anim->IsTriggerSet("TakeHit"));
    // With the two frames before it this makes about 0.233 s, beyond the 0.155 s a hit needs at
    // speed 2.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 80);
}

TEST_F(ZanMonsterAnimatorTest, AnAttackOnASwitchedOffAnimatorLandsAtOnce) {
    StartDuel();
    // Without a running animator the hit event would never arrive, and the attack would stay
    // pending for good.
    player.anim->SetEnabled(false);
    player.monster->AttackCurrentTarget();
    EXPECT_FLOAT_EQ(enemy.monster->CurrentHP(), 80);
    EXPECT_FALSE(player.monster->AttackingAny());
}

}  // namespace
