/*
 * Drives a ParticleEffects component that sits above a small tree of emitters and reaches them by
 * object name or by path. The fixture's emitters do not start on their own, so the particles seen
 * in a test come from calls on the component. New particles are counted after a frame has run,
 * since emitting happens as time advances.
 */
#include "platform/particles/ParticleEffects.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/particles/ParticleFixture.h"

using namespace engine;

namespace {

class ParticleEffectsTest : public zan::testing::ParticleTest {
protected:
    // Hands / Sparks, Hands / Ring / Inner, Hands / Ring / Outer: bursts that wait to be played.
    ParticleEffectsTest() : root(SceneObject::Create("Hands")), effects(root.AddComponent<ParticleEffects>()) {
        auto waiting = [](ParticleEmitter::Config& c) {
            c.playOnEnable = false;
            c.bursts = {{0, 4}};
        };
        sparks = &MakeEmitter(waiting, "Sparks", &root);
        auto& ring = SceneObject::Create("Ring", &root);
        inner = &MakeEmitter(waiting, "Inner", &ring);
        outer = &MakeEmitter(waiting, "Outer", &ring);
    }
    // root must stay declared before effects: members are initialised in declaration order, and
    // effects is added to root.
    SceneObject& root;
    ParticleEffects& effects;
    ParticleEmitter *sparks, *inner, *outer;
};

TEST_F(ParticleEffectsTest, ANamePlaysStopsAndClearsTheEmittersAtAndBelowIt) {
    EXPECT_TRUE(effects.Play("Sparks"));
    Frames(1);
    EXPECT_EQ(sparks->ParticleCount(), 4u);
    EXPECT_EQ(inner->ParticleCount() + outer->ParticleCount(), 0u);

    EXPECT_TRUE(effects.Play("Ring"));  // a group: both emitters below it
    Frames(1);
    EXPECT_EQ(inner->ParticleCount(), 4u);
    EXPECT_EQ(outer->ParticleCount(), 4u);
    EXPECT_TRUE(effects.Play("Ring/Outer"));  // a path; still emitting, so no second burst
    Frames(1);
    EXPECT_EQ(outer->ParticleCount(), 4u);

    EXPECT_TRUE(effects.Stop("Inner"));
    EXPECT_FALSE(inner->IsEmitting());
    EXPECT_EQ(inner->ParticleCount(), 4u);
    EXPECT_TRUE(effects.Clear("Ring"));
    EXPECT_EQ(inner->ParticleCount() + outer->ParticleCount(), 0u);
    EXPECT_TRUE(effects.IsAlive("Sparks"));
    EXPECT_TRUE(effects.IsAlive("Outer"));  // cleared, but still in its cycle
    EXPECT_FALSE(effects.IsAlive("Inner"));

    // Both calls are needed: clearing alone leaves a cycle running, as Outer showed, and stopping
    // alone leaves the particles.
    effects.StopAll();
    effects.ClearAll();
    EXPECT_FALSE(effects.IsAnyAlive());
    effects.PlayAll();
    Frames(1);
    EXPECT_EQ(sparks->ParticleCount() + inner->ParticleCount() + outer->ParticleCount(), 12u);
}

TEST_F(ParticleEffectsTest, AnUnknownNameWarnsOnceAndPlaysNothing) {
    LogCapture log;
    EXPECT_FALSE(effects.Play("Smoke"));
    EXPECT_FALSE(effects.Stop("Smoke"));
    Frames(1);
    // Play and Stop both missed the name, yet one warning is logged for the two.
    EXPECT_EQ(log.Count("no emitter 'Smoke'"), 1);
    EXPECT_FALSE(effects.IsAnyAlive());
}

}  // namespace
