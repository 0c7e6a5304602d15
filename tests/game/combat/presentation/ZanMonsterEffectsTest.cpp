/*
 * Checks what a monster shows in the scene when it is summoned, leaves, strikes, is hit or is
 * defeated. The tests call the monster's own methods or the effects' handlers, step time, then
 * count scene roots by name and compare transforms. Times are chosen to fall on both sides of each
 * delay, so a changed duration fails on one side or the other. Effects are roots of their own and
 * not children of the monster, which is why they can outlast it and why counts add up over a test.
 */
#include "game/combat/presentation/ZanMonsterEffects.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/combat/ZanFight.h"
#include "game/combat/presentation/FloatingDamageNumber.h"
#include "game/combat/presentation/WorldText.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/graphics/EllipseShape.h"
#include "tests/game/combat/presentation/PresentationTestSupport.h"
#include "tests/support/TestEngine.h"

using namespace presentation_test;
using combat_test::MakeTable;
using engine::Vec3;

namespace {

// Compares axis by axis with a small tolerance, because tweened values carry rounding. A failure
// is reported at a line of this helper, so look for the test's name to find the caller.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ZanMonsterEffectsTest : public zan::testing::EngineTest {
protected:
    TestContent content;
};

TEST_F(ZanMonsterEffectsTest, EnemySummonPopsInOverOneSecondOncePerEnable) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->SetAsMonster(0);
    engine::Transform& t = m.monster->GetTransform();
    // A scale other than 1 shows that the pop-in returns to the monster's own scale and not to a
    // fixed one.
    t.SetLocalScale({2, 2, 2});
    m.monster->Summon();
    // Zero is set inside Summon, before any frame, so the monster is never seen at full size
    // first.
    ExpectNear(t.LocalScale(), Vec3::Zero());
    Frames(1);
    EXPECT_EQ(CountRoots("Summon"), 1);
    EXPECT_EQ(CountRoots("PlayerSummon"), 0);
    EXPECT_TRUE(m.monster->Object().ActiveSelf());
    Seconds(0.5);
    // The usual OutBack curve is already slightly past its target at half time, around 2.2 here,
    // so 0.5 is a loose lower bound.
    EXPECT_GT(t.LocalScale().x, 0.5f) << "OutBack is well on its way at half time";
    Seconds(0.6);
    ExpectNear(t.LocalScale(), {2, 2, 2});

    // The first effect's root is still in the scene, so a second one would raise the count to 2.
    m.monster->Summon();
    Frames(2);
    EXPECT_EQ(CountRoots("Summon"), 1) << "armed once per enable";

    // Summoning twice in a row gives one effect. Only a disable and enable in between allows
    // another, and the count then includes the first root.
    m.effects->SetEnabled(false);
    m.effects->SetEnabled(true);
    m.monster->Summon();
    Frames(2);
    EXPECT_EQ(CountRoots("Summon"), 2) << "re-enabling re-arms the summon effect";
}

