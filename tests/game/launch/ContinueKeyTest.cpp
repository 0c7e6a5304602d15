/*
 * Plays frames of a UI with several named buttons and taps one key to see which button reacts. The
 * key is installed once with a list of names, and the tests then only show and hide buttons, so
 * the mapping has to follow what is active.
 */
#include "game/launch/ContinueKey.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/UIFixture.h"

namespace zan::testing {
namespace {

class ContinueKeyTest : public UIFixture {
protected:
    ContinueKeyTest() { ContinueKey::Install(Eng(), engine::Key::Return, {"PlayButton", "NextButton", "RetryButton"}); }

    // The key stays down for one whole frame and up for another, so the UI sees the press and the
    // release separately. That is what the recorded "PRC" of a full click needs.
    void TapReturn() {
        In().PressKey(engine::Key::Return);
        Frames(1);
        In().ReleaseKey(engine::Key::Return);
        Frames(1);
    }
};

TEST_F(ContinueKeyTest, ReturnPressesWhicheverContinueButtonIsShown) {
    auto& canvas = MakeCanvas();
    engine::Button& play = MakeButton("PlayButton", canvas, {0, 100});
    engine::Button& next = MakeButton("NextButton", canvas, {0, -100});
    ButtonRecorder playRec(play), nextRec(next);
    next.Object().SetActive(false);

    TapReturn();
    EXPECT_EQ(playRec.events, "PRC");
    EXPECT_EQ(nextRec.events, "");

    // The intro goes, the win screen comes.
    play.Object().SetActive(false);
    next.Object().SetActive(true);
    // The swap gets a frame of its own before the tap. The recorders are not cleared in between,
    // so a second click on the first button would show up as a longer string than "PRC".
    Frames(1);
    TapReturn();
    EXPECT_EQ(playRec.events, "PRC");
    EXPECT_EQ(nextRec.events, "PRC");

    // Nothing to continue: the key is unmapped and presses nothing.
    next.Object().SetActive(false);
    Frames(1);
    EXPECT_EQ(ContinueKey::Update(In(), engine::Key::Return, {"PlayButton", "NextButton"}), "");
    for (auto& [key, name] : engine::UI::KeyMap()) EXPECT_NE(key, engine::Key::Return) << name;
}

}  // namespace
}  // namespace zan::testing
