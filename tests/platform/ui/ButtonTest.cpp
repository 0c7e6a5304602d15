#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class ButtonTest : public UIFixture {
protected:
    // Each member is built from the one before it, and members are initialised in the order they
    // are declared. canvas, button and rec must therefore keep that order below.
    ButtonTest() : canvas(MakeCanvas()), button(MakeButton("Attack", canvas)), rec(button) {}
    SceneObject& canvas;
    Button& button;
    ButtonRecorder rec;
};

// Pointer gestures over the button and what it reports. Steps: D / U press /
// release at the button's centre, d / u outside it, H hold for 30 frames,
// X hide the button, N make it not interactable. `pressed` is IsPressed()
// after each step.
struct Gesture {
    const char* name;
    const char* steps;
    const char* events;
    const char* pressed;
};

TEST_F(ButtonTest, GesturesPressReleaseAndClickAsAFingerExpects) {
    const Gesture gestures[] = {
        {"tap", "DU", "PRC", "10"},
        {"release outside", "Du", "PR", "10"},
        {"press outside, release over it", "dU", "", "00"},
        {"hold", "DHU", "PRC", "110"},
        {"hidden while held", "DXU", "PR", "100"},
        {"made not interactable while held", "DNU", "PR", "100"},
        {"two taps", "DUDU", "PRCPRC", "1010"},
    };
    canvas.SetActive(false);  // the fixture's button is not part of these
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.name);
        SceneObject& c = MakeCanvas(g.name);
        Button& b = MakeButton("B", c);
        ButtonRecorder r(b);
        std::string pressed;
        for (const char* step = g.steps; *step; ++step) {
            switch (*step) {
                case 'D': PointerDown(Centre()); break;
                case 'U': PointerUp(Centre()); break;
                case 'd': PointerDown({10, 10}); break;
                case 'u': PointerUp({10, 10}); break;
                case 'H': Frames(30); break;
                case 'X': b.Object().SetActive(false); break;
                case 'N': b.SetInteractable(false); break;
            }
            pressed += b.IsPressed() ? '1' : '0';
        }
        EXPECT_EQ(r.events, g.events);
        EXPECT_EQ(pressed, g.pressed);
        // Each row's button sits at the same centre, so the old canvas is switched off before the
        // next row, or it could take the next row's touches.
        c.SetActive(false);
    }
}

TEST_F(ButtonTest, NotInteractableIgnoresThePointerAndLooksDimmed) {
    Graphic* g = button.TargetGraphic();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->DrawColor(), Color::White());
    button.SetInteractable(false);
    // DrawColor is the colour with the button's look applied, GetColor the authored one. Only the
    // first may change, and it must return to white once the button is interactable again.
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

// A guarded button that comes up where the finger just tapped (in place of
// the one tapped) lets the quick second tap go by; after the guard, and for
// keys, it works as any button.
TEST_F(ButtonTest, AnAppearGuardIgnoresTheFingerForAMomentAfterTheButtonComesUp) {
    Button& offer = MakeButton("Offer", canvas);
    ButtonRecorder offered(offer);
    offer.SetAppearGuard(0.4f);
    offer.Object().SetActive(false);
    button.Clicked().Add([&] {
        button.Object().SetActive(false);
        offer.Object().SetActive(true);
    });
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
    Seconds(0.2);
    Tap(Centre());
    EXPECT_EQ(offered.events, "") << "the second tap of a double tap";
    Seconds(0.3);
    Tap(Centre());
    EXPECT_EQ(offered.events, "PRC") << "a tap after the guard";
    offer.Object().SetActive(false);
    offer.Object().SetActive(true);
    offer.Press();
    offer.Release(true);
    EXPECT_EQ(offered.events, "PRCPRC") << "keys and tools press it at once";
}

TEST_F(ButtonTest, PressedLookShowsWhileHeld) {
    PointerDown(Centre());
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.PressedTint());
    PointerUp(Centre());
    EXPECT_EQ(button.TargetGraphic()->Tint(), button.NormalTint());
}

TEST_F(ButtonTest, DisabledCanvasTakesNoInput) {
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    // The button's own flag is untouched, so IsInteractable has to take the canvas into account as
    // well.
    EXPECT_FALSE(button.IsInteractable());
    Tap(Centre());
    EXPECT_EQ(rec.events, "");
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

TEST_F(ButtonTest, ATapOnAChildLabelReachesTheButton) {
    // The label has no button of its own. Lying under the button in the hierarchy, it must not
    // swallow the tap or split it into other events.
    auto& label = SceneObject::Create("Label", &button.Object());
    label.AddComponent<Text>().SetText("Attack");
    Tap(Centre());
    EXPECT_EQ(rec.events, "PRC");
}

}  // namespace
}  // namespace zan::testing
