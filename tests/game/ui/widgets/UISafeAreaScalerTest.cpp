/*
 * Checks that a panel is fitted to the screen's safe area in height and position while its width
 * stays, and that an object without a RectTransform is reported in the log. The fitting is visible
 * after one frame.
 */
#include "game/ui/widgets/UISafeAreaScaler.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class UISafeAreaScalerTest : public UIFixture {
protected:
    RectTransform& Panel() {
        auto& canvas = MakeCanvas();
        // The width of 0 is relative to anchors at both sides and so means the full canvas width;
        // the height of 300 is there to be replaced.
        auto& panel = MakeElement("Panel", canvas, {0, 0}, {0, 300});
        auto& rt = *panel.GetComponent<RectTransform>();
        rt.SetAnchors({0, 0.5f}, {1, 0.5f});
        panel.AddComponent<UISafeAreaScaler>();
        return rt;
    }
};

TEST_F(UISafeAreaScalerTest, WithoutNotchThePanelFillsTheCanvasFromTheTop) {
    RectTransform& rt = Panel();
    Frames(1);
    RectF r = rt.CanvasRect();
    EXPECT_FLOAT_EQ(r.y + r.h, 960);
    EXPECT_FLOAT_EQ(r.h, 960);
    EXPECT_FLOAT_EQ(r.w, 540) << "the width is left as it was";
}

TEST_F(UISafeAreaScalerTest, ANotchAndABottomBarAreLeftOutInCanvasUnits) {
    struct Case {
        int w, h;
        RectF safe;       // pixels, bottom-left origin
        float top, height;  // expected, canvas units from the canvas top
    };
    // In the first case the area ends at 30 + 870 = 900, which leaves 60 of 960. In the second,
    // two pixels make one canvas unit: 1920 - 1800 = 120 pixels are 60 units, and 1800 are 900.
    for (Case c : {Case{540, 960, {0, 30, 540, 870}, 60, 870}, Case{1080, 1920, {0, 0, 1080, 1800}, 60, 900}}) {
        Screen::SetSize(c.w, c.h);
        Screen::SetSafeArea(c.safe);
        RectTransform& rt = Panel();
        Frames(1);
        Canvas* canvas = RectTransform::CanvasOf(rt.Object());
        RectF r = rt.CanvasRect();
        EXPECT_NEAR(canvas->Size().y - (r.y + r.h), c.top, 1e-3) << c.w;
        EXPECT_NEAR(r.h, c.height, 1e-3) << c.w;
        // Each case builds its own canvas, so the old one goes before the screen changes again.
        Destroy(&canvas->Object());
        Frames(1);
    }
}

TEST_F(UISafeAreaScalerTest, AnElementWithoutRectTransformIsAnError) {
    LogCapture log;
    auto& canvas = MakeCanvas();
    SceneObject::Create("Loose", &canvas).AddComponent<UISafeAreaScaler>();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Script not attached to UI element!"));
}

}  // namespace
}  // namespace zan::testing
