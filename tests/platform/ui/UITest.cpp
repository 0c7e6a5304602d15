/*
 * Checks how the UI chooses what a pointer, a key or a lookup by name reaches when canvases and
 * elements compete. The tests build their screens through UIFixture, drive the engine's input a
 * frame at a time, and read the outcome from a ButtonRecorder's string or from the static lookups
 * of UI. In that string P, R and C stand for pressed, released and clicked, so a full tap reads
 * PRC. It is not cleared within a test, so an unchanged string after a later step means that step
 * raised no event.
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
    // The cover is 50x50 on the centre of a 200x100 button and carries an image but no button, so
    // a tap at the centre meets it first and goes no further.
    auto& cover = MakeElement("Cover", canvas, {0, 0}, {50, 50});
    auto& coverImage = cover.AddComponent<UIImage>();
    Tap(Centre());
    EXPECT_EQ(first.events, "") << "the image over the button takes the tap";
    coverImage.SetRaycastTarget(false);
    Tap(Centre());
    EXPECT_EQ(first.events, "PRC");
    // Around the centre (270, 480) the button spans x 170 to 370 and y 430 to 530, so this corner
    // point lies outside it and the result is null.
    EXPECT_EQ(UI::Raycast({5, 5}), nullptr);
}

TEST_F(UITest, FindButtonFindsShownButtonsByNamePreferringInteractable) {
    auto& a = MakeCanvas("A", 0);
    auto& b = MakeCanvas("B", 1);
    Button& idle = MakeButton("Play", b);
    Button& live = MakeButton("Play", a);
    // By sort order the button on B would win. Interactable comes before order, so the one on the
    // lower canvas is returned instead.
    idle.SetInteractable(false);
    EXPECT_EQ(UI::FindButton("Play"), &live);
    live.Object().SetActive(false);
    EXPECT_EQ(UI::FindButton("Play"), &idle) << "an active one that is not interactable is still found";
    idle.Object().SetActive(false);
    EXPECT_EQ(UI::FindButton("Play"), nullptr);
    EXPECT_EQ(UI::FindButton("Nothing"), nullptr);

    // The button on B is still inactive, so hiding canvas A leaves no candidate at all.
    live.Object().SetActive(true);
    a.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(UI::FindButton("Play"), nullptr) << "buttons on a hidden canvas are not shown";
}

TEST_F(UITest, FindButtonFollowsTheScreenAsItChanges) {
    // Found through the name index and kept between changes: every change
    // that could alter the answer must be seen at once.
    auto& low = MakeCanvas("Low", 0);
    auto& high = MakeCanvas("High", 1);
    auto& panel = MakeElement("Panel", low, {0, 0}, {400, 400});
    Button& deep = MakeButton("Go", panel);
    Button& later = MakeButton("Go", low);
    EXPECT_EQ(UI::FindButton("Go"), &deep) << "hierarchy order within a canvas: the panel comes first";
    Button& top = MakeButton("Go", high);
    EXPECT_EQ(UI::FindButton("Go"), &top) << "a new button on the higher canvas";

    high.GetComponent<Canvas>()->SetSortOrder(-1);
    EXPECT_EQ(UI::FindButton("Go"), &deep) << "that canvas went below";
    deep.SetInteractable(false);
    EXPECT_EQ(UI::FindButton("Go"), &later) << "an interactable one wins";
    // With this one renamed, two buttons called Go remain: deep, not interactable, and top on the
    // canvas now at -1. The interactable one wins although its canvas is lower.
    later.Object().SetName("Stay");
    EXPECT_EQ(UI::FindButton("Go"), &top);
    EXPECT_EQ(UI::FindButton("Stay"), &later) << "found by its new name";

    auto& inner = panel.AddComponent<Canvas>();
    deep.SetInteractable(true);
    EXPECT_EQ(UI::FindButton("Go"), &deep);
    inner.SetEnabled(false);
    EXPECT_EQ(UI::FindButton("Go"), &top) << "a disabled canvas inside hides its subtree";
    inner.SetEnabled(true);
    // The lookup is checked both before and after a frame runs, so a button marked for destruction
    // must drop out without waiting for that frame.
    Destroy(&panel);
    EXPECT_EQ(UI::FindButton("Go"), &top) << "a button being destroyed is gone at once";
    Frames(1);
    EXPECT_EQ(UI::FindButton("Go"), &top);
    EXPECT_EQ(UI::FindSelectable("Stay"), &later);
    EXPECT_EQ(UI::FindToggle("Stay"), nullptr) << "a button is not a toggle";
}

TEST_F(UITest, TopmostSelectablesAreTheFrontScreensControls) {
    auto& back = MakeCanvas("Back", 0);
    Button& play = MakeButton("Play", back);
    auto& front = MakeCanvas("Front", 2);
    Button& ok = MakeButton("Ok", front, {0, 100});
    Button& cancel = MakeButton("Cancel", front, {0, -100});
    EXPECT_EQ(UI::TopmostSelectables(), (std::vector<Selectable*>{&ok, &cancel}));
    ok.SetInteractable(false);
    EXPECT_EQ(UI::TopmostSelectables(), std::vector<Selectable*>{&cancel});
    // Ok is not interactable and Cancel is now inactive, so the search falls through to the canvas
    // behind.
    cancel.Object().SetActive(false);
    EXPECT_EQ(UI::TopmostSelectables(), std::vector<Selectable*>{&play}) << "the front screen offers nothing";
    UI::SetModalCanvas(front.GetComponent<Canvas>());
    EXPECT_TRUE(UI::TopmostSelectables().empty()) << "a modal canvas offers only its own";
    UI::SetModalCanvas(nullptr);
    EXPECT_EQ(UI::TopmostSelectables(), std::vector<Selectable*>{&play});
}

TEST_F(UITest, ShortcutKeysPressHoldAndReleaseNamedButtons) {
    auto& canvas = MakeCanvas();
    // The buttons are 100 wide and centred 150 to either side, so they do not overlap and each
    // recorder hears its own button.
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
    // Holding the key for 20 frames must give one press, not one per frame; release and click wait
    // for the key to come up.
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
        // The inner block ends the recorder, and with it its connections, before the engine is
        // replaced.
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
