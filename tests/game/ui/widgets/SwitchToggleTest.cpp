/*
 * Flips a toggle and checks that its knob slides to the mirrored position and that the track
 * changes colour when the slide ends. Build creates the switch with the knob at x -30, so the
 * other end is at 30. While a slide runs, isRunning is true and further changes start no new one.
 * Slides are done within 0.25 s, which is how long the tests wait.
 */
#include "game/ui/widgets/SwitchToggle.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

const Color Grey{0.5f, 0.5f, 0.5f, 1};
const Color Green{0.2f, 0.9f, 0.3f, 1};
const Color KnobWhite{0.9f, 0.9f, 0.9f, 1};

class SwitchToggleTest : public UIFixture {
protected:
    // Track (toggle, image, switch) with a knob at x -30; built inactive so
    // every field is set before the components are created.
    void Build(bool startOn) {
        auto& canvas = MakeCanvas();
        auto& track = MakeElement("HapticsToggle", canvas, {0, 0}, {120, 60});
        track.SetActive(false);
        track.AddComponent<UIImage>().SetColor(Grey);
        toggle = &track.AddComponent<Toggle>();
        // Set without notification, so the starting value is no change event; the switch has to
        // read it by itself.
        toggle->SetIsOnWithoutNotify(startOn);
        auto& knob = MakeElement("Knob", track, {-30, 0}, {50, 50});
        knob.AddComponent<UIImage>().SetColor(KnobWhite);
        sw = &track.AddComponent<SwitchToggle>();
        sw->uiHandleRect = knob.GetComponent<RectTransform>();
        sw->backgroundActiveColor = Green;
        track.SetActive(true);
        knobRect = knob.GetComponent<RectTransform>();
        trackImage = track.GetComponent<UIImage>();
    }
    float KnobX() const { return knobRect->AnchoredPosition().x; }

    Toggle* toggle = nullptr;
    SwitchToggle* sw = nullptr;
    RectTransform* knobRect = nullptr;
    UIImage* trackImage = nullptr;
};

TEST_F(SwitchToggleTest, CreationTakesTheImagesAndTheirColours) {
    Build(false);
    // Build sets only the knob and the active track colour; the toggle, both images, the default
    // colours and the resting position are found by the component.
    EXPECT_EQ(sw->toggle.Get(), toggle);
    EXPECT_EQ(sw->backgroundImage.Get(), trackImage);
    EXPECT_EQ(sw->handleImage.Get(), knobRect->Object().GetComponent<UIImage>());
    EXPECT_EQ(sw->backgroundDefaultColor, Grey);
    EXPECT_EQ(sw->handleDefaultColor, KnobWhite);
    EXPECT_EQ(sw->handlePosition, (Vec2{-30, 0}));
    // 20 frames are a third of a second, longer than a slide, so an unwanted one would have shown.
    Frames(20);
    EXPECT_FLOAT_EQ(KnobX(), -30) << "a switch that starts off stays where it is";
}

TEST_F(SwitchToggleTest, SwitchingSlidesTheKnobToTheMirrorPositionAndColoursTheTrack) {
    Build(false);
    toggle->SetIsOn(true);
    EXPECT_TRUE(sw->isRunning);
    Seconds(0.1);
    EXPECT_GT(KnobX(), -30);
    EXPECT_LT(KnobX(), 30);
    EXPECT_EQ(trackImage->GetColor(), Grey) << "the colour changes at the end";
    Seconds(0.15);
    EXPECT_FALSE(sw->isRunning);
    EXPECT_FLOAT_EQ(KnobX(), 30);
    EXPECT_FLOAT_EQ(knobRect->AnchoredPosition().y, 0);
    EXPECT_EQ(trackImage->GetColor(), Green);
    // No active colour was set for the knob, so only the track changes.
    EXPECT_EQ(knobRect->Object().GetComponent<UIImage>()->GetColor(), KnobWhite) << "the knob keeps its colour";

    toggle->SetIsOn(false);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(KnobX(), -30);
    EXPECT_EQ(trackImage->GetColor(), Grey);
}

TEST_F(SwitchToggleTest, ASwitchThatStartsOnMovesOnItsFirstFrames) {
    Build(true);
    // The knob is authored at the off end even when the toggle starts on, so it has to slide over
    // without any change event.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(KnobX(), 30);
    EXPECT_EQ(trackImage->GetColor(), Green);
}

// The change back to off arrives mid-slide and is not followed, so the knob ends at 30 with the
// toggle off. A slide goes to the mirror of the place where the knob rests, so switching on next
// takes it from 30 to -30.
TEST_F(SwitchToggleTest, AChangeDuringTheSlideStartsNoSecondSlide) {
    Build(false);
    toggle->SetIsOn(true);
    Frames(3);
    toggle->SetIsOn(false);
    EXPECT_FALSE(toggle->IsOn());
    Seconds(0.25);
    EXPECT_FLOAT_EQ(KnobX(), 30) << "knob and value disagree until the next change";
    EXPECT_EQ(trackImage->GetColor(), Green);
    toggle->SetIsOn(true);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(KnobX(), -30);
}

TEST_F(SwitchToggleTest, HidingTheSwitchMidSlideFinishesItSoLaterChangesStillSlide) {
    Build(false);
    toggle->SetIsOn(true);
    Frames(3);
    toggle->Object().SetActive(false);
    // No frame runs between hiding and this check: the slide is finished at once. If isRunning
    // stayed true, the switch would ignore every later change, as it does during a slide.
    EXPECT_FALSE(sw->isRunning);
    EXPECT_FLOAT_EQ(KnobX(), 30);
    toggle->Object().SetActive(true);
    toggle->SetIsOn(false);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(KnobX(), -30);
}

}  // namespace
}  // namespace zan::testing
