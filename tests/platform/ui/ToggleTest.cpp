/*
 * Checks that a tap flips a toggle, that the check image is enabled only while it is on, and that
 * listeners hear of real changes. The constructor builds the widget and records each notified
 * value in `values`, so a test can tell a silent change from a reported one.
 */
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ToggleTest : public UIFixture {
protected:
    ToggleTest() {
        auto& o = MakeElement("Haptics", MakeCanvas(), {0, 0}, {120, 60});
        o.AddComponent<UIImage>();
        auto& check = MakeElement("Check", o, {0, 0}, {40, 40});
        checkmark = &check.AddComponent<UIImage>();
        toggle = &o.AddComponent<Toggle>();
        toggle->SetCheckGraphic(checkmark);
        toggle->ValueChanged().Add([this](bool on) { values.push_back(on); });
    }
    Toggle* toggle;
    UIImage* checkmark;
    std::vector<bool> values;
};

TEST_F(ToggleTest, ClicksFlipTheValueAndNotify) {
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(checkmark->Enabled());
    Tap(Centre());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->Enabled());
    // The check image now lies over the tapped point, and the tap must still reach the toggle.
    Tap(Centre());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, SettingTheSameValueDoesNotNotify) {
    toggle->SetIsOn(false);
    EXPECT_TRUE(values.empty());
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    // Only the change to true was reported; the repeated false and the silent one were not.
    EXPECT_EQ(values, (std::vector<bool>{true}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ToggleTest, NotInteractableToggleIgnoresTaps) {
    toggle->SetInteractable(false);
    Tap(Centre());
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace zan::testing