TEST_F(ZanMonsterEffectsTest, PlayerSummonHidesBelowBrieflyThenRisesIntoPlaceBeforeTheFightGoesLive) {
    PresentedMonster m = MakePresentedMonster("Ember", MakeTable({10}), MakeTable({100}));
    m.monster->SetAsPlayer();
    engine::Transform& t = m.monster->GetTransform();
    // With x at -5 the checks can tell that the drop of 10 units changes y alone.
    t.SetLocalPosition({-5, 0, 0});
    m.monster->Summon();
    EXPECT_FALSE(m.monster->Object().ActiveSelf());
    ExpectNear(t.LocalPosition(), {-5, -10, 0});
    EXPECT_EQ(CountRoots("PlayerSummon"), 1);
    EXPECT_EQ(CountRoots("Summon"), 0);
    // The monster is still hidden at 0.2 s and visible at 0.3 s, so the hidden time ends between
    // the two.
    Seconds(0.2);
    EXPECT_FALSE(m.monster->Object().ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(m.monster->Object().ActiveSelf());
    Seconds(0.45);  // 0.75 s: half of the linear rise
    // Halfway from -10 to 0 is -5. The tolerance of 0.4 allows for the frame on which the rise
    // began.
    EXPECT_NEAR(t.LocalPosition().y, -5, 0.4f);
    // The enemy may strike from the moment the fight is live.
    Seconds(ZanFight::StartDelay - 0.75 - 0.1);
    // With the 0.75 s already spent, this is 0.1 s before StartDelay has passed, so the rise must
    // be over by then.
    ExpectNear(t.LocalPosition(), {-5, 0, 0});
}

TEST_F(ZanMonsterEffectsTest, DesummonWaitsTwoSecondsThenShrinksAndSpinsAway) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    engine::Transform& t = m.monster->GetTransform();
    // A start angle other than zero lets the end check tell a return to the original rotation from
    // a reset to none.
    t.SetLocalEulerAngles({0, 30, 0});
    const engine::Quat start = t.LocalRotation();
    m.monster->Desummon();
    Frames(1);
    EXPECT_EQ(CountRoots("Desummon"), 1);
    // One frame and 1.9 s are still inside the two second wait, so the scale must not have moved.
    Seconds(1.9);
    ExpectNear(t.LocalScale(), Vec3::One());
    Seconds(1.6);  // 3.5 s: three quarters of the way, InBack is past its wind-up
    // The usual InBack curve gives about 0.18 at three quarters, so the scale is near 0.82. Early
    // in the curve it dips below zero and the scale would be above 1.
    EXPECT_LT(t.LocalScale().x, 0.9f);
    const engine::Quat mid = t.LocalRotation();
    // The absolute dot product of two unit quaternions is 1 for equal rotations, since q and -q
    // turn alike. Below 0.99 means they are more than about 16 degrees apart.
    const float alike = std::abs(mid.w * start.w + mid.x * start.x + mid.y * start.y + mid.z * start.z);
    EXPECT_LT(alike, 0.99f) << "it spins while it shrinks";
    EXPECT_TRUE(m.monster->Object().ActiveSelf());
    Seconds(0.6);
    EXPECT_FALSE(m.monster->Object().ActiveSelf());
    // The scale comes back once the monster is inactive, so the same object can be shown again at
    // its normal size.
    ExpectNear(t.LocalScale(), Vec3::One());
    // Absolute values are compared because the full turns may end on the negated quaternion, which
    // is the same rotation.
    EXPECT_NEAR(std::abs(t.LocalRotation().w), std::abs(start.w), 1e-3f) << "720 degrees end where they began";
    EXPECT_NEAR(std::abs(t.LocalRotation().y), std::abs(start.y), 1e-3f);
    Frames(1);
    EXPECT_EQ(CountRoots("Desummon"), 0) << "the kept desummon effect is removed";
    EXPECT_FALSE(m.effects->IsSummoned());
}

TEST_F(ZanMonsterEffectsTest, DesummonEffectGoesEvenWhenTheMonsterIsRemovedBeforeItsLeaveEnds) {
    // A retry removes the beaten enemy while it is still leaving: the effect
    // (a looping emitter) must not stay behind in the scene.
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->Desummon();
    Frames(1);
    ASSERT_EQ(CountRoots("Desummon"), 1);
    Seconds(1);
    // The monster goes one second into its leave, so whatever removes the effect later cannot
    // depend on the monster still being there.
    engine::Destroy(&m.monster->Object());
    Seconds(2.5);
    // About 3.5 s after the start, short of the 4 s that the leave takes: two of waiting and two
    // of shrinking. The next 0.6 s passes that end.
    EXPECT_EQ(CountRoots("Desummon"), 1) << "the motes play out the leave's full length";
    Seconds(0.6);
    EXPECT_EQ(CountRoots("Desummon"), 0);
}

TEST_F(ZanMonsterEffectsTest, DesummonOfAnInactiveMonsterOnlyDisarms) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->SetAsMonster(0);
    m.monster->Summon();
    Seconds(1.1);
    ASSERT_TRUE(m.effects->IsSummoned());
    // An inactive monster is not on screen, so the handler must clear the summoned flag and start
    // neither an effect nor a leave.
    m.monster->Object().SetActive(false);
    m.effects->OnDesummoned();
    EXPECT_FALSE(m.effects->IsSummoned());
    Frames(2);
    EXPECT_EQ(CountRoots("Desummon"), 0);
}

