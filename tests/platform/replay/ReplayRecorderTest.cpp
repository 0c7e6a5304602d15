/*
 * Feeds input, focus, screen and script entries to a ReplayRecorder and reads back the replay it
 * builds. The fixture attaches the recorder to the test engine's input, so presses and moves reach
 * it while the test drives the engine. Each step has two halves: the engine steps first, then the
 * recorder is told how many ticks that frame took, which closes the frame. What is fed after that
 * belongs to the next frame. Snapshot turns the entries so far into a Replay whose events, checks
 * and frame ticks the tests compare.
 */
#include "platform/replay/ReplayRecorder.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/AppFocus.h"
#include "platform/core/Input.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {
namespace {

using engine::Input;
using engine::Key;
using engine::ReplayEvent;
using engine::ReplayPhase;

class ReplayRecorderTest : public EngineTest {
protected:
    // The second argument sets the limit: true records without end, false stops at MaxKeptEntries,
    // as the last test shows.
    ReplayRecorderTest() : recorder(engine::Replay{}, true) { recorder.Attach(Eng().GetInput()); }
    void TearDown() override {
        recorder.Detach();  // before the engine and its input go
        EngineTest::TearDown();
    }
    // A frame as the run loop steps it.
    void Frame(int ticks = 1) {
        Eng().Step(ticks * engine::Replay::TickSeconds);
        // Must follow the step: input polled inside Step has to land in this frame, not in the
        // next one.
        recorder.FrameStepped(ticks);
    }
    engine::Replay Done() { return recorder.Snapshot({}, false); }

    engine::ReplayRecorder recorder;
};

// An input source that runs one given action at its next poll, so a test can feed input from
// inside a frame.
struct Source : engine::InputSource {
    std::function<void(Input&)> act;
    void Poll(Input& input) override {
        if (act) act(input);
        // Cleared after use; otherwise the press would repeat in each later frame and add events.
        act = {};
    }
};

TEST_F(ReplayRecorderTest, FeedsAreStampedWithTheFrameThatSeesThem) {
    Input& input = Eng().GetInput();
    auto source = std::make_shared<Source>();
    input.AddSource(source);
    Frame();
    input.PressKey(Key::Space);  // between frames 1 and 2: the window's
    source->act = [](Input& in) { in.PressPointer({10, 20}); };
    Frame();
    input.ReleaseKey(Key::Space);
    // The release came after frame 2 closed, so it is stamped 3, even though this frame takes two
    // ticks.
    Frame(2);
    const engine::Replay r = Done();
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].frame, 2);
    EXPECT_EQ(r.events[0].phase, ReplayPhase::BetweenFrames);
    EXPECT_EQ(r.events[0].kind, ReplayEvent::Kind::KeyDown);
    EXPECT_EQ(r.events[1].frame, 2);
    EXPECT_EQ(r.events[1].phase, ReplayPhase::Poll);
    EXPECT_EQ(r.events[1].position, (engine::Vec2{10, 20}));
    EXPECT_EQ(r.events[2].frame, 3);
    EXPECT_EQ(r.events[2].kind, ReplayEvent::Kind::KeyUp);
    EXPECT_EQ(r.FrameTicks(), (std::vector<int>{1, 1, 2}));
}

TEST_F(ReplayRecorderTest, PointerMovesCountWhileThePointerIsDownAndTheLastOfAFrameIsKept) {
    Input& input = Eng().GetInput();
    input.MovePointer({1, 1});  // up: nothing reads where it is
    input.PressPointer({5, 5});
    input.MovePointer({6, 6});
    // Replaces the move to 6,6, as no frame ran between them and only the last position is kept.
    input.MovePointer({7, 7});
    Frame();
    input.MovePointer({8, 8});
    input.ReleasePointer({9, 9});
    // The pointer is up again, so this move is dropped and the count stays at four.
    input.MovePointer({2, 2});
    Frame();
    const engine::Replay r = Done();
    ASSERT_EQ(r.events.size(), 4u);
    EXPECT_EQ(r.events[0].kind, ReplayEvent::Kind::PointerDown);
    EXPECT_EQ(r.events[1].kind, ReplayEvent::Kind::PointerMove);
    EXPECT_EQ(r.events[1].position, (engine::Vec2{7, 7}));
    EXPECT_EQ(r.events[2].position, (engine::Vec2{8, 8}));
    EXPECT_EQ(r.events[3].kind, ReplayEvent::Kind::PointerUp);
}

TEST_F(ReplayRecorderTest, FocusScreenOptionsLinesAndChecksAreKept) {
    recorder.Screen(540, 960);
    recorder.Screen(540, 960);  // unchanged: kept once
    Frame();
    engine::AppFocus::Set(false);
    recorder.Screen(1280, 720);
    Frame();
    // Options, lines and checks carry their frame from the caller, so they count for frame 2
    // although it has already been stepped.
    recorder.Option(2, "Give coins", 0);
    recorder.Line(2, "tap Go");
    recorder.Check(2, "coins", "1200");
    engine::AppFocus::Set(true);
    const engine::Replay r = Done();
    ASSERT_EQ(r.events.size(), 5u) << "the focus regained after the last frame belongs to no frame";
    EXPECT_EQ(r.events[0].kind, ReplayEvent::Kind::Screen);
    EXPECT_EQ(r.events[1].kind, ReplayEvent::Kind::Focus);
    EXPECT_EQ(r.events[1].frame, 2);
    EXPECT_EQ(r.events[1].number, 0);
    EXPECT_EQ(r.events[2].width, 1280);
    EXPECT_EQ(r.events[3].phase, ReplayPhase::Render);
    EXPECT_EQ(r.events[4].text, "tap Go");
    ASSERT_EQ(r.checks.size(), 1u);
    EXPECT_EQ(r.checks[0].value, "1200");
}

TEST_F(ReplayRecorderTest, ARecordingForTheRecentReplaysStopsWhenFull) {
    engine::ReplayRecorder bounded(engine::Replay{}, false);
    // Fills the recording exactly to its limit, which does not make it full yet; the next entry is
    // dropped and sets Full.
    for (std::size_t i = 0; i < engine::ReplayRecorder::MaxKeptEntries; ++i) bounded.Check(0, "n", "v");
    EXPECT_FALSE(bounded.Full());
    bounded.Check(0, "n", "one too many");
    EXPECT_TRUE(bounded.Full());
    EXPECT_EQ(bounded.Snapshot({}, false).checks.size(), engine::ReplayRecorder::MaxKeptEntries);
    // The <= adds one entry more than the limit, the same number that filled the bounded recorder.
    for (std::size_t i = 0; i <= engine::ReplayRecorder::MaxKeptEntries; ++i) recorder.Check(0, "n", "v");
    EXPECT_FALSE(recorder.Full()) << "a recording going to a file keeps everything";
}

}  // namespace
}  // namespace zan::testing
