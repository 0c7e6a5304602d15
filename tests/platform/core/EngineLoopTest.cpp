/*
 * Checks the engine's frame loop: its clocks, fixed steps, sequences, timers and phase hooks,
 * followed by events, transforms and scripted input. Fixture tests step the loop with Frames or
 * Seconds, at 60 frames to a second, so the expected counts can be worked out in advance. Game
 * time is multiplied by the time scale and real time is not, and many tests set the scale to 0 to
 * tell which clock a feature follows. The event test needs no engine, while the transform and
 * input tests create one of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// An empty component, used to own sequences and timers, which are started through a component and
// end with it.
struct Host : Component {};

class EngineLoopTest : public zan::testing::EngineTest {};

TEST_F(EngineLoopTest, ClocksFollowTheTimeScale) {
    Frames(60);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9);
    EXPECT_NEAR(Time::RealTime(), 1.0, 1e-9);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(Time::GameTime(), 1.0, 1e-9) << "game time stands still at scale 0";
    EXPECT_NEAR(Time::RealTime(), 1.5, 1e-9);
    EXPECT_EQ(Time::DeltaTime(), 0);
    Time::SetTimeScale(2);
    // Half a second at scale 2 adds a full second of game time: 1.0 + 30 / 60 * 2 = 2.0.
    Frames(30);
    EXPECT_NEAR(Time::GameTime(), 2.0, 1e-9);
    // Frames at scale 0 count as well: 60 + 30 + 30.
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST_F(EngineLoopTest, FixedStepsMatchGameTime) {
    struct Physics : Component {
        int steps = 0;

    protected:
        void OnFixedStep() override { ++steps; }
    };
    auto& p = SceneObject::Create("P").AddComponent<Physics>();
    Time::SetFixedDeltaTime(0.02);
    Seconds(1.0);
    // One second holds 1.0 / 0.02 = 50 steps. One step either way is allowed, as frame time and
    // step length do not divide evenly.
    EXPECT_NEAR(p.steps, 50, 1);
    Time::SetTimeScale(0);
    int before = p.steps;
    Frames(10);
    EXPECT_EQ(p.steps, before);
}

TEST_F(EngineLoopTest, SequenceStepsOncePerFrameFromTheNextFrame) {
    auto& host = SceneObject::Create("H").AddComponent<Host>();
    int steps = 0;
    // The return value says whether to go on. The third step yields 3 < 3, which is false, so the
    // sequence ends there and the remaining frames add nothing.
    auto handle = host.StartSequence([&] { return ++steps < 3; });
    EXPECT_EQ(steps, 0) << "nothing runs at once";
    Frames(1);
    EXPECT_EQ(steps, 1);
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(handle.Running());
}

TEST_F(EngineLoopTest, SequenceEndsSilentlyWithItsHost) {
    auto& obj = SceneObject::Create("H");
    auto& host = obj.AddComponent<Host>();
    int steps = 0;
    auto a = host.StartSequence([&] { ++steps; return true; });
    Frames(2);
    // No frame passes between these two calls, and still the sequence is gone: switching off ends
    // it at once and switching on does not bring it back.
    obj.SetActive(false);
    obj.SetActive(true);
    Frames(2);
    EXPECT_EQ(steps, 2) << "deactivation ends the sequence for good";
    EXPECT_FALSE(a.Running());

    auto b = host.StartSequence([&] { ++steps; return true; });
    Frames(1);
    Destroy(&obj);  // the host lives to the end of the next frame, then goes
    Frames(3);
    // Two steps from the first sequence, one from the second, and one more in the frame at whose
    // end the host is destroyed.
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(b.Running());
}

TEST_F(EngineLoopTest, SequenceStopAndExceptions) {
    auto& host = SceneObject::Create("H").AddComponent<Host>();
    int steps = 0;
    auto h = host.StartSequence([&] { ++steps; return true; });
    Frames(2);
    h.Stop();
    // Stopping an already stopped sequence does nothing.
    h.Stop();
    Frames(2);
    EXPECT_EQ(steps, 2);

    LogCapture log;
    host.StartSequence([]() -> bool { throw std::runtime_error("boom"); });
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // Two frames ran, so a sequence that stayed alive would have logged the error twice.
    EXPECT_EQ(log.Count("boom"), 1) << "a throwing sequence ends";
}

TEST_F(EngineLoopTest, InvokeByNameRunsOnGameClockAndCancels) {
    auto& host = SceneObject::Create("H").AddComponent<Host>();
    std::vector<std::string> calls;
    host.Invoke("a", 0.5, [&] { calls.push_back("a"); });
    host.Invoke("b", 0.25, [&] { calls.push_back("b"); });
    host.Invoke("c", 0.1, [&] { calls.push_back("c"); });
    EXPECT_TRUE(host.IsInvoking("a"));
    host.CancelInvoke("c");
    EXPECT_FALSE(host.IsInvoking("c"));
    Time::SetTimeScale(0);
    // A full second of real time, longer than either remaining delay, but no game time.
    Frames(60);
    EXPECT_TRUE(calls.empty());
    Time::SetTimeScale(1);
    // 0.3 s passes b's 0.25 but not a's 0.5; the next 0.3 s brings the total to 0.6. The calls
    // follow their due times and not the order in which they were made.
    Seconds(0.3);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    Seconds(0.3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(host.IsInvoking("a"));
}

TEST_F(EngineLoopTest, TimersDropWithOwnerAndRealClockIgnoresScale) {
    auto& obj = SceneObject::Create("H");
    auto& host = obj.AddComponent<Host>();
    int game = 0, real = 0, owned = 0;
    // The returned handle is thrown away here, which does not cancel the timer.
    Eng().After(0.5, [&] { ++game; });
    Eng().After(0.5, [&] { ++real; }, ClockKind::Real);
    // The last argument ties the timer to the component: once the host is destroyed, the callback
    // is dropped and the handle is no longer pending.
    auto handle = Eng().After(0.5, [&] { ++owned; }, ClockKind::Game, &host);
    Destroy(&obj);
    Time::SetTimeScale(0);
    Seconds(0.6);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1);
    Seconds(0.6);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_FALSE(handle.Pending());
}

TEST_F(EngineLoopTest, NextFrameAndHooksRunInPhaseOrder) {
    struct Recorder : Component {
        // Has no starting value, so it must be set before the first frame calls a hook; the test
        // does so right after AddComponent.
        std::vector<std::string>* log;

    protected:
        void OnFrame() override { log->push_back("frame"); }
        void OnLateFrame() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    auto& r = SceneObject::Create("R").AddComponent<Recorder>();
    r.log = &log;
    Frames(1);
    log.clear();
    Eng().NextFrame([&] { log.push_back("next"); });
    auto id = Eng().AddHook(LoopPhase::Frame, [&] { log.push_back("hook"); });
    Eng().AddHook(LoopPhase::EndOfFrame, [&] { log.push_back("end"); });
    Frames(1);
    // A NextFrame callback comes ahead of the components, while a hook on the Frame phase comes
    // after their OnFrame but before OnLateFrame.
    EXPECT_EQ(log, (std::vector<std::string>{"next", "frame", "hook", "late", "end"}));
    Eng().RemoveHook(id);
    // Removing a hook a second time is harmless. The later check also shows that the NextFrame
    // callback ran only once.
    Eng().RemoveHook(id);
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "late", "end"}));
}

TEST_F(EngineLoopTest, ExceptionInHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
    protected:
        void OnFrame() override { throw std::runtime_error("bad frame"); }
    };
    struct Counter : Component {
        int n = 0;

    protected:
        void OnFrame() override { ++n; }
    };
    LogCapture log;
    SceneObject::Create("T").AddComponent<Thrower>();
    auto& c = SceneObject::Create("C").AddComponent<Counter>();
    Frames(2);
    EXPECT_EQ(c.n, 2);
    // Unlike a sequence, a component that throws stays in the loop, so each of the two frames logs
    // the error.
    EXPECT_EQ(log.Count("bad frame"), 2);
}

TEST(EventTest, DeliveryIsInOrderAndSafeWhileRaising) {
    Signal<int> sig;
    // The same object seen through its Event type: listeners are added through ev, and sig raises.
    Event<int>& ev = sig;
    std::vector<std::string> got;
    // Declared before the first listener, which captures it by reference and uses it only at the
    // first raise, when it has been assigned.
    Connection second;
    ev.Add([&](int v) {
        got.push_back("first " + std::to_string(v));
        second.Disconnect();  // removed during delivery: not called afterwards
        ev.Add([&](int w) { got.push_back("late " + std::to_string(w)); });
    });
    second = ev.Add([&](int v) { got.push_back("second " + std::to_string(v)); });
    sig(1);
    // The first listener has cut off the second and added a "late" one during this delivery;
    // neither is called in it.
    EXPECT_EQ(got, std::vector<std::string>{"first 1"});
    got.clear();
    sig.Raise(2);
    EXPECT_EQ(got[0], "first 2");
    EXPECT_EQ(got[1], "late 2") << "a listener added during delivery is called from the next raise";
    got.clear();
    {
        ScopedConnection scoped = ev.Add([&](int) { got.push_back("scoped"); });
        sig(4);
        // Listeners run in the order they were added, so the scoped one follows both "late"
        // listeners; the one added during this raise is not called yet.
        EXPECT_EQ(got.back(), "scoped");
    }
    got.clear();
    sig(5);
    // Every raise so far had the first listener add one more "late" listener.
    EXPECT_EQ(got, (std::vector<std::string>{"first 5", "late 5", "late 5", "late 5"}))
        << "the scoped listener is gone with its handle; the others stay";
    got.clear();
    ev.RemoveAll();
    sig(3);
    EXPECT_TRUE(got.empty());
}

TEST(TransformTest, WorldAndLocalRoundTrip) {
    zan::testing::TempDir dir;
    Engine engine;
    auto& parent = SceneObject::Create("P");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = SceneObject::Create("C", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    Vec3 w = child.GetTransform().Position();
    // The child's (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees about y to (0, 0, -2),
    // then moved by the parent's (10, 0, 0), giving (10, 0, -2).
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.z, -2, 1e-5);
    child.GetTransform().SetPosition({0, 5, 0});
    EXPECT_NEAR(child.GetTransform().Position().y, 5, 1e-5);
    // The second argument keeps the world placement. Without a parent, local and world values are
    // the same, so the child takes over height 5 and the parent's scale of 2.
    child.SetParent(nullptr, true);
    EXPECT_NEAR(child.GetTransform().LocalPosition().y, 5, 1e-5) << "world position kept";
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 2, 1e-5);
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
}

TEST(InputTest, DownFlagsLastOneFrameAndScriptsReplay) {
    zan::testing::TempDir dir;
    Engine engine;
    auto script = std::make_shared<ScriptedInputSource>();
    // Script frames lag one behind FrameCount: a tap set for frame 1 is seen when the count reads
    // 2, and one set for 3 when it reads 4.
    script->TapKey(Key::M, 1);
    script->TapPointer({10, 20}, 3);
    engine.GetInput().AddSource(script);
    std::vector<long> downFrames;
    std::vector<long> pointerFrames;
    engine.AddHook(LoopPhase::Frame, [&] {
        if (engine.GetInput().GetKeyDown(Key::M)) downFrames.push_back(Time::FrameCount());
        if (engine.GetInput().PointerPressed()) pointerFrames.push_back(Time::FrameCount());
    });
    engine.StepFrames(6);
    EXPECT_EQ(downFrames, std::vector<long>{2});
    // A single entry shows that the flag lasts one frame, though the loop runs on to frame 6.
    EXPECT_EQ(pointerFrames, std::vector<long>{4});
    EXPECT_FALSE(engine.GetInput().GetKey(Key::M));
    EXPECT_TRUE(script->Finished());
    // Names are matched without regard to the case of this first letter: "space" finds Key::Space.
    EXPECT_EQ(KeyFromName("space"), Key::Space);
    EXPECT_EQ(KeyName(Key::F1), "F1");
}

}  // namespace
