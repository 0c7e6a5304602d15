/*
 * Drives chained frame, duration and infinite tasks one engine frame at a time and checks what
 * runs, when and with which progress. A builder collects actions and conditions, Run starts the
 * chain's first link and returns a handle, and a link's completion starts its successor, which
 * steps from the following frame. Within a step, cancel conditions come first, then ongoing
 * actions, then complete conditions and completion actions. Many expectations are exact tag@frame
 * logs, so they depend on the frame count starting at zero in a test and on frames of 1/60 second.
 */
#include "framework/tasks/CoroutineBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using Halvorn::Utils::CoroutineBuilder;
using Halvorn::Utils::ICoroutineHandle;

namespace {

struct HostComp : engine::Component {};

class CoroutineBuilderTest : public zan::testing::EngineTest {
protected:
    CoroutineBuilderTest() : hostObject(engine::SceneObject::Create("Host")), host(hostObject.AddComponent<HostComp>()) {}

    long Frame() const { return engine::Time::FrameCount(); }
    // Records "<tag>@<frame>" for every call.
    CoroutineBuilder::Action Rec(std::string tag) {
        // The tag is copied but the fixture is captured by pointer, so the action must not run
        // after the fixture is gone. The progress argument is ignored.
        return [this, tag](float) { log.push_back(tag + "@" + std::to_string(Frame())); };
    }
    static std::shared_ptr<CoroutineBuilder::Handle> AsHandle(const std::shared_ptr<ICoroutineHandle>& h) {
        return std::dynamic_pointer_cast<CoroutineBuilder::Handle>(h);
    }

