// The authored hook action "haptic": the named cue plays through the fight's
// haptic service, behind the player's switch; a cue of no such name fails to
// load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/HookActions.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"
#include "services/haptics/Haptics.h"
#include "services/haptics/HapticsTypes.h"
#include "tests/services/haptics/HapticCueTest.h"
#include "tests/support/ScratchContent.h"

namespace {

// Gives the tests a hook they can fire by hand: the template fills it in on load, and Buzz runs
// its actions.
struct BuzzProbe : engine::Component {
    engine::AuthoredHook onBuzz;
    void Buzz() { onBuzz.Run({}); }
};

class HapticHookActionTest : public haptics_test::HapticCueTest {
protected:
    // Both registrations happen before any template is loaded, because the authored text refers to
    // the component and the action by name.
    HapticHookActionTest() {
        RegisterHapticHookAction();
        engine::RegisterComponent<BuzzProbe>("BuzzProbe")
            .Custom("OnBuzz", [](BuzzProbe& p, const engine::ContentJson& j, engine::ReadContext& ctx) {
                p.onBuzz = engine::HookActions::Read(j, ctx, {});
            });
    }
    zan::testing::ScratchContent content;
};

TEST_F(HapticHookActionTest, TheNamedCuePlaysThroughTheServiceBehindTheSwitch) {
    BuzzProbe& probe = content.Instantiate<BuzzProbe>(
        "BuzzProbe", R"("OnBuzz": [{"action": "haptic", "cue": "Heavy"}, {"action": "haptic", "cue": "Light"}])");
    engine::SceneObject::Create("Haptics").AddComponent<Haptics>();  // a fresh service, cool-down clear
    // Both actions run in one call with no game time between them, so Heavy plays and Light,
    // second in the list, is dropped.
    probe.Buzz();
    EXPECT_EQ(Types(), (std::vector<std::string>{"Heavy"})) << "the light one falls into the bridge's cool-down";
    // The wait lets the cool-down run out, so that silence after the next Buzz comes from the
    // switch.
    Seconds(1);
    HapticService::HapticsEnabled().SetValue(false);
    probe.Buzz();
    EXPECT_EQ(Types().size(), 1u) << "the player's switch is off";
    HapticService::HapticsEnabled().SetValue(true);
}

TEST_F(HapticHookActionTest, AnUnknownCueFailsToLoad) {
    // The field path is relative to the component: ExpectRefused puts "/components/0/" in front,
    // so the error must name /components/0/OnBuzz/0/cue, the cue of the first action.
    content.ExpectRefused("BuzzProbe", R"("OnBuzz": [{"action": "haptic", "cue": "Rumble"}])", "OnBuzz/0/cue",
                          "unknown 'Rumble' (one of: Light, Medium, Heavy, Success, Warning, Error, Click, Summon, "
                          "PlayerSpecial, EnemyDied)");
}

}  // namespace
