#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ButtonTest : public UIFixture {
protected:
    ButtonTest() : canvas(MakeCanvas()), button(MakeButton("Attack", canvas)), rec(button) {}
    SceneObject& canvas;
    Button& button;
    ButtonRecorder rec;
};

TEST_F(ButtonTest, ATapPressesReleasesAndClicks) {
    PointerDown(Centre());
    EXPECT_EQ(rec.events, "P");
    EXPECT_TRUE(button.IsPressed());
    PointerUp(Centre());
    EXPECT_EQ(rec.events, "PRC");
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ButtonTest, ReleasingOutsideReleasesWithoutAClick) {
    PointerDown(Centre());
    PointerUp({10, 10});
    EXPECT_EQ(rec.events, "PR");
}

TEST_F(ButtonTest, PressingOutsideThenReleasingOverItDoesNothing) {
    PointerDown({10, 10});
    PointerUp(Centre());
    EXPECT_EQ(rec.events, "");
}

TEST_F(ButtonTest, HeldButtonReportsPressUntilRelease) {
    PointerDown(Centre());
    Frames(30);
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(rec.events, "P");
    PointerUp(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ButtonTest, NotInteractableIgnoresThePointerAndLooksDimmed) {
    Graphic* g = button.TargetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DrawColor(), Color::White());
    button.SetInteractable(false);
    Color dim = g->DrawColor();
    EXPECT_LT(dim.r, 0.9f);
    EXPECT_LT(dim.a, 1.0f);
    EXPECT_EQ(g->GetColor(), Color::White()) << "the look must not overwrite the authored colour";
    Tap(Centre());
    EXPECT_EQ(rec.events, "");
    button.SetInteractable(true);
    EXPECT_EQ(g->DrawColor(), Color::White());
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ButtonTest, PressedLookShowsWhileHeld) {
    PointerDown(Centre());
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.PressedTint());
    PointerUp(Centre());
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.NormalTint());
}

TEST_F(ButtonTest, HidingAHeldButtonReleasesIt) {
    PointerDown(Centre());
    button.Object().SetActive(false);
    EXPECT_EQ(rec.events, "PR");
    PointerUp(Centre());
    EXPECT_EQ(rec.events, "PR");
}

TEST_F(ButtonTest, MadeNotInteractableWhileHeldReleasesWithoutClick) {
    PointerDown(Centre());
    button.SetInteractable(false);
    PointerUp(Centre());
    EXPECT_EQ(rec.events, "PR");
}

TEST_F(ButtonTest, DisabledCanvasTakesNoInput) {
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(button.IsInteractable());
    Tap(Centre());
    EXPECT_EQ(rec.events, "");
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ButtonTest, ATapOnAChildLabelReachesTheButton) {
    auto& label = SceneObject::Create("Label", &button.Object());
    label.AddComponent<Text>().SetText("Attack");
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ButtonTest, TwoTapsInARowClickTwice) {
    Tap(Centre());
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRCPRC");
}

}  // namespace
}  // namespace zan::testing
