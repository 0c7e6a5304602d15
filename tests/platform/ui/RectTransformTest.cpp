/*
 * Checks how canvases and rectangles turn anchors, pivots, offsets and scales into positions,
 * using numbers worked out by hand. Canvas rectangles are in canvas units with y up, on a canvas
 * of 540 x 960 units, while screen rectangles are in pixels with y down from the top. The tests
 * set the screen size or the layout and read the result straight away without stepping a frame, so
 * a change has to show at once.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class RectTransformTest : public UIFixture {};

void ExpectRect(RectF r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.w, w, 1e-3);
    EXPECT_NEAR(r.h, h, 1e-3);
}

TEST_F(RectTransformTest, CanvasScalesFromReferenceResolutionToScreen) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {540, 960, 0.5f, 1.0f},  {1080, 1920, 0.5f, 2.0f}, {1080, 960, 0.0f, 2.0f},
        {1080, 960, 1.0f, 1.0f}, {1080, 960, 0.5f, std::sqrt(2.0f)},
    };
    auto& canvasObject = MakeCanvas();
    auto* canvas = canvasObject.GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
        Screen::SetSize(c.w, c.h);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(canvas->Size().x, c.w / c.scale, 1e-2);
        EXPECT_NEAR(canvas->Size().y, c.h / c.scale, 1e-2);
    }
}

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangle) {
    auto& canvas = MakeCanvas();
    auto& o = SceneObject::Create("E", &canvas);
    auto& rt = o.AddComponent<RectTransform>();
    struct Case {
        const char* name;
        Vec2 amin, amax, pivot, pos, delta;
        RectF expected;  // canvas units, y up
    } cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        {"moved up", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 100}, {100, 50}, {220, 555, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 890, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 120}, {0, 0, 540, 120}},
        {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {5, 0}, {-40, -60}, {25, 30, 500, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt.SetAnchors(c.amin, c.amax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.pos);
        rt.SetSizeDelta(c.delta);
        RectF r = rt.CanvasRect();
        ExpectRect(r, c.expected.x, c.expected.y, c.expected.w, c.expected.h);
    }
}

TEST_F(RectTransformTest, StretchInsetsEachEdge) {
    auto& canvas = MakeCanvas();
    auto& rt = SceneObject::Create("E", &canvas).AddComponent<RectTransform>();
    // The insets come in the order left, bottom, right, top: 540 - 10 - 30 = 500 wide and 960 - 20
    // - 40 = 900 high.
    rt.Stretch(10, 20, 30, 40);
    ExpectRect(rt.CanvasRect(), 10, 20, 500, 900);
}

TEST_F(RectTransformTest, ChildrenFollowTheParentAndItsScale) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeElement("Panel", canvas, {0, -200}, {400, 200});  // 70..470 x 180..380
    auto& child = MakeElement("Child", panel, {0, 0}, {100, 100});
    auto& corner = SceneObject::Create("Corner", &panel);
    auto& crt = corner.AddComponent<RectTransform>();
    // Anchors and pivot both at the top right pin the element's corner to the panel's corner at
    // (470, 380), so it starts at (420, 330).
    crt.SetAnchors({1, 1}, {1, 1});
    crt.SetPivot({1, 1});
    crt.SetSizeDelta({50, 50});

    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), 220, 230, 100, 100);
    ExpectRect(crt.CanvasRect(), 420, 330, 50, 50);

    // Scaling the panel scales its children around the panel's pivot (its centre, 270, 280).
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel.GetComponent<RectTransform>()->CanvasRect(), 170, 230, 200, 100);
    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), 245, 255, 50, 50);
    // The panel's top right corner moves to (370, 330). The element halves to 25 x 25 and still
    // touches it, so it starts at (345, 305).
    ExpectRect(crt.CanvasRect(), 345, 305, 25, 25);

    // The transform's local position moves an element on top of its anchored position.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    // The panel moves down 500 units and the child with it, from y 230 to -270. Leaving the canvas
    // does not clip the rectangle.
    panel.GetTransform().SetLocalPosition({0, -500, 0});
    ExpectRect(child.GetComponent<RectTransform>()->CanvasRect(), 220, -270, 100, 100);
}

TEST_F(RectTransformTest, ScreenRectIsInPixelsFromTheTopLeft) {
    Screen::SetSize(1080, 1920);  // scale 2
    auto& canvas = MakeCanvas();
    auto& o = SceneObject::Create("TopLeft", &canvas);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({100, 50});
    // The top of the canvas is y 960 in canvas units but 0 on screen, and 100 x 50 units become
    // 200 x 100 pixels at scale 2.
    ExpectRect(rt.ScreenRect(), 0, 0, 200, 100);
}

TEST_F(RectTransformTest, SafeAreaDefaultsToTheScreenAndIsClippedToIt) {
    ExpectRect(Screen::SafeArea(), 0, 0, 540, 960);
    // 40 + 1000 reaches past the screen's 960, so the height is cut to 920 while the offset stays.
    Screen::SetSafeArea({0, 40, 540, 1000});
    ExpectRect(Screen::SafeArea(), 0, 40, 540, 920);
    Screen::ClearSafeArea();
    ExpectRect(Screen::SafeArea(), 0, 0, 540, 960);
}

TEST_F(RectTransformTest, ACanvasThatFitsTheSafeAreaPinsItsEdgesInsideIt) {
    Screen::SetSize(1080, 1920);  // scale 2
    // The safe area counts y from the bottom, unlike ScreenRect: 120 + 1720 = 1840, which leaves
    // 80 of 1920 at the top.
    Screen::SetSafeArea({0, 120, 1080, 1720});  // 120 px below, 80 px above
    for (bool fit : {false, true}) {
        auto& canvas = MakeCanvas(fit ? "Fitted" : "Plain");
        canvas.GetComponent<Canvas>()->SetFitSafeArea(fit);
        auto& top = SceneObject::Create("Top", &canvas);
        auto& t = top.AddComponent<RectTransform>();
        t.SetAnchors({0, 1}, {1, 1});
        t.SetPivot({0.5f, 1});
        t.SetSizeDelta({0, 50});
        auto& bottom = SceneObject::Create("Bottom", &canvas);
        auto& b = bottom.AddComponent<RectTransform>();
        b.SetAnchors({0, 0}, {1, 0});
        b.SetPivot({0.5f, 0});
        b.SetSizeDelta({0, 50});
        if (fit) {
            // Fitting moves the strips inwards but keeps the scale at 2, so 50 units are still 100
            // pixels high. The top strip starts 80 px down, and the bottom one ends 120 px above
            // the screen's edge.
            ExpectRect(t.ScreenRect(), 0, 80, 1080, 100);
            ExpectRect(b.ScreenRect(), 0, 1920 - 120 - 100, 1080, 100);
        } else {
            ExpectRect(t.ScreenRect(), 0, 0, 1080, 100);
            ExpectRect(b.ScreenRect(), 0, 1820, 1080, 100);
        }
    }
}

}  // namespace
}  // namespace zan::testing
