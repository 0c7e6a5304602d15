/*
 * Drives a bare attack object on the game clock to pin down when it is ready, when it is cooling
 * down and how a cooldown can be shortened. Each test steps one frame before it makes an attack,
 * then compares the attack's stored next time with the current game time. No monster, target or
 * content is involved.
 */
#include "game/combat/ZanMonsterAttack.h"

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {

class ZanMonsterAttackTest : public zan::testing::EngineTest {
protected:
    double Now() const { return engine::Time::GameTime(); }
};

TEST_F(ZanMonsterAttackTest, AvailabilityIsStrict) {
    Frames(1);
    ZanMonsterAttack a;
    EXPECT_TRUE(a.IsAvailable()) << "never used";
    a.MakeAvailable();
    EXPECT_FALSE(a.IsAvailable()) << "_nextAttack equal to now is still cooling down";
    Frames(1);
    EXPECT_TRUE(a.IsAvailable());
}

TEST_F(ZanMonsterAttackTest, PerformStartsTheCooldownAndCallsOnPerformed) {
    Frames(1);
    ZanMonsterAttack a;
    a.Cooldown = 1;
    int performed = 0;
    a.OnPerformed = [&] { ++performed; };
    a.Perform();
    EXPECT_EQ(performed, 1);
    EXPECT_DOUBLE_EQ(a.LastAttack(), Now());
    EXPECT_DOUBLE_EQ(a.NextAttack(), Now() + 1);
    EXPECT_FLOAT_EQ(a.CooldownProgress(), 1.0f);
    // Thirty frames at 60 per second are 0.5 s, half of the 1 s cooldown, so progress has run from
    // 1 down to 0.5.
    Frames(30);
    EXPECT_NEAR(a.CooldownProgress(), 0.5f, 1e-4);
    EXPECT_NEAR(a.CooldownLeft(), 0.5, 1e-9);
    a.TriggerCooldown();
    EXPECT_EQ(performed, 1) << "TriggerCooldown does not perform";
    // TriggerCooldown restarted the full second, so 59 frames fall short and 61 pass it. Exactly
    // 60 would land on the tie, which still counts as cooling down.
    Frames(59);
    EXPECT_FALSE(a.IsAvailable());
    Frames(2);
    EXPECT_TRUE(a.IsAvailable());
    EXPECT_FLOAT_EQ(a.CooldownProgress(), 0.0f);
    EXPECT_LT(a.CooldownLeft(), 0);
}

TEST_F(ZanMonsterAttackTest, ReduceCooldownRemovesAClampedShareOfTheFullCooldown) {
    Frames(1);
    struct Case {
        float amount;
        double earlier;
    };
    // The share is held to 0 to 1 of the 8 s: 0.25 takes off 2 s, 1.5 counts as 1 and takes off 8
    // s, and -1 counts as 0 and takes off nothing.
    for (Case c : {Case{0.25f, 2.0}, Case{1.5f, 8.0}, Case{-1.0f, 0.0}}) {
        SCOPED_TRACE(c.amount);
        ZanMonsterAttack special;
        special.Cooldown = 8;
        special.TriggerCooldown();
        const double before = special.NextAttack();
        special.ReduceCooldown(c.amount);
        EXPECT_NEAR(special.NextAttack(), before - c.earlier, 1e-9);
    }
}

TEST_F(ZanMonsterAttackTest, CooldownStandsStillWhileTheGameIsPaused) {
    Frames(1);
    ZanMonsterAttack a;
    a.Cooldown = 0.5f;
    a.TriggerCooldown();
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_FALSE(a.IsAvailable());
    engine::Time::SetTimeScale(0.5);
    Frames(59);  // 59/120 s of game time
    EXPECT_FALSE(a.IsAvailable());
    Frames(2);
    EXPECT_TRUE(a.IsAvailable());
}

}  // namespace
