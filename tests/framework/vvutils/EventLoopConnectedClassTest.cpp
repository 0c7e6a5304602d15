/*
 * Connects actions to the engine's frame loop and checks when they run and when they stop. A hook
 * component for the kind of event, placed on one hidden persistent object, holds the actions in
 * the order they were connected. Each connection returns a handle that removes its own action; the
 * last removal drops the hook, and a later connection makes a new one. The tests write tags to a
 * shared log and move time on with Frames.
 */
#include "framework/vvutils/EventLoopConnectedClass.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using VVUtils::EventLoopConnectedClass;
using EventType = VVUtils::EventLoopConnectedClass::EventType;

namespace {

// Marks the place of ordinary components in the frame order. The log pointer must be set before
// the first frame, as OnFrame follows it unchecked.
struct FrameProbe : engine::Component {
    std::vector<std::string>* log = nullptr;

protected:
    void OnFrame() override { log->push_back("component"); }
};

class EventLoopConnectedClassTest : public zan::testing::EngineTest {
protected:
    std::function<void()> Rec(std::string tag) {
        // The tag is copied into the lambda, since the parameter is gone by the time a frame runs
        // it.
        return [this, tag] { log.push_back(tag); };
    }
    std::vector<std::string> log;
};

TEST_F(EventLoopConnectedClassTest, EachLoopKindRunsItsActionsFromTheNextFrame) {
    auto& probe = engine::SceneObject::Create("Probe").AddComponent<FrameProbe>();
    probe.log = &log;
    Frames(1);
    // Drops what the probe wrote in the warm-up frame, so the log covers only the frames after
    // connecting.
    log.clear();
    int fixed = 0;
    auto late = EventLoopConnectedClass::ConnectToEngineEvent(EventType::LateFrame, Rec("late"));
    auto update = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("update"));
    auto update2 = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("update2"));
    auto fix = EventLoopConnectedClass::ConnectToEngineEvent(EventType::FixedStep, [&] { ++fixed; });
    EXPECT_TRUE(log.empty());
    Frames(1);
    // Within one frame the components go first, then the update actions as connected, then the
    // late one, although that was connected before them.
    EXPECT_EQ(log, (std::vector<std::string>{"component", "update", "update2", "late"}));
    // Together with the frame above this makes 60 frames, or one second: 1 / 0.02 = 50 fixed
    // steps.
    Frames(59);
    EXPECT_EQ(fixed, 50) << "one call per fixed step of 0.02 s over one second";
}

TEST_F(EventLoopConnectedClassTest, HookObjectIsHiddenPersistentAndKeepsItsHooksAcrossSceneLoads) {
    int calls = 0;
    auto h = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, [&] { ++calls; });
    engine::SceneObject& o = EventLoopConnectedClass::hookObject();
    EXPECT_TRUE(o.HiddenInListing());
    EXPECT_EQ(o.GetScene(), &Eng().Scenes().PersistentScene());
    EXPECT_NE(o.GetComponent<EventLoopConnectedClass::UpdateHook>(), nullptr);
    // The build list has a single empty scene at index 0; loading it must leave the persistent
    // scene, and the hook in it, alone.
    Eng().Scenes().SetBuildList({{"Next", [](engine::Scene&) {}}});
    Eng().Scenes().LoadScene(0);
    Frames(3);
    // Three calls in three frames: the scene load costs none.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(&EventLoopConnectedClass::hookObject(), &o);
}

TEST_F(EventLoopConnectedClassTest, DisconnectingTheLastActionDestroysTheHookAndANewConnectionMakesAnother) {
    auto a = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("a"));
    auto b = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("b"));
    // This reference turns false once the component is destroyed, so it watches the hook without
    // keeping it alive.
    engine::Ref<EventLoopConnectedClass::HookBase> first(EventLoopConnectedClass::HookFor(EventType::Update));
    ASSERT_TRUE(first);
    a->Disconnect();
    a->Disconnect();  // removes nothing the second time; b stays
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_TRUE(first);
    b->Disconnect();
    // The hook stops being handed out at once, before the frame in which its destruction is
    // checked.
    EXPECT_EQ(EventLoopConnectedClass::HookFor(EventType::Update), nullptr);
    Frames(1);
    EXPECT_FALSE(first) << "the empty hook component is destroyed";
    EXPECT_EQ(log.size(), 1u);

    auto c = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("c"));
    EXPECT_NE(EventLoopConnectedClass::HookFor(EventType::Update), nullptr);
    Frames(1);
    EXPECT_EQ(log.back(), "c");
    b->Disconnect();  // a handle of the destroyed hook does nothing
    Frames(1);
    EXPECT_EQ(log.back(), "c");
    // The log holds b, c, c: one frame with b and two with c.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EventLoopConnectedClassTest, ReconnectingInTheFrameOfTheDisconnectUsesAFreshHook) {
    auto a = EventLoopConnectedClass::ConnectToEngineEvent(EventType::LateFrame, Rec("a"));
    a->Disconnect();
    // The old hook is still awaiting destruction in this frame; an action added to it would be
    // lost with it.
    auto b = EventLoopConnectedClass::ConnectToEngineEvent(EventType::LateFrame, Rec("b"));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
}

TEST_F(EventLoopConnectedClassTest, ThrowingActionIsLoggedAndTheOthersStillRun) {
    engine::LogCapture capture;
    auto a = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, [] { throw std::runtime_error("bad hook"); });
    auto b = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("b"));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b"}));
    // One error per frame shows that a throwing action stays connected.
    EXPECT_EQ(capture.Count("bad hook"), 2);
}

TEST_F(EventLoopConnectedClassTest, ActionMayDisconnectItselfAndOthersWhileRunning) {
    // Declared before the lambda that captures them by reference; both are assigned before a frame
    // first runs it.
    std::shared_ptr<EventLoopConnectedClass::IHookDisconnectHandle> self, other;
    self = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, [&] {
        log.push_back("self");
        self->Disconnect();
        // The other action comes later in the same pass and must already be left out of it.
        other->Disconnect();
    });
    other = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("other"));
    auto third = EventLoopConnectedClass::ConnectToEngineEvent(EventType::Update, Rec("third"));
    Frames(2);
    // The first frame logs self and third, the second only third, so removal during the pass does
    // not make it skip an action.
    EXPECT_EQ(log, (std::vector<std::string>{"self", "third", "third"}));
}

}  // namespace
