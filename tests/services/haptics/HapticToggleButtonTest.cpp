#include "services/haptics/HapticToggleButton.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/haptics/HapticService.h"
#include "tests/services/haptics/HapticCueTest.h"

using Type = HapticService::HapticImpactType;

namespace {

class HapticToggleButtonTest : public haptics_test::HapticCueTest {
protected:
    // A button with the toggle and its cross, as the settings screen has it.
    HapticToggleButton& MakeToggle() {
        auto& object = engine::SceneObject::Create("Haptics Toggle");
        _button = &object.AddComponent<engine::Button>();
        _cross = &engine::SceneObject::Create("Cross", &object);
        auto& toggle = object.AddComponent<HapticToggleButton>();
        toggle.SetCross(&_cross->AddComponent<engine::RectTransform>());
        return toggle;
    }
    // What a later run of the game reads.
    static bool Stored() { return SavedValue<bool>(HapticService::HapticsEnabled().Id(), true).Value(); }

    engine::Button* _button = nullptr;
    engine::SceneObject* _cross = nullptr;
};

TEST_F(HapticToggleButtonTest, FreshInstallPlaysCuesUntilToggledOff) {
    HapticToggleButton& toggle = MakeToggle();
    HapticService service;
    Frames(1);
    EXPECT_FALSE(_cross->ActiveSelf());
    EXPECT_TRUE(Stored());
    service.Impact(Type::Light);
    EXPECT_EQ(_cues.size(), 1u);

    toggle.ToggleHaptics();
    EXPECT_TRUE(_cross->ActiveSelf());
    EXPECT_FALSE(Stored());  // survives a restart
    // Lets the light impact's cool-down end, so that the silence afterwards can only come from the
    // switch.
    Seconds(0.2);
    service.Impact(Type::Heavy);
    service.Summon();
    Seconds(1.0);
    EXPECT_EQ(_cues.size(), 1u);
}

TEST_F(HapticToggleButtonTest, ClickingTheButtonToggles) {
    MakeToggle();
    Frames(1);
    _button->Click();
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(_cross->ActiveSelf());
    _button->Click();
    EXPECT_TRUE(Stored());
    EXPECT_FALSE(_cross->ActiveSelf());
}

TEST_F(HapticToggleButtonTest, TheFirstFrameShowsTheStoredSwitch) {
    HapticService::HapticsEnabled().SetValue(false);
    MakeToggle();
    _cross->SetActive(false);  // as authored
    Frames(1);
    EXPECT_TRUE(_cross->ActiveSelf());
    EXPECT_FALSE(Stored());
}

// The pause menu's vibration switch writes the same saved switch: the
// button on another screen shows the change at once, and then toggles from
// what it shows.
TEST_F(HapticToggleButtonTest, TheCrossFollowsAWriteByAnotherSwitch) {
    HapticToggleButton& toggle = MakeToggle();
    Frames(1);
    ASSERT_FALSE(_cross->ActiveSelf());

    HapticService::HapticsEnabled().SetValue(false);  // as the pause menu does
    EXPECT_TRUE(_cross->ActiveSelf());
    toggle.ToggleHaptics();
    EXPECT_TRUE(Stored());
    EXPECT_FALSE(_cross->ActiveSelf());

    HapticService::HapticsEnabled().SetValue(false);
    Frames(2);
    EXPECT_TRUE(_cross->ActiveSelf());
}

// A reset of every saved value puts the switch back to its default (on).
TEST_F(HapticToggleButtonTest, TheCrossFollowsAResetOfEverySavedValue) {
    MakeToggle();
    Frames(1);
    _button->Click();
    ASSERT_TRUE(_cross->ActiveSelf());
    SavedValue<>::Reset();
    EXPECT_FALSE(_cross->ActiveSelf());
    EXPECT_TRUE(Stored());
}

}  // namespace
