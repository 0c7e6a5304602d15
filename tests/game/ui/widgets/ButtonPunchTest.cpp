/*
 * Taps a button and checks that its scale dips and then lands exactly on the base, for the default
 * length, a longer one, overlapping presses and an overridden base. The base of 1.2 differs from
 * one, so a punch that returned to the unit scale would be noticed.
 */
#include "game/ui/widgets/ButtonPunch.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ButtonPunchTest : public UIFixture {
protected:
    ButtonPunchTest() : button(MakeButton("PlayButton", MakeCanvas())) {
        button.GetTransform().SetLocalScale({1.2f, 1.2f, 1});
        punch = &button.Object().AddComponent<ButtonPunch>();
        Frames(1);  // first frame: the base scale is taken
    }
    Vec3 Scale() const { return button.GetTransform().LocalScale(); }
    Button& button;
    ButtonPunch* punch;
};

TEST_F(ButtonPunchTest, APressSqueezesAndReturnsExactlyToTheBase) {
    Tap(Centre());
    Frames(1);
    EXPECT_LT(Scale().x, 1.2f) << "a negative punch squeezes first";
    Seconds(0.15);
    EXPECT_EQ(Scale(), (Vec3{1.2f, 1.2f, 1}));
}

TEST_F(ButtonPunchTest, ALongerTunedPunchIsStillSqueezingWhereTheDefaultHasSettled) {
    punch->punchSeconds = 0.4f;
    Tap(Centre());
    Seconds(0.15);
    EXPECT_NE(Scale(), (Vec3{1.2f, 1.2f, 1}));
    // 0.15 + 0.3 = 0.45 s after the tap, just past the tuned 0.4 s.
    Seconds(0.3);
    EXPECT_EQ(Scale(), (Vec3{1.2f, 1.2f, 1}));
}

TEST_F(ButtonPunchTest, RapidPressesStillEndOnTheBase) {
    for (int i = 0; i < 5; ++i) {
        // The presses come one frame apart, so each lands in a running punch. Taking the squeezed
        // scale as the new base would leave the button smaller every time.
        Tap(Centre());
        Frames(1);
    }
    Seconds(0.2);
    EXPECT_EQ(Scale(), (Vec3{1.2f, 1.2f, 1}));
}

TEST_F(ButtonPunchTest, AnOverriddenStartScaleIsTheBase) {
    punch->overrideScale = true;
    punch->overrideStartScale = {1, 1, 1};
    Tap(Centre());
    Seconds(0.2);
    EXPECT_EQ(Scale(), Vec3::One());
}

}  // namespace
}  // namespace zan::testing