    // Must stay declared before host: members initialise in declaration order, and host is a
    // component added to this object.
    engine::SceneObject& hostObject;
    HostComp& host;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(CoroutineBuilderTest, FramesTaskStepsOncePerFrameWithRawProgress) {
    std::vector<float> values;
    std::vector<float> raws;
    // Declared ahead because the ongoing action reads it by reference. Run returns before the
    // first step, so it is set by the time the action uses it.
    std::shared_ptr<CoroutineBuilder::Handle> handle;
    handle = AsHandle(CoroutineBuilder::Frames(host, 3)
                          .AddOngoing([&](float m) {
                              values.push_back(m);
                              raws.push_back(handle->Progress());
                          })
                          .AddOnComplete(Rec("done"))
                          .Run());
    ASSERT_TRUE(handle);
    EXPECT_TRUE(values.empty()) << "nothing runs at start";
    Frames(1);
    EXPECT_EQ(values.size(), 1u);
    Frames(5);
    // Step n of 3 reports (n - 1) / 3, so a frame task ends at 2/3 and does not reach 1. The extra
    // frames show that no step follows completion.
    EXPECT_EQ(values, (std::vector<float>{0.f, 1.f / 3.f, 2.f / 3.f}));
    EXPECT_EQ(raws, values);
    EXPECT_EQ(log, (Log{"done@3"}));
    EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, FramesTaskOfZeroOrFewerFramesCompletesAtItsFirstStep) {
    for (int frames : {0, -2}) {
        log.clear();
        // The frame count runs on between the two cases, so the label is relative: start is 0 and
        // then 3, giving @1 and @4.
        long start = Frame();
        CoroutineBuilder::Frames(host, frames).AddOngoing(Rec("on")).AddOnComplete(Rec("done")).Run();
        Frames(3);
        std::string at = "@" + std::to_string(start + 1);
        EXPECT_EQ(log, (Log{"on" + at, "done" + at})) << frames;
    }
}

TEST_F(CoroutineBuilderTest, DurationTaskClampsToOneOnItsLastStep) {
    std::vector<float> values;
    CoroutineBuilder::Duration(host, 0.06f).AddOngoing([&](float m) { values.push_back(m); }).AddOnComplete(Rec("done")).Run();
    Frames(6);
    ASSERT_EQ(values.size(), 4u);  // 1/60, 2/60, 3/60 of 0.06 s, then past it
    EXPECT_NEAR(values[0], 1.f / 3.6f, 1e-4);
    EXPECT_NEAR(values[2], 3.f / 3.6f, 1e-4);
    // Four frames are 0.0667 s, which would be 1.11 of the duration; the action gets exactly 1, so
    // whatever it drives lands on its end value.
    EXPECT_EQ(values[3], 1.f);
    EXPECT_EQ(log, (Log{"done@4"}));
}

TEST_F(CoroutineBuilderTest, RunOnTheLastLinkStartsTheFirstAndLinksFollowFrameByFrame) {
    int infiniteSteps = 0;
    // Each ContinueWith call returns the new link, so last is the builder of c, and Run still goes
    // back to a. The condition on c is checked after its ongoing actions, so the second step of c
    // sees infiniteSteps at 2 and completes there.
    auto last = CoroutineBuilder::Frames(host, 2)
                    .AddOngoing(Rec("a"))
                    .AddOnComplete(Rec("a-done"))
                    .ContinueWithFrames(1)
                    .AddOngoing(Rec("b"))
                    .ContinueWithInfinite()
                    .AddOngoing([&](float) { ++infiniteSteps; })
                    .AddOngoing(Rec("c"))
                    .AddCompleteConditions([&](float) { return infiniteSteps == 2; })
                    .AddOnComplete(Rec("c-done"));
    auto handle = AsHandle(last.Run());
    Frames(10);
    // a completes at frame 2 and starts b, which steps at 3 and starts c.
    EXPECT_EQ(log, (Log{"a@1", "a@2", "a-done@2", "b@3", "c@4", "c@5", "c-done@5"}));
    EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, OnlyTheLastLinkSetsCompleted) {
    auto first = CoroutineBuilder::Frames(host, 1);
    // The returned builder is dropped, yet the new link stays joined to first and runs after it.
    first.ContinueWithFrames(3);
    auto handle = AsHandle(first.Run());
    Frames(2);
    EXPECT_FALSE(handle->Completed());
    Frames(3);
    EXPECT_TRUE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, CancelWinsOverCompletionInTheSameStep) {
    bool flag = false;
    auto handle = AsHandle(CoroutineBuilder::Infinite(host)
                               .AddOngoing(Rec("on"))
                               .AddCancelConditions([&](float) { return flag; })
                               .AddCompleteConditions([&](float) { return flag; })
                               .AddOnCancel(Rec("cancel"))
                               .AddOnComplete(Rec("done"))
                               .Run());
    Frames(1);
    // Both conditions turn true before step 2. There is no on@2 because the cancel check precedes
    // the ongoing actions and ends the step.
    flag = true;
    Frames(3);
    EXPECT_EQ(log, (Log{"on@1", "cancel@2"}));
    EXPECT_FALSE(handle->Completed());
}

TEST_F(CoroutineBuilderTest, CancelConditionsSeeTheStateBeforeOngoingActionsCompleteConditionsAfter) {
    int count = 0;
    CoroutineBuilder::Infinite(host)
        .AddOngoing([&](float) { ++count; })
        .AddCancelConditions([&](float) { return count >= 2; })
        .AddCompleteConditions([&](float) { return count >= 2; })
        .AddOnCancel(Rec("cancel"))
        .AddOnComplete(Rec("done"))
        .Run();
    // At step 2 the cancel condition sees 1, the action raises the count to 2, and the complete
    // condition sees 2. The same test in both lists therefore completes instead of cancelling.
    Frames(4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(log, (Log{"done@2"}));
}

TEST_F(CoroutineBuilderTest, CompleteConditionHoldingAtTheFirstStepRunsOngoingOnceThenCompletion) {
    CoroutineBuilder::Duration(host, 10)
        .AddOngoing(Rec("on"))
        .AddCompleteConditions([](float) { return true; })
        .AddOnComplete(Rec("done"))
        .Run();
    Frames(3);
    EXPECT_EQ(log, (Log{"on@1", "done@1"}));
}

TEST_F(CoroutineBuilderTest, PausedClockHoldsDurationTasksButNotFrameTasks) {
    // Scale 0 freezes the default clock while frames still go by, so the duration task keeps
    // stepping with progress 0.
    Eng().SetTimeScale(0);
    std::vector<float> duration;
    int frameSteps = 0;
    auto d = AsHandle(CoroutineBuilder::Duration(host, 1).AddOngoing([&](float m) { duration.push_back(m); }).Run());
    CoroutineBuilder::Frames(host, 100).AddOngoing([&](float) { ++frameSteps; }).Run();
    Frames(120);
    EXPECT_EQ(frameSteps, 100);
    ASSERT_EQ(duration.size(), 120u);
    EXPECT_EQ(duration.back(), 0.f);
    EXPECT_FALSE(d->Completed());
    Eng().SetTimeScale(1);
    Frames(61);
    EXPECT_TRUE(d->Completed());
}

TEST_F(CoroutineBuilderTest, ZeroDurationCompletesOnceTheClockHasMoved) {
    Eng().SetTimeScale(0);
    int steps = 0;
    auto h = AsHandle(CoroutineBuilder::Duration(host, 0).AddOngoing([&](float) { ++steps; }).Run());
    // No time has passed yet, so a zero duration must not count as finished; the ongoing action
    // still runs in both frames.
    Frames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(h->Completed());
    Eng().SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(h->Completed());
    EXPECT_EQ(h->Progress(), 1.f);
}

TEST_F(CoroutineBuilderTest, InfiniteProgressIsSecondsSinceStartAndRunsUntilStopped) {
    auto h = AsHandle(CoroutineBuilder::Infinite(host).AddOnComplete(Rec("done")).AddOnCancel(Rec("cancel")).Run());
    Frames(150);
    EXPECT_NEAR(h->Progress(), 2.5f, 1e-3);
    h->Stop();
    Frames(2);
    EXPECT_NEAR(h->Progress(), 2.5f, 1e-3) << "no step after Stop";
    // Stop is neither completion nor cancellation: it runs the actions of neither and leaves
    // Completed false.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(h->Completed());
}

TEST_F(CoroutineBuilderTest, LerpModifierFeedsActionsAndConditionsButNotTheRawProgress) {
    std::vector<float> seen;
    auto h = AsHandle(CoroutineBuilder::Frames(host, 4)
                          .SetLerpModifier([](float x) { return 10 * x; })
                          .AddOngoing([&](float m) { seen.push_back(m); })
                          .AddCompleteConditions([](float m) { return m >= 5; })
                          .Run());
    Frames(5);
    // Raw progress 0, 0.25, 0.5 becomes 0, 2.5, 5. The condition tests the modified value and ends
    // the task at step 3, while Progress() keeps the raw 0.5.
    EXPECT_EQ(seen, (std::vector<float>{0.f, 2.5f, 5.f}));
    EXPECT_EQ(h->Progress(), 0.5f);
}

TEST_F(CoroutineBuilderTest, RepeatWholeRunsTheChainTimesPlusOne) {
    struct Case {
        int times;
        int passes;
    };
    // The argument counts extra passes, so 2 gives 3, while 0 and -1 both leave the one normal
    // pass.
    for (Case c : {Case{2, 3}, Case{0, 1}, Case{-1, 1}}) {
        int passes = 0;
        auto h = AsHandle(CoroutineBuilder::Frames(host, 1)
                              .AddOnComplete([&](float) { ++passes; })
                              .ContinueWithFrames(1)
                              .RepeatWhole(c.times)
                              .Run());
        Frames(30);
        EXPECT_EQ(passes, c.passes) << c.times;
        EXPECT_TRUE(h->Completed());
    }
}

TEST_F(CoroutineBuilderTest, LoopWholeLeavesTwoFramesBetweenPassesAndEndsOnlyByStop) {
    // A pass takes three frames here, two for the task and one for the zero-frame link that closes
    // the loop, hence the starts at 1, 4 and 7.
    auto h = AsHandle(CoroutineBuilder::Frames(host, 2).AddOngoing(Rec("a")).AddOnComplete(Rec("a-done")).LoopWhole().Run());
    Frames(9);
    // Completes at 2; zero-frame link steps at 3; first link steps again at 4.
    EXPECT_EQ(log, (Log{"a@1", "a@2", "a-done@2", "a@4", "a@5", "a-done@5", "a@7", "a@8", "a-done@8"}));
    EXPECT_TRUE(h->Completed()) << "the zero-frame link is the last link";
    // Completed is already true while the loop goes on, so it must not be read as a sign that the
    // chain is at rest.
    h->Stop();
    log.clear();
    Frames(6);
    EXPECT_TRUE(log.empty());
}

TEST_F(CoroutineBuilderTest, StopDuringTheSecondLinkEndsTheChainWithoutActions) {
    auto first = CoroutineBuilder::Frames(host, 1);
    // Run on the third link returns one handle for the whole chain, so Stop reaches the second
    // link while that one is running.
    auto h = first.ContinueWithFrames(5)
                 .AddOngoing(Rec("b"))
                 .AddOnComplete(Rec("b-done"))
                 .AddOnCancel(Rec("b-cancel"))
                 .ContinueWithFrames(1)
                 .AddOngoing(Rec("c"))
                 .Run();
    Frames(3);
    EXPECT_EQ(log, (Log{"b@2", "b@3"}));
    h->Stop();
    Frames(10);
    EXPECT_EQ(log, (Log{"b@2", "b@3"}));
    h->Stop();  // after the end: nothing
}

TEST_F(CoroutineBuilderTest, StopFromACompletionActionKeepsTheSuccessorFromStarting) {
    std::shared_ptr<ICoroutineHandle> h;
    // The lambda reads h by reference, and Run fills it in before the first step. Stop takes
    // effect at once: the remaining completion action is skipped as well as the successor.
    auto first = CoroutineBuilder::Frames(host, 1).AddOnComplete([&](float) { h->Stop(); }).AddOnComplete(Rec("later"));
    first.ContinueWithFrames(1).AddOngoing(Rec("next"));
    h = first.Run();
    Frames(4);
    EXPECT_TRUE(log.empty());
}

TEST_F(CoroutineBuilderTest, CancelledLinkNeverStartsItsSuccessor) {
    auto first = CoroutineBuilder::Frames(host, 3).AddCancelConditions([](float m) { return m > 0; });
    first.ContinueWithFrames(1).AddOngoing(Rec("next"));
    first.Run();
    Frames(6);
    EXPECT_TRUE(log.empty());
}

TEST_F(CoroutineBuilderTest, TaskEndsSilentlyWithItsHost) {
    for (bool destroy : {true, false}) {
        log.clear();
        auto& obj = engine::SceneObject::Create("Temp");
        auto& c = obj.AddComponent<HostComp>();
        auto h = AsHandle(CoroutineBuilder::Frames(c, 10)
                              .AddOngoing(Rec("on"))
                              .AddOnComplete(Rec("done"))
                              .AddOnCancel(Rec("cancel"))
                              .Run());
        Frames(2);
        if (destroy)
            engine::Destroy(&obj);
        else
            obj.SetActive(false);
        Frames(12);
        // Destruction takes effect late in the frame, so the step of the third frame still runs;
        // SetActive(false) stops stepping at once and leaves the first two.
        EXPECT_EQ(log.size(), destroy ? 3u : 2u) << "a destroyed host steps through the rest of its frame";
        // Frame numbers differ between the two cases, so just the tag is compared, which also
        // shows that no done or cancel action ran.
        for (auto& l : log) EXPECT_EQ(l.substr(0, 3), "on@");
        EXPECT_FALSE(h->Completed());
    }
}

TEST_F(CoroutineBuilderTest, EmptyEntriesAreSkippedInBothAddForms) {
    CoroutineBuilder::Action none;
    std::vector<CoroutineBuilder::Action> list{none, Rec("r1"), nullptr, Rec("r2")};
    std::vector<CoroutineBuilder::Condition> conds{nullptr, [](float) { return true; }};
    CoroutineBuilder::Frames(host, 5)
        .AddOngoing(nullptr, Rec("v1"), none)
        .AddOngoing(list)
        .AddCancelConditions(nullptr)
        .AddCompleteConditions(conds)
        .AddOnComplete(none, Rec("done"))
        .Run();
    Frames(2);
    // Actions run in the order they were added. A null cancel condition does not count as true,
    // and the one real complete condition ends the five-frame task at its first step.
    EXPECT_EQ(log, (Log{"v1@1", "r1@1", "r2@1", "done@1"}));
}

TEST_F(CoroutineBuilderTest, ContinuationsInheritHostAndClockOnly) {
    float fake = 0;
    // The time source reads fake by reference, so the test moves the clock by assignment. If the
    // modifier were inherited, the next link would see -1 and its condition could not hold.
    auto first = CoroutineBuilder::Frames(host, 1).SetTimeSource([&] { return fake; }).SetLerpModifier([](float) { return -1.f; });
    std::vector<float> seen;
    auto h = AsHandle(first.ContinueWithInfinite()
                          .AddOngoing([&](float m) { seen.push_back(m); })
                          .AddCompleteConditions([](float m) { return m >= 3; })
                          .Run());
    Frames(2);
    fake = 3;
    Frames(2);
    EXPECT_EQ(seen, (std::vector<float>{0.f, 3.f})) << "own identity modifier, inherited clock";
    EXPECT_TRUE(h->Completed());
}

TEST_F(CoroutineBuilderTest, ExceptionFromAnActionEndsTheTaskAndIsLogged) {
    engine::LogCapture capture;
    int steps = 0;
    auto h = AsHandle(CoroutineBuilder::Frames(host, 5)
                          .AddOngoing([&](float) {
                              if (++steps == 2) throw std::runtime_error("boom");
                          })
                          .AddOnComplete(Rec("done"))
                          .Run());
    Frames(8);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(CoroutineBuilderTest, ObjectHostGetsOneHostBhaviour) {
    // This object starts without a host component, so the builder adds a HostBhaviour for the
    // first task and reuses it for the second.
    auto& obj = engine::SceneObject::Create("Plain");
    CoroutineBuilder::Duration(obj, 0.01f).AddOnComplete(Rec("a")).Run();
    CoroutineBuilder::Duration(obj, 0.01f).AddOnComplete(Rec("b")).Run();
    EXPECT_EQ(obj.GetComponents<CoroutineBuilder::HostBhaviour>().size(), 1u);
    Frames(2);
    EXPECT_EQ(log, (Log{"a@1", "b@1"}));
}

TEST_F(CoroutineBuilderTest, GlobalHostIsSharedHiddenPersistentAndRecreatedAfterDestruction) {
    // 0.04 s is passed at the third frame (3/60 = 0.05), after the scene load requested below, so
    // g1@3 shows that the task kept running through it.
    CoroutineBuilder::Global::Duration(0.04f).AddOnComplete(Rec("g1")).Run();
    engine::SceneObject* first = CoroutineBuilder::Global::Host();
    ASSERT_NE(first, nullptr);
    CoroutineBuilder::Global::Duration(0.05f).Run();
    EXPECT_EQ(CoroutineBuilder::Global::Host(), first);
    EXPECT_EQ(first->Name(), "CoroutineHost");
    EXPECT_TRUE(first->HiddenInListing());
    EXPECT_EQ(first->GetTransform().Position(), (engine::Vec3{500, 500, 500}));
    EXPECT_EQ(first->GetScene(), &Eng().Scenes().PersistentScene());
    EXPECT_EQ(first->GetComponents<CoroutineBuilder::HostBhaviour>().size(), 1u);

    // Survives a scene load.
    Eng().Scenes().SetBuildList({{"Other", [](engine::Scene&) {}}});
    Eng().Scenes().LoadScene(0);
    Frames(4);
    EXPECT_EQ(CoroutineBuilder::Global::Host(), first);
    EXPECT_EQ(log, (Log{"g1@3"}));

    engine::Destroy(first);
    // Host() must answer null as soon as destruction is requested, before a frame has removed the
    // object.
    EXPECT_EQ(CoroutineBuilder::Global::Host(), nullptr);
    Frames(1);
    CoroutineBuilder::Global::Duration(0.01f).AddOnComplete(Rec("g2")).Run();
    engine::SceneObject* second = CoroutineBuilder::Global::Host();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->IsDestroyed());
    Frames(1);
    // Four frames, then one to remove the old host, put the new task's first step at frame 6; 0.01
    // s is already over by then.
    EXPECT_EQ(log.back(), "g2@6");
}

}  // namespace
