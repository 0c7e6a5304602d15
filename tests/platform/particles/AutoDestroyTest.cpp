#include "platform/particles/AutoDestroy.h"

#include <gtest/gtest.h>

#include "platform/content/Template.h"
#include "platform/particles/ParticleEffects.h"
#include "tests/platform/particles/ParticleFixture.h"

using namespace engine;

namespace {

class AutoDestroyTest : public zan::testing::ParticleTest {
protected:
    AutoDestroyTest() {
        // A hit effect: a burst living 0.5 s and a puff living 1 s.
        Write("templates/Effects/Hit.json", R"({"name": "Hit", "components": [{"type": "AutoDestroy"}],
            "children": [
                {"name": "Burst", "components": [{"type": "ParticleEmitter", "_bursts": [{"time": 0, "count": 8}],
                    "_lifetime": 0.5, "_speed": [1, 3], "_spread": 180}]},
                {"name": "Puff", "components": [{"type": "ParticleEmitter", "_bursts": [{"time": 0, "count": 3}],
                    "_lifetime": 1, "_playOnEnable": false}, {"type": "ParticleEffects"}]}]})");
    }
};

TEST_F(AutoDestroyTest, AnEffectGoesInTheFrameItsLastParticleDies) {
    Ref<SceneObject> hit(&Content::LoadTemplate("templates/Effects/Hit")->Instantiate(Vec3{1, 2, 0}, Quat{}));
    Frames(20);
    hit->Find("Puff")->GetComponent<ParticleEffects>()->Play("Puff");  // joins late: 1 s from frame 21
    Frames(40);  // the burst is over at frame 31; the puff keeps the effect alive
    ASSERT_TRUE(hit);
    Frames(20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Find("Puff")->GetComponent<ParticleEmitter>()->ParticleCount(), 3u);
    Frames(1);  // frame 81: the puff's particles have had their second
    EXPECT_FALSE(hit);
}

TEST_F(AutoDestroyTest, ItWaitsForAnEmitterToPlay) {
    Write("templates/Effects/Idle.json", R"({"name": "Idle", "components": [{"type": "AutoDestroy"},
        {"type": "ParticleEmitter", "_bursts": [{"time": 0, "count": 1}], "_lifetime": 0.1, "_duration": 0.1, "_playOnEnable": false}]})");
    Write("templates/Effects/Empty.json", R"({"name": "Empty", "components": [{"type": "AutoDestroy"}]})");
    Ref<SceneObject> idle(&Content::LoadTemplate("templates/Effects/Idle")->Instantiate());
    Ref<SceneObject> empty(&Content::LoadTemplate("templates/Effects/Empty")->Instantiate());
    Frames(30);
    EXPECT_FALSE(empty);  // nothing to wait for
    ASSERT_TRUE(idle);
    idle->GetComponent<ParticleEmitter>()->Play();
    Frames(10);
    EXPECT_FALSE(idle);
}

}  // namespace