TEST_F(ZanMonsterEffectsTest, AKillingHitShowsOnlyTheDefeat) {
    // Built without an animator, so its attack deals damage inside the call and needs no animation
    // event.
    PresentedMonster attacker = MakePresentedMonster("Ember", MakeTable({100}), nullptr, false);
    PresentedMonster victim = MakePresentedMonster("Grub", MakeTable({15}));
    attacker.monster->SetAsMonster(0);
    victim.monster->SetAsMonster(0);
    attacker.monster->Target(victim.monster);
    attacker.monster->Activate();
    victim.monster->Activate();
    Seconds(1.1);
    attacker.monster->AttackCurrentTarget();  // 20 damage on 15 health, lands at once
    ASSERT_FALSE(victim.monster->IsAlive());
    Frames(1);
    EXPECT_EQ(CountRoots("Spark"), 0);
    EXPECT_EQ(CountRoots("DamageNumber"), 0);
    EXPECT_EQ(CountRoots("Defeat"), 1);
    // The comparison is exact on purpose: a punch that had only just begun would already differ
    // from 1.
    EXPECT_EQ(victim.animator->GetTransform().LocalScale(), Vec3::One()) << "no hit punch";
    Seconds(0.45);
    // The defeat has run its course by now: the victim is switched off and its scale is back at 1,
    // ready for another use.
    EXPECT_FALSE(victim.monster->Object().ActiveSelf());
    ExpectNear(victim.monster->GetTransform().LocalScale(), Vec3::One());
}

TEST_F(ZanMonsterEffectsTest, AHitShowsSparksAtTheHitPositionAndTheDamageAboveIt) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->GetTransform().SetPosition({5, 0, 0});
    m.effects->OnHit(12.6f);
    engine::SceneObject* spark = FindRoot("Spark");
    ASSERT_NE(spark, nullptr);
    // The hit position sits 1 unit above the monster, and the number appears 2 units above that.
    // The damage of 12.6 is shown rounded to the nearest whole number.
    ExpectNear(spark->GetTransform().Position(), {5, 1, 0});
    engine::SceneObject* number = FindRoot("DamageNumber");
    ASSERT_NE(number, nullptr);
    ExpectNear(number->GetTransform().Position(), {5, 3, 0});
    EXPECT_EQ(number->GetComponent<FloatingDamageNumber>()->Text()->Text(), "13");

    // Without a hit position the sparks must still appear. The first spark is also still there,
    // which makes two.
    m.effects->_hitPosition.Reset();
    m.effects->OnHit(-1);
    EXPECT_EQ(CountRoots("Spark"), 2);
    EXPECT_EQ(CountRoots("DamageNumber"), 1) << "a negative damage shows no number";
}

TEST_F(ZanMonsterEffectsTest, QuickSuccessiveDamageNumbersDoNotStackButALaterOneStartsOverAtTheHit) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->GetTransform().SetPosition({5, 0, 0});
    std::vector<Vec3> at;
    for (int i = 0; i < 3; ++i) {
        m.effects->OnHit(10);
        Frames(3);  // 0.05 s apart, all still popping in
    }
    // Walks the roots directly because all three positions are needed, and skips those already
    // destroyed, which can stay listed for a while.
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (!root->IsDestroyed() && root->Name() == "DamageNumber") at.push_back(root->GetTransform().Position());
    ASSERT_EQ(at.size(), 3u);
    // Compares each pair once, three pairs for three numbers.
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            EXPECT_GT(engine::Distance(at[i], at[j]), 1.0f) << "numbers " << i << " and " << j << " overlap";
    Seconds(2.5);
    m.effects->OnHit(10);
    ASSERT_NE(FindRoot("DamageNumber"), nullptr);
    // After the pause the spreading has started over, so the number is exactly at the unshifted
    // place, 2 units above the hit position.
    ExpectNear(FindRoot("DamageNumber")->GetTransform().Position(), {5, 3, 0});
}

