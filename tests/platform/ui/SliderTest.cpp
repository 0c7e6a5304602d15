/*
 * Drives a slider by pointer and by code, and checks its value, its fill image, its knob and the
 * changes it reports. The fixture builds a track of 200 by 40 with a fill image and writes each
 * reported change to a list, so a test can see both the value reached and whether listeners were
 * told. Without a knob the whole track is the range; with one, the range shrinks by the knob's
 * width.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/platform/ui/UIFixture.h"
#include "tests/support/ShippedTexts.h"

using namespace engine;

namespace zan::testing {
namespace {

class SliderTest : public UIFixture {
protected:
    SliderTest() {
        auto& o = MakeElement("Volume", MakeCanvas(), {0, 0}, {200, 40});
        o.AddComponent<UIImage>();
        auto& f = MakeElement("Fill", o, {0, 0}, {200, 40});
        fill = &f.AddComponent<UIImage>();
        fill->SetFillMethod(FillMethod::Horizontal);
        slider = &o.AddComponent<Slider>();
        slider->SetFill(fill);
        // The tests start from a full slider and an empty list of changes.
        slider->SetValueWithoutNotify(1);
        changes = slider->ValueChanged().Add([this](float v) { heard.push_back(v); });
    }
    Slider* slider;
    UIImage* fill;
    std::vector<float> heard;
    // Declared after `heard`, so it is destroyed first and the callback is cut off before the list
    // it writes to goes away.
    ScopedConnection changes;
};

TEST_F(SliderTest, APressSetsTheValueUnderThePointerAndADragFollowsIt) {
    // The slider spans x 170..370 on the 540-wide screen.
    for (auto [x, value] : {std::pair{220.0f, 0.25f}, std::pair{320.0f, 0.75f}}) {
        // 50 px into a track of 200 is 0.25; 150 px is 0.75.
        Tap({x, 480});
        EXPECT_NEAR(slider->Value(), value, 1e-4f) << "x " << x;
        EXPECT_NEAR(fill->FillAmount(), value, 1e-4f);
    }
    PointerDown({270, 480});
    for (auto [x, value] : {std::pair{100.0f, 0.0f}, std::pair{420.0f, 1.0f}, std::pair{345.0f, 0.875f}}) {
        In().MovePointer({x, 480});
        Frames(1);
        EXPECT_NEAR(slider->Value(), value, 1e-4f) << "dragged to x " << x << ", past the ends clamped";
    }
    PointerUp({345, 480});
    // The left end would give 0 if the slider still followed the pointer.
    In().MovePointer({170, 480});
    Frames(1);
    EXPECT_NEAR(slider->Value(), 0.875f, 1e-4f) << "a pointer that is not held changes nothing";
    // The 0.5 in the middle comes from the press at x 270, before any drag.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 0.5f, 0.0f, 1.0f, 0.875f}));
}

// The knob stays on the track at both ends, the pointer moves its centre,
// and the value shows as a percentage.
TEST_F(SliderTest, TheKnobStaysWithinTheTrackAndTheValueShows) {
    LoadShippedTexts();  // the value is the text "value" of the tables
    auto& knob = MakeElement("Handle", slider->Object(), {0, 0}, {40, 40});
    auto& label = MakeElement("Value", knob, {0, 0}, {40, 40}).AddComponent<Text>();
    slider->SetHandle(knob.GetComponent<RectTransform>());
    slider->SetValueText(&label);
    const RectF track = slider->GetComponent<RectTransform>()->ScreenRect();
    for (auto [value, shown] : {std::pair{0.0f, "0"}, std::pair{0.7f, "70"}, std::pair{1.0f, "100"}}) {
        slider->SetValueWithoutNotify(value);
        const RectF r = knob.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, track.x - 0.01f) << value;
        EXPECT_LE(r.x + r.w, track.x + track.w + 0.01f) << value;
        // The centre runs from half a knob inside one end to half a knob inside the other. For 0.7
        // that is 170 + 20 + 0.7 * 160 = 302.
        EXPECT_NEAR(r.x + r.w / 2, track.x + 20 + value * (track.w - 40), 0.01f) << value;
        EXPECT_EQ(label.GetText(), shown);
    }
    // Track x 170..370, knob 40 wide: its centre goes from 190 to 350.
    Tap({230, 480});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f) << "the knob comes under the finger";
    Tap({180, 480});
    EXPECT_EQ(slider->Value(), 0) << "short of the knob's first stop";
}

TEST_F(SliderTest, SetValueClampsAndTellsOnlyOfChanges) {
    // Clamped to 1, the value it already has, so nothing is reported.
    slider->SetValue(3);
    EXPECT_TRUE(heard.empty()) << "already at 1";
    slider->SetValue(-2);
    EXPECT_EQ(slider->Value(), 0);
    // The fill follows even without a notice, while the list keeps only the 0 from the call
    // before.
    slider->SetValueWithoutNotify(0.4f);
    EXPECT_NEAR(fill->FillAmount(), 0.4f, 1e-6f);
    EXPECT_EQ(heard, std::vector<float>{0.0f});
}

}  // namespace
}  // namespace zan::testing
