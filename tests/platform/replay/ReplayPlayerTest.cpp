/*
 * Records live input and plays it back into a fresh engine, then feeds hand-made replays to the
 * player to see which difference it reports. A ReplayPlayer is driven from outside, frame by frame
 * from 1: BeforeFrame, the engine's step, WhileDrawing, AfterFrame, until the last frame or the
 * first difference. It joins the engine as an input source, while screen, focus and option events
 * go to the host's callbacks. Checks made during a frame and the files saved at the end are
 * compared with the recorded ones.
 */
#include "platform/replay/ReplayPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/replay/ReplayRecorder.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using engine::Input;
using engine::Key;
using engine::Replay;
using engine::ReplayPlayer;

// Each frame lasts one tick. The default of 10 frames reaches past the latest check used here, at
// frame 7.
Replay WithChecks(std::vector<engine::ReplayCheck> checks, long frames = 10) {
    Replay r;
    for (long i = 0; i < frames; ++i) r.AddFrame(1);
    r.checks = std::move(checks);
    return r;
}

// What a frame of the replay saw, in order.
struct Probe : engine::InputSource {
    std::vector<std::string> seen;
    void Poll(Input& input) override {
        if (input.GetKeyDown(Key::A)) seen.push_back("A down");
        if (input.PointerPressed()) seen.push_back("pointer " + std::to_string(int(input.PointerPosition().x)));
    }
};

class ReplayPlayerTest : public EngineTest {
protected:
    // Plays `player` through as the run loop does, stopping at a difference.
    void Play(ReplayPlayer& player, ReplayPlayer::Host host = {}) {
        for (long frame = 1; frame <= player.LastFrame() && !player.Differs(); ++frame) {
            player.BeforeFrame(frame, Eng().GetInput(), host);
            // The step is as long as the recorded frame was, in whole ticks, so the game sees the
            // same time pass.
            Eng().Step(player.TicksOf(frame) * Replay::TickSeconds);
            player.WhileDrawing(frame, host);
            player.AfterFrame(frame);
        }
    }
};

// A recording made of live feeds plays back into the same frames and phases.
TEST_F(ReplayPlayerTest, RecordedInputsReachTheSameFrames) {
    Replay recorded;
    {
        engine::ReplayRecorder recorder(Replay{}, true);
        recorder.Attach(Eng().GetInput());
        // Tap presses while the input is being polled, whereas the A key below is pressed between
        // two steps, so the recording holds both kinds of moment.
        struct Tap : engine::InputSource {
            void Poll(Input& input) override {
                if (engine::Engine::Current().FrameCount() == 3) input.PressPointer({42, 1});
            }
        };
        Eng().GetInput().AddSource(std::make_shared<Tap>());
        for (int i = 1; i <= 4; ++i) {
            if (i == 2) Eng().GetInput().PressKey(Key::A);
            Eng().Step(Replay::TickSeconds);
            recorder.FrameStepped(1);
        }
        recorded = recorder.Snapshot({}, false);
    }
    // A new engine counts frames from zero again, so four replayed frames end at 4.
    RestartEngine();
    auto probe = std::make_shared<Probe>();
    auto player = std::make_shared<ReplayPlayer>(recorded);
    // The player is added ahead of the probe, which has to look after the frame's recorded input
    // has been fed in.
    Eng().GetInput().AddSource(player);
    Eng().GetInput().AddSource(probe);
    Play(*player);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"A down", "pointer 42"}));
    EXPECT_EQ(Eng().FrameCount(), 4);
}

TEST_F(ReplayPlayerTest, ScreenFocusAndOptionsGoToTheHost) {
    Replay r = WithChecks({}, 3);
    engine::ReplayEvent screen;
    screen.frame = 1;
    screen.kind = engine::ReplayEvent::Kind::Screen;
    screen.width = 800;
    screen.height = 600;
    // The copy keeps the 800x600, which does not reach the focus callback; the focus value itself
    // stays at its default, told as unfocused.
    engine::ReplayEvent focus = screen;
    focus.frame = 2;
    focus.kind = engine::ReplayEvent::Kind::Focus;
    engine::ReplayEvent option;
    option.frame = 3;
    option.phase = engine::ReplayPhase::Render;
    option.kind = engine::ReplayEvent::Kind::Option;
    option.text = "Unlock all";
    r.events = {screen, focus, option};
    std::vector<std::string> told;
    ReplayPlayer::Host host;
    host.screen = [&](int w, int h) { told.push_back(std::to_string(w) + "x" + std::to_string(h)); };
    host.focus = [&](bool f) { told.push_back(f ? "focused" : "unfocused"); };
    host.option = [&](const std::string& name, int) {
        told.push_back(name);
        // False means that this run has no such option, and the player turns that into a
        // difference.
        return false;
    };
    ReplayPlayer player(r);
    Play(player, host);
    EXPECT_EQ(told, (std::vector<std::string>{"800x600", "unfocused", "Unlock all"}));
    EXPECT_TRUE(player.Differs()) << "an option this run does not have";
    EXPECT_EQ(player.DifferenceFrame(), 3);
}

