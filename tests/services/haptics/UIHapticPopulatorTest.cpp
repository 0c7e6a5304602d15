/*
 * Checks that injecting the populator hooks a medium cue onto the click of the buttons found on
 * its object and below it. The fixture builds a small screen and binds the haptic service in a
 * container; a test then injects the populator, clicks buttons and reads the recorded cues.
 * Injection is the moment that counts: the buttons are gathered then, while the switch is obeyed
 * at each click.
 */
#include "services/haptics/UIHapticPopulator.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "services/haptics/Haptics.h"
#include "tests/services/haptics/HapticCueTest.h"

using engine::Button;
using engine::SceneObject;

namespace {

class UIHapticPopulatorTest : public haptics_test::HapticCueTest {
protected:
    // root (populator, button)
    //   panel (inactive)
    //     inner (button)
    //   row
    //     last (button)
    //   label (no button)
    void SetUp() override {
        // This override hides the base SetUp, which checks that the virtual controller is
        // attached, so it has to be called by name.
        HapticCueTest::SetUp();
        _root = &SceneObject::Create("Screen");
        _rootButton = &_root->AddComponent<Button>();
        _panel = &SceneObject::Create("Panel", _root);
        _innerButton = &SceneObject::Create("Inner", _panel).AddComponent<Button>();
        // Switched off only after its button exists, so that injection meets a button under an
        // inactive parent.
        _panel->SetActive(false);
        auto& row = SceneObject::Create("Row", _root);
        _lastButton = &SceneObject::Create("Last", &row).AddComponent<Button>();
        SceneObject::Create("Label", _root);
        _populator = &_root->AddComponent<UIHapticPopulator>();
        // Bound before any test calls Inject, which takes the populator's service from this
        // container.
        _container.Bind<HapticService>();
    }

    engine::Container _container;
    SceneObject* _root = nullptr;
    SceneObject* _panel = nullptr;
    Button* _rootButton = nullptr;
    Button* _innerButton = nullptr;
    Button* _lastButton = nullptr;
    UIHapticPopulator* _populator = nullptr;
};

TEST_F(UIHapticPopulatorTest, EveryButtonPresentAtInjectionGetsAMediumClickCue) {
    _container.Inject(*_populator);
    for (Button* button : {_rootButton, _innerButton, _lastButton}) EXPECT_EQ(button->Clicked().ListenerCount(), 1u);

    _rootButton->Click();
    // The buttons share the one injected service, so without this gap the next click would fall
    // into its cool-down.
    Seconds(0.2);
    _lastButton->Click();
    Seconds(0.2);
    // The inactive one plays once it is active.
    _panel->SetActive(true);
    _innerButton->Click();
    EXPECT_EQ(Types(), (std::vector<std::string>{"Medium", "Medium", "Medium"}));
}

TEST_F(UIHapticPopulatorTest, ButtonsAddedAfterInjectionGetNoCue) {
    _container.Inject(*_populator);
    Button& late = SceneObject::Create("Late", _root).AddComponent<Button>();
    late.Click();
    EXPECT_EQ(late.Clicked().ListenerCount(), 0u);
    EXPECT_TRUE(_cues.empty());
}

TEST_F(UIHapticPopulatorTest, ClickCuesFollowTheSwitch) {
    _container.Inject(*_populator);
    HapticService::HapticsEnabled().SetValue(false);
    // The listener was attached while the switch was on, so silence here shows that the switch is
    // read when the cue is asked for.
    _rootButton->Click();
    EXPECT_TRUE(_cues.empty());
}

// The injected service and the fight's Haptics::Service() cool down apart:
// a click right after a fight cue still plays.
TEST_F(UIHapticPopulatorTest, TheInjectedServiceIsNotTheFightsService) {
    _container.Inject(*_populator);
    SceneObject::Create("Haptics").AddComponent<Haptics>();
    Haptics::Service()->Impact(HapticService::HapticImpactType::Heavy);
    // No game time passes between the two cues, so a shared bridge would have dropped this Medium.
    _rootButton->Click();
    EXPECT_EQ(Types(), (std::vector<std::string>{"Heavy", "Medium"}));
}

}  // namespace
