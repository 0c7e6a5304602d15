/*
 * Checks that camera shakes come from the right impulse source, at the right strength and from the
 * right moment. A shake is asked for by a static call on the manager, or by a template's event
 * action that ends in the same manager; the manager's source passes it to the camera director, and
 * the test compares the director's offset with one worked out from the source's own shape. The
 * manager answers only after its first frame, so the tests run a frame before they expect a shake.
 * Two further tests cover refused template values and which manager is in charge.
 */
#include "game/combat/presentation/ZanImpulseManager.h"

#include <gtest/gtest.h>

#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/ImpulseSource.h"
#include "platform/graphics/Camera.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "platform/content/Content.h"
#include "tests/support/ScratchContent.h"
#include "tests/support/TestEngine.h"

using combat_test::MakeMonster;
using combat_test::MakeTable;

namespace {

// Sets up a main camera whose director adds up the shakes; managers are made by the tests
// themselves, since some need none and one needs two.
class ZanImpulseManagerTest : public zan::testing::EngineTest {
protected:
    ZanImpulseManagerTest() {
        auto& cam = engine::SceneObject::Create("Main Camera");
        cam.AddComponent<engine::Camera>();
        director = &cam.AddComponent<engine::CameraDirector>();
        // With game time the director's clock moves by the frames the test runs, so a shake can be
        // worked out again from its start time.
        director->SetUseGameTime(true);
    }

    // A manager whose three sources differ in amplitude and frequency, so a
    // shake tells which source made it.
    ZanImpulseManager& MakeManager() {
        auto& o = engine::SceneObject::Create("Impulses");
        // Makes one source as a child of the manager's object and returns its address; the scene
        // owns it.
        auto source = [&](const char* name, float amplitude, float frequency) {
            auto& s = engine::SceneObject::Create(name, &o).AddComponent<engine::ImpulseSource>();
            engine::CameraImpulse shape;
            shape.amplitude = amplitude;
            shape.frequency = frequency;
            s.SetShape(shape);
            return &s;
        };
        auto& m = o.AddComponent<ZanImpulseManager>();
        // Amplitude and frequency differ in all three, so no source can pass for another: the
        // special swings at 0.6 where the block swings at 0.05.
        m.damageImpulse = source("Damage", 0.2f, 11);
        m.blockImpulse = source("Block", 0.05f, 7);
        m.specialImpulse = source("Special", 0.6f, 5);
        return m;
    }

    // The shake `source` at `strength` would give now, had it started at `start`.
    engine::Vec2 Expected(const engine::ImpulseSource& source, float strength, double start) const {
        // Works on a copy of the shape, so setting strength and start leaves the source as it was.
        engine::CameraImpulse i = source.Shape();
        i.strength = strength;
        i.start = start;
        return i.OffsetAt(director->Now());
    }

    // Besides matching the expected offset, the camera has to be visibly off centre; otherwise two
    // zero offsets would agree and prove nothing.
    void ExpectShake(engine::Vec2 expected) const {
        engine::Vec2 actual = director->ShakeOffset();
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
        EXPECT_GT(std::abs(actual.x) + std::abs(actual.y), 1e-4f) << "shaking at all";
    }

