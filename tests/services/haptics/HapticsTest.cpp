/*
 * Checks how the scene component supplies the service that fight code reaches through the static
 * Haptics::Service(). Adding a component replaces the current service with a new one, and the
 * component's setter writes the saved switch that decides whether cues play.
 */
#include "services/haptics/Haptics.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "tests/services/haptics/HapticCueTest.h"

using Type = HapticService::HapticImpactType;

namespace {

class HapticsTest : public haptics_test::HapticCueTest {};

TEST_F(HapticsTest, EachComponentMakesTheServiceTheFightCodeUses) {
    auto& first = engine::SceneObject::Create("Haptics").AddComponent<Haptics>();
    HapticService* service = Haptics::Service();
    ASSERT_NE(service, nullptr);
    service->Impact(Type::Medium);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Medium"}));

    engine::SceneObject::Create("More haptics").AddComponent<Haptics>();
    ASSERT_NE(Haptics::Service(), nullptr);
    EXPECT_NE(Haptics::Service(), service);
    // A new service with a bridge of its own: not held up by the first one's cool-down.
    Haptics::Service()->Impact(Type::Heavy);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Medium", "Heavy"}));

    // The current service came from the second component, so removing the first must not clear it.
    engine::Destroy(&first.Object());
    Frames(1);
    EXPECT_NE(Haptics::Service(), nullptr);
}

TEST_F(HapticsTest, SetHapticsWritesTheSwitch) {
    auto& haptics = engine::SceneObject::Create("Haptics").AddComponent<Haptics>();
    haptics.SetHaptics(false);
    // A separate SavedValue on the same key, with true as its default, reads false only if the
    // setter really stored it.
    EXPECT_FALSE(SavedValue<bool>(HapticService::HapticsEnabled().Id(), true).Value());
    Haptics::Service()->Impact(Type::Heavy);
    EXPECT_TRUE(_cues.empty());
    haptics.SetHaptics(true);
    // Plays without a wait, since the silenced cue started no cool-down.
    Haptics::Service()->Impact(Type::Heavy);
    EXPECT_EQ(Types(), (std::vector<std::string>{"Heavy"}));
}

}  // namespace