TEST_F(ZanMonsterEffectsTest, AStrikeShowsOffsetFromTheStrikePositionOnlyWhenOneIsSet) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->GetTransform().SetPosition({5, 0, 0});
    m.monster->GetTransform().SetLocalEulerAngles({0, 180, 0});
    // The half turn shows which parts follow the monster. The strike position does, but the offset
    // of (2, 1, 0) is added in world axes: 4 + 2 = 6. A turned offset would give x = 2.
    m.effects->OnStrike(20);
    engine::SceneObject* strike = FindRoot("Strike");
    ASSERT_NE(strike, nullptr);
    // The strike position sits 1 unit along the turned monster's x: world (4, 0, 0).
    ExpectNear(strike->GetTransform().Position(), {6, 1, 0});
    EXPECT_EQ(strike->GetTransform().Rotation(), engine::Quat::Identity());

    // A strike has no fallback place, unlike a hit, so the count stays at the one from before.
    m.effects->_strikePosition.Reset();
    m.effects->OnStrike(20);
    EXPECT_EQ(CountRoots("Strike"), 1);
}

TEST_F(ZanMonsterEffectsTest, ShieldAndSpecialEffectFollowTheMonsterWhileEnabled) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}), nullptr, false);
    m.monster->SetAsMonster(0);
    // Only the monster itself is needed as a target, so the rest of the returned set is dropped.
    ZanMonster& target = *MakePresentedMonster("Ember", MakeTable({50})).monster;
    target.SetAsMonster(0);
    EXPECT_FALSE(m.shield->ActiveSelf());
    EXPECT_FALSE(m.specialFx->ActiveSelf());
    m.monster->Defend(true);
    EXPECT_TRUE(m.shield->ActiveSelf());
    m.monster->Defend(false);
    EXPECT_FALSE(m.shield->ActiveSelf());

    m.monster->Target(&target);
    m.monster->Activate();
    Seconds(8.1);
    // Without an animator the special lands at once: charging on, then off.
    std::vector<bool> seen;
    // This listener is added after the effects have added theirs, so at each call the effect
    // object must already match the new value.
    auto probe = m.monster->Events().OnSpecialAttackCharging().Add([&](bool on) {
        seen.push_back(on);
        EXPECT_EQ(m.specialFx->ActiveSelf(), on) << "the effect has followed before later listeners run";
    });
    m.monster->AttackSpecialCurrentTarget();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.specialFx->ActiveSelf());

    // While disabled the component misses the defence event. Enabling does not catch up on it: the
    // shield starts off, and only the next Defend call shows it.
    m.effects->SetEnabled(false);
    m.monster->Defend(true);
    EXPECT_FALSE(m.shield->ActiveSelf()) << "no listener while disabled";
    m.effects->SetEnabled(true);
    EXPECT_FALSE(m.shield->ActiveSelf()) << "enabling resets the shield";
    m.monster->Defend(true);
    EXPECT_TRUE(m.shield->ActiveSelf());
}

TEST_F(ZanMonsterEffectsTest, ResetHitPositionCentresOnTheFirstShape) {
    PresentedMonster m = MakePresentedMonster("Grub", MakeTable({50}));
    m.monster->GetTransform().SetPosition({5, 0, 0});
    auto& body = engine::SceneObject::Create("Body", &m.monster->Object());
    body.GetTransform().SetLocalPosition({0.5f, 1.5f, 0});
    body.AddComponent<engine::EllipseShape>();  // centred on its object
    // With the reference cleared, ResetHitPosition has to find the existing child again; making a
    // second one would fail the check below.
    m.effects->_hitPosition.Reset();
    m.effects->ResetHitPosition();
    ASSERT_TRUE(m.effects->_hitPosition);
    EXPECT_EQ(m.effects->_hitPosition.Get(), m.hitPosition) << "the existing child is reused";
    // The monster at x = 5 plus the body's offset of (0.5, 1.5) gives (5.5, 1.5).
    ExpectNear(m.effects->_hitPosition->GetTransform().Position(), {5.5f, 1.5f, 0});
}

}  // namespace