    engine::CameraDirector* director = nullptr;
};

TEST_F(ZanImpulseManagerTest, EachKindShakesWithItsOwnSourceAtTheGivenStrength) {
    ZanImpulseManager& m = MakeManager();
    // Called before any frame has run, so there is no instance yet; the call has to be harmless
    // and leave no shake behind.
    ZanImpulseManager::Damage(1);
    EXPECT_EQ(director->RunningImpulses(), 0u) << "no instance before its first frame";
    Frames(1);
    ASSERT_EQ(ZanImpulseManager::Instance(), &m);

    struct Case {
        void (*fire)(float);
        engine::ImpulseSource* source;
        float strength;
    };
    // The special uses strength 2.5 where the others use 1, so a manager that dropped its argument
    // would fail.
    for (Case c : {Case{&ZanImpulseManager::Damage, m.damageImpulse.Get(), 1},
                   Case{&ZanImpulseManager::Block, m.blockImpulse.Get(), 1},
                   Case{&ZanImpulseManager::Special, m.specialImpulse.Get(), 2.5f}}) {
        // Without this wait the shake of the previous case would still count, and the check for
        // exactly one running impulse would fail.
        Seconds(1);  // the previous shake is over
        const double start = director->Now();
        c.fire(c.strength);
        Frames(3);
        ASSERT_EQ(director->RunningImpulses(), 1u) << c.source->Name();
        ExpectShake(Expected(*c.source, c.strength, start));
    }
}

// A monster whose template shakes the camera from its hooks, as the shipped
// ones do: a blocked hit with the block source at half strength, a clean hit
// and the start of a special with theirs.
TEST_F(ZanImpulseManagerTest, AuthoredCameraImpulsesShakeThroughTheManager) {
    // The manager gets its first frame before the monsters act, because a shake asked for earlier
    // would be lost.
    ZanImpulseManager& m = MakeManager();
    Frames(1);
    zan::testing::ScratchContent content;
    // `when` picks the action by the event's flag: OnHit with true is a clean hit, with false a
    // blocked one. The charging event has an entry for true only, so the end of a charge adds no
    // shake.
    content.Write("templates/Shaker", R"({"name": "Shaker", "components": [{"type": "ZanMonster",
        "_npcLevels": {"_levelDetails": [{"MaxHP": 1000, "NormalAttack": {"Damage": 1}, "SpecialAttack": {"Damage": 1}}]},
        "_events": {
          "OnHit": [{"action": "cameraImpulse", "impulse": "damage", "when": true},
                    {"action": "cameraImpulse", "impulse": "block", "when": false, "strength": 0.5}],
          "OnSpecialAttackCharging": [{"action": "cameraImpulse", "impulse": "special", "when": true}]}}]})");
    auto shaker = engine::Content::LoadTemplate("templates/Shaker");
    ZanMonster& a = *shaker->Instantiate().GetComponent<ZanMonster>();
    ZanMonster& b = *shaker->Instantiate().GetComponent<ZanMonster>();
    a.SetAsMonster(0);
    b.SetAsMonster(0);
    a.Target(&b);
    a.Activate();
    b.Activate();
    Seconds(1.1);
    // `b` blocks, so the hit reports false and only the block entry runs, at its authored strength
    // of 0.5.
    b.Defend(true);
    double start = director->Now();
    a.AttackCurrentTarget();  // no animator: lands at once on a blocking target
    Frames(2);
    EXPECT_EQ(director->RunningImpulses(), 1u);
    ExpectShake(Expected(*m.blockImpulse, 0.5f, start));

    // Lets the block shake die out, so that the offset compared next belongs to the damage source
    // alone.
    Seconds(1.1);
    b.Defend(false);
    start = director->Now();
    a.AttackCurrentTarget();
    Frames(2);
    ExpectShake(Expected(*m.damageImpulse, 1, start));

    Seconds(1.1);
    start = director->Now();
    // Makes the special ready by hand instead of waiting for it.
    b.SpecialAttack().MakeAvailable();
    Frames(1);
    b.Target(&a);
    b.AttackSpecialCurrentTarget();  // its special charges (a shake), then lands on `a` (another)
    Frames(2);
    // One shake is the special's charge on `b`, the other the clean hit on `a`, which is not
    // blocking; both still run two frames later.
    EXPECT_EQ(director->RunningImpulses(), 2u);
}

TEST_F(ZanImpulseManagerTest, ACameraImpulseActionNamesAKnownImpulse) {
    zan::testing::ScratchContent content;
    // Refusals name the exact place in the template, here the first OnHit action's `impulse`, and
    // list the names that would be accepted.
    content.ExpectRefused("ZanMonster", R"("_events": {"OnHit": [{"action": "cameraImpulse", "impulse": "quake"}]})",
                          "_events/OnHit/0/impulse", "unknown 'quake' (one of: damage, block, special)");
    // A strength of 0 is refused rather than read as a shake that cannot be seen.
    content.ExpectRefused("ZanMonster",
                          R"("_events": {"OnHit": [{"action": "cameraImpulse", "impulse": "block", "strength": 0}]})",
                          "_events/OnHit/0/strength", "0 is out of range");
}

TEST_F(ZanImpulseManagerTest, OnlyTheNewestManagerAnswersAndADestroyedOneNone) {
    ZanImpulseManager& first = MakeManager();
    Frames(1);
    ZanImpulseManager& second = MakeManager();
    Frames(1);
    ASSERT_EQ(ZanImpulseManager::Instance(), &second);
    ZanImpulseManager::Damage(1);
    // Both managers exist at this point, so a call answered by each of them would give 2.
    EXPECT_EQ(director->RunningImpulses(), 1u) << "one shake per call";

    engine::Destroy(&second.Object());
    Frames(1);
    // The first manager is still in the scene but does not take over again: once the newest is
    // destroyed there is no instance.
    EXPECT_EQ(ZanImpulseManager::Instance(), nullptr);
    // The shake from before the destruction has to end first; only then does a count of 0 show
    // that the last call did nothing.
    Seconds(1.1);
    ZanImpulseManager::Damage(1);
    EXPECT_EQ(director->RunningImpulses(), 0u);
    (void)first;
}

}  // namespace
