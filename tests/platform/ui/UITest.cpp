/*
 * Checks how pointer and key input finds its button: which canvas or sibling is on top, how
 * buttons are looked up by name, how mapped keys press them, and that taps still work after an
 * engine restart. ButtonRecorder appends P, R and C for pressed, released and clicked, so "PRC"
 * proves both a whole tap and its order.
 */
#include "platform/ui/UI.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

class UITest : public UIFixture {};

TEST_F(UITest, TheTopmostCanvasTakesThePointer) {
    auto& low = MakeCanvas("Low", 0);
    auto& high = MakeCanvas("High", 5);
    // Created first, but with a higher sort order: on top.
    ButtonRecorder top(MakeButton("Top", high));
    ButtonRecorder below(MakeButton("Below", low));
    Tap(Centre());
    EXPECT_EQ(top.events, "PRC");
    EXPECT_EQ(below.events, "");

    high.GetComponent<Canvas>()->SetEnabled(false);
    Tap(Centre());
    EXPECT_EQ(below.events, "PRC");
}

TEST_F(UITest, LaterSiblingsAreOnTopAndPlainImagesBlock) {
    auto& canvas = MakeCanvas();
    ButtonRecorder first(MakeButton("First", canvas));
    // A later sibling, centred on the button, so it covers the point that is tapped.
    auto& cover = MakeElement("Cover", canvas, {0, 0}, {50, 50});
    auto& coverImage = cover.AddComponent<UIImage>();
    Tap(Centre());
    EXPECT_EQ(first.events, "") << "the image over the button takes the tap";
    coverImage.SetRaycastTarget(false);
    Tap(Centre());
    EXPECT_EQ(first.events, "PRC");
    // The button spans x 170 to 370 and y 430 to 530, so nothing lies under this point.
    EXPECT_EQ(UI::Raycast({5, 5}), nullptr);
}

TEST_F(UITest, FindButtonFindsShownButtonsByNamePreferringInteractable) {
    auto& a = MakeCanvas("A", 0);
    auto& b = MakeCanvas("B", 1);
    Button& idle = MakeButton("Play", b);
    Button& live = MakeButton("Play", a);
    // The idle button is on the higher canvas, so being on top does not outweigh being
    // interactable.
    idle.SetInteractable(false);
    EXPECT_EQ(UI::FindButton("Play"), &live);
    live.Object().SetActive(false);
    EXPECT_EQ(UI::FindButton("Play"), &idle) << "an active one that is not interactable is still found";
    idle.Object().SetActive(false);
    EXPECT_EQ(UI::FindButton("Play"), nullptr);
    EXPECT_EQ(UI::FindButton("Nothing"), nullptr);

    live.Object().SetActive(true);
    // The live button is active again, so only its canvas hides it now.
    a.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UI::FindButton("Play"), nullptr) << "buttons on a hidden canvas are not shown";
}

TEST_F(UITest, ShortcutKeysPressHoldAndReleaseNamedButtons) {
    auto& canvas = MakeCanvas();
    ButtonRecorder attack(MakeButton("Attack", canvas, {-150, 0}, {100, 100}));
    Button& defend = MakeButton("Defend", canvas, {150, 0}, {100, 100});
    ButtonRecorder defendRec(defend);
    UI::MapKey(Key::Space, "Attack");
    UI::MapKey(Key::S, "Defend");

    In().PressKey(Key::Space);
    Frames(1);
    In().ReleaseKey(Key::Space);
    Frames(1);
    EXPECT_EQ(attack.events, "PRC");

    In().PressKey(Key::S);
    // A key held for many frames gives one press and no repeats; the release and the click come
    // when it goes up.
    Frames(20);
    EXPECT_TRUE(defend.IsPressed());
    EXPECT_EQ(defendRec.events, "P");
    In().ReleaseKey(Key::S);
    Frames(1);
    EXPECT_EQ(defendRec.events, "PRC");

    defend.SetInteractable(false);
    In().PressKey(Key::S);
    Frames(1);
    In().ReleaseKey(Key::S);
    Frames(1);
    EXPECT_EQ(defendRec.events, "PRC") << "a shortcut cannot press a button that is not interactable";

    UI::UnmapKey(Key::Space);
    In().PressKey(Key::Space);
    Frames(1);
    EXPECT_EQ(attack.events, "PRC");
}

TEST_F(UITest, UIWorksAgainWithANewEngine) {
    // The frame hook belongs to the engine; a new engine gets its own.
    {
        // The inner scope ends the recorder before the restart, while the button it listens to
        // still exists.
        ButtonRecorder first(MakeButton("B", MakeCanvas()));
        Tap(Centre());
        EXPECT_EQ(first.events, "PRC");
    }
    RestartEngine();
    ButtonRecorder second(MakeButton("B", MakeCanvas()));
    Tap(Centre());
    EXPECT_EQ(second.events, "PRC") << "the new engine's UI takes the tap";
}

}  // namespace
}  // namespace zan::testing