// The first difference is reported, with the frame where the two runs part.
TEST_F(ReplayPlayerTest, TheFirstDifferenceIsReportedWithItsFrame) {
    struct Case {
        std::vector<engine::ReplayCheck> reported;  // what the replaying game says, in order
        // Frame 0 goes with an empty message: no difference.
        long frame;
        std::string message;
    };
    const std::vector<engine::ReplayCheck> recorded = {{2, "coins", "200"}, {5, "fight", "won"}};
    // A check reported too early (frame 4 for 5) fails at once; one reported too late (7 for 5)
    // fails at 5, the frame it was due, and not at 7.
    const std::vector<Case> cases = {
        {{{2, "coins", "200"}, {5, "fight", "won"}}, 0, ""},
        {{{2, "coins", "210"}}, 2, "frame 2: coins is \"210\", the recording has \"200\""},
        {{{2, "coins", "200"}, {4, "fight", "won"}}, 4,
         "frame 4: the replay has fight = \"won\", the recording has not (its next is fight = \"won\" at frame 5)"},
        {{{2, "coins", "200"}, {7, "fight", "won"}}, 5, "frame 5: the recording has fight = \"won\", the replay has not"},
        {{{2, "coins", "200"}, {5, "fight", "lost"}}, 5, "frame 5: fight is \"lost\", the recording has \"won\""},
        {{{2, "state", "Intro"}}, 2, "frame 2: the replay has state = \"Intro\", the recording has coins = \"200\""},
        {{{2, "coins", "200"}, {5, "fight", "won"}, {6, "coins", "486"}}, 6,
         "frame 6: the replay has coins = \"486\", the recording has nothing more"},
    };
    for (const Case& c : cases) {
        ReplayPlayer player(WithChecks(recorded));
        std::size_t next = 0;
        for (long frame = 1; frame <= player.LastFrame() && !player.Differs(); ++frame) {
            // Several checks may belong to one frame. They go in before AfterFrame, since a
            // recorded check can only count as missing once the frame's own reports are in.
            while (next < c.reported.size() && c.reported[next].frame == frame) {
                player.Check(frame, c.reported[next].name, c.reported[next].value);
                ++next;
            }
            player.AfterFrame(frame);
        }
        // Neither side has saved files, so this adds nothing and must leave an earlier difference
        // as it was.
        player.CompareEnd({});
        EXPECT_EQ(player.Difference(), c.message);
        EXPECT_EQ(player.DifferenceFrame(), c.frame) << c.message;
    }
}

TEST_F(ReplayPlayerTest, TheSavedStateAtTheEndMustBeTheRecordedOne) {
    Replay r = WithChecks({}, 3);
    r.endFiles = {{"save3/money", "486"}, {"save3/ftue", "false"}};
    struct Case {
        engine::ReplayFiles end;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{{"save3/money", "486"}, {"save3/ftue", "false"}}, ""},
        {{{"save3/money", "200"}, {"save3/ftue", "false"}},
         "frame 3: at the end the saved save3/money is \"200\", the recording has \"486\""},
        {{{"save3/money", "486"}}, "frame 3: at the end the replay has no saved save3/ftue, the recording has \"false\""},
        {{{"save3/money", "486"}, {"save3/ftue", "false"}, {"save3/extra", "1"}},
         "frame 3: at the end the replay has a saved save3/extra (\"1\"), the recording has none"},
    };
    for (const Case& c : cases) {
        ReplayPlayer player(r);
        // No frame is played first; the message names the replay's last frame, 3, all the same.
        // The comparison goes both ways: a changed, a missing and an extra file are each reported.
        player.CompareEnd(c.end);
        EXPECT_EQ(player.Difference(), c.message);
    }
}

}  // namespace
}  // namespace zan::testing
