/*
 * Checks how a view opens and closes as the observed game state matches or leaves its own, by
 * reading the view's scale and active flag. The animations run for 0.3 s of real time, so waits of
 * 0.35 s see them finished and waits of 0.15 s catch them halfway.
 */
#include "game/ui/GameModeUIView.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "tests/platform/ui/UIFixture.h"

using namespace engine;

namespace zan::testing {
namespace {

// Adds nothing, so the tests see the base class's behaviour alone.
class PlainView : public GameModeUIView {};

class GameModeUIViewTest : public UIFixture {
protected:
    GameModeUIViewTest() {
        auto& o = MakeElement("View", MakeCanvas(), {0, 0}, {540, 960});
        view = &o.AddComponent<PlainView>();
    }
    float Scale() const { return view->GetTransform().LocalScale().x; }
    // Starts in a state other than the Win that the tests bind to, so binding has to hide the
    // view.
    ObservableValue<GameState> state{GameState::Reload};
    PlainView* view;
};

TEST_F(GameModeUIViewTest, FollowsItsStateOnTheRealClock) {
    LogCapture log;
    view->BindState(state, GameState::Win, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hiding view")) << "the current state is delivered at once";
    Time::SetTimeScale(0);  // screens still open and close
    Seconds(0.35);
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_EQ(Scale(), 0);

    state.SetValue(GameState::Win);
    EXPECT_TRUE(view->Object().ActiveSelf());
    Seconds(0.15);
    EXPECT_GT(Scale(), 0);
    EXPECT_LT(Scale(), 1);
    Seconds(0.2);
    EXPECT_EQ(Scale(), 1);

    state.SetValue(GameState::Intro);
    Seconds(0.35);
    EXPECT_FALSE(view->Object().ActiveSelf());
}

TEST_F(GameModeUIViewTest, AViewThatStartsHiddenIsNeverDrawnAndAHideAfterAShowStillAnimates) {
    view->BindState(state, GameState::Win, 0);
    EXPECT_FALSE(view->Object().ActiveSelf()) << "gone in the same frame, not after a closing animation";
    EXPECT_EQ(Scale(), 0);

    // The view must be fully shown first: only then is the following hide animated, where the hide
    // on binding was immediate.
    state.SetValue(GameState::Win);
    Seconds(0.35);
    state.SetValue(GameState::Intro);
    EXPECT_TRUE(view->Object().ActiveSelf()) << "a shown view closes over 0.3 s";
    Seconds(0.15);
    EXPECT_GT(Scale(), 0);
    Seconds(0.2);
    EXPECT_FALSE(view->Object().ActiveSelf());
}

TEST_F(GameModeUIViewTest, HidingAnInactiveOrDestroyedViewDoesNothing) {
    view->Object().SetActive(false);
    // Capture begins after the view is switched off, so only the Hide call itself could write the
    // message.
    LogCapture log;
    view->Hide();
    EXPECT_FALSE(log.Contains("hiding view"));
    view->Object().SetActive(true);
    Destroy(&view->Object());
    view->Hide();
    EXPECT_FALSE(log.Contains("hiding view"));
}

TEST_F(GameModeUIViewTest, ShowingDuringAHideWins) {
    view->Show();
    Seconds(0.35);
    view->Hide();
    // Stops the hide a third of the way through its 0.3 s. The later 0.5 s outlasts both the rest
    // of that hide and the new show, so a hide left running would have switched the view off by
    // then.
    Seconds(0.1);
    view->Show();
    Seconds(0.5);
    EXPECT_TRUE(view->Object().ActiveSelf()) << "the killed hide never deactivates the view";
    EXPECT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace zan::testing
