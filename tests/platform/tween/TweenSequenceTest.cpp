/*
 * Checks how a sequence lays child tweens, intervals and callbacks on one timeline and plays them
 * as a unit. Most tests build a sequence, run an exact number of 1/60 s frames, and compare both
 * the transform and a list of events stamped with their frame. Together they pin down placement,
 * looping in both directions, the order of events within a frame, completion by a kill, and what
 * happens when a child or its target cannot be used.
 */
#include "platform/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class TweenSequenceTest : public zan::testing::EngineTest {
protected:
    SceneObject& obj = SceneObject::Create("Obj");
    Transform& tr = obj.GetTransform();
    std::vector<std::string> events;
    LogCapture logs;

    // Makes a callback that records its label and the frame in which it runs, such as
    // "callback@45". The label is copied into the lambda and the frame is read at call time, so
    // one line of the list shows order and timing together. It uses the fixture through this and
    // must not outlive it.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Eng().FrameCount())); };
    }
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackFollowEachOther) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(tr, 2.0f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback(Note("callback"))
        .Append(Tween::LocalMoveY(tr, 1, 0.5f).SetEase(Ease::Linear))
        .OnComplete(Note("complete"));
    // 0.5 + 0.25 + 0.5 s. The joined tween starts together with the move before it and is shorter,
    // so it adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    // Frame 15 is 0.25 s: halfway through the move and exactly the end of the joined scale.
    Frames(15);
    EXPECT_NEAR(tr.LocalPosition().x, 0.5f, 1e-4);
    EXPECT_EQ(tr.LocalScale(), (Vec3{2, 2, 2})) << "the joined tween ran alongside and is done";
    Frames(15);
    EXPECT_EQ(tr.LocalPosition().x, 1);
    EXPECT_EQ(tr.LocalPosition().y, 0);
    // Now at frame 45, or 0.75 s, where the interval ends. The callback fires here, and the next
    // move starts from this moment but has not yet moved.
    Frames(15);
    EXPECT_EQ(events, (std::vector<std::string>{"callback@45"}));
    EXPECT_EQ(tr.LocalPosition().y, 0) << "the last tween starts after the interval";
    Frames(15);
    EXPECT_NEAR(tr.LocalPosition().y, 0.5f, 1e-4);
    Frames(15);
    EXPECT_EQ(tr.LocalPosition().y, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"callback@45", "complete@75"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, LaterTweensStartFromWhereEarlierOnesLeft) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 4, 0.25f)).Append(Tween::LocalMoveX(tr, 8, 0.5f).SetEase(Ease::Linear));
    // 15 frames finish the first move and 15 more are half of the second: 4 + (8 - 4) / 2 = 6. Had
    // the start been read when the sequence was built, x would be 4 here.
    Frames(15 + 15);
    EXPECT_NEAR(tr.LocalPosition().x, 6, 1e-4) << "the second move goes 4 -> 8, not 0 -> 8";
}

TEST_F(TweenSequenceTest, InsertPlacesTweensAndCallbacksAtTimes) {
    auto seq = Tween::Sequence();
    // Insert takes a time from the start of the sequence, so calls need not come in time order.
    // 0.2 s is frame 12 and 0.5 s is frame 30. The two entries at 0 both fall in frame 1, in the
    // order they were added.
    seq.Insert(0.2f, Tween::Scale(tr, 3.0f, 0.1f).OnStart(Note("scale")))
        .InsertCallback(0.5f, Note("half"))
        .InsertCallback(0, Note("zero"))
        .Insert(0, Tween::LocalMoveX(tr, 1, 0.1f).OnStart(Note("move")));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f) << "a callback past the end extends the sequence";
    Frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"zero@1", "move@1", "scale@12", "half@30"}));
}

TEST_F(TweenSequenceTest, NestedSequencesAndDelaysOfChildren) {
    auto inner = Tween::Sequence();
    inner.AppendInterval(0.1f).Append(Tween::LocalMoveY(tr, 1, 0.1f)).AppendCallback(Note("inner"));
    auto outer = Tween::Sequence();
    outer.Append(Tween::LocalMoveX(tr, 1, 0.1f).SetDelay(0.1f)).Append(inner).AppendCallback(Note("outer"));
    // The delay of 0.1, the move of 0.1 and the inner sequence's 0.2 add up to 0.4 s, which is
    // frame 24. Both callbacks fall on that frame, the inner one first.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.4f);
    Frames(6);
    EXPECT_EQ(tr.LocalPosition().x, 0) << "the child's delay is part of its span";
    Frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@24", "outer@24"}));
    EXPECT_EQ(tr.LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_FALSE(inner.IsActive()) << "nested sequences end with their parent";
}

TEST_F(TweenSequenceTest, RestartLoopsRewindEveryChild) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::Scale(tr, 2.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(3)
        .OnStepComplete(Note("pass"));
    // One pass is 30 frames. At frame 29 the scale has done 14 of its 15 steps and stands at about
    // 1.93.
    Frames(29);
    EXPECT_GT(tr.LocalScale().x, 1.9f);
    Frames(4);
    EXPECT_EQ(tr.LocalScale(), Vec3::One()) << "the second pass puts the scale back at once";
    // Frame 33 is three frames into the second pass, so x has restarted from 0 and reached 3/15 =
    // 0.2.
    EXPECT_NEAR(tr.LocalPosition().x, 0.2f, 1e-4);
    Frames(60);
    // In the last frame of a pass its own callbacks run before OnStepComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"end@30", "pass@30", "end@60", "pass@60", "end@90", "pass@90"}));
    EXPECT_EQ(tr.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(tr.LocalPosition().x, 1);
}

TEST_F(TweenSequenceTest, YoyoLoopRunsTheChildrenBackwards) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveY(tr, 1, 0.25f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_EQ(tr.LocalPosition(), (Vec3{1, 1, 0}));
    // The way back runs the timeline from its end, so the first 15 frames undo the y move while x
    // stays at 1.
    Frames(15);
    EXPECT_EQ(tr.LocalPosition(), (Vec3{1, 0, 0})) << "y went back first";
    Frames(8);
    // Eight of the 15 frames back give x = 1 - 8/15, about 0.47, hence the wide tolerance around
    // 0.5.
    EXPECT_NEAR(tr.LocalPosition().x, 0.5f, 0.04f);
    Frames(7);
    EXPECT_EQ(tr.LocalPosition(), Vec3::Zero());
    EXPECT_EQ(events, (std::vector<std::string>{"end@30"})) << "callbacks fire running forwards only";
}

TEST_F(TweenSequenceTest, EndlessPulseOnTheRealClock) {
    // Wait, punch, again, without end, while the game clock stands still.
    Time::SetTimeScale(0);
    auto pulse = Tween::Sequence();
    pulse.AppendInterval(0.92f).Append(Tween::PunchScale(tr, {0.2f, 0.2f, 0.2f}, 0.3f)).SetLoops(-1).SetUpdate(true);
    int punched = 0;
    float biggest = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        Frames(1);
        biggest = std::max(biggest, tr.LocalScale().x);
        // A punch counts once the scale is back at 1 after having passed 1.1. Resetting biggest
        // keeps the resting frames of the next wait from counting again.
        if (std::abs(tr.LocalScale().x - 1) < 1e-6f && biggest > 1.1f) {
            ++punched;
            biggest = 0;
        }
    }
    // Four rounds of 0.92 + 0.3 s take 4.88 s; what is left of the 5 s falls in the fifth wait.
    EXPECT_EQ(punched, 4) << "one punch every 1.22 s of real time";
    EXPECT_TRUE(pulse.IsPlaying());
    pulse.Kill();
    Frames(5);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsWhatIsLeft) {
    auto done = Tween::Sequence();
    done.Append(Tween::LocalMoveX(tr, 1, 1.0f))
        .AppendCallback(Note("hide"))
        .Append(Tween::Scale(tr, 0.0f, 1.0f))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    auto& other = SceneObject::Create("Other");
    auto stopped = Tween::Sequence();
    stopped.Append(Tween::LocalMoveX(other.GetTransform(), 1, 1.0f)).AppendCallback(Note("never"));
    Frames(10);
    // Only 10 of 120 frames have run. Completing plays the rest within the call, callbacks
    // included, with OnComplete before OnKill, and all of it is stamped with frame 10.
    done.Kill(true);
    // A plain kill leaves the object where it is and does not run the callback that was still to
    // come.
    stopped.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"hide@10", "complete@10", "kill@10"}));
    EXPECT_EQ(tr.LocalPosition().x, 1);
    EXPECT_EQ(tr.LocalScale(), Vec3::Zero());
    float where = other.GetTransform().LocalPosition().x;
    Frames(90);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, where);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenSequenceTest, LongFrameDrivesEveryChildToItsEndInOrder) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 1, 0.05f).OnComplete(Note("a")))
        .AppendCallback(Note("between"))
        .Append(Tween::LocalMoveY(tr, 1, 0.05f).OnComplete(Note("b")))
        .Append(Tween::Scale(tr, 0.5f, 0.05f).OnComplete(Note("c")));
    // A single step of 0.3 s covers all three 0.05 s tweens. Each must still reach its exact end
    // and report in timeline order, although everything happens in frame 1.
    Eng().Step(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"a@1", "between@1", "b@1", "c@1"}));
    EXPECT_EQ(tr.LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(tr.LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenSequenceTest, SequenceEaseBendsItsTime) {
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(tr, 1, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    // The ease is applied to the sequence's time: InQuad turns 0.5 into 0.25, and the linear child
    // then stands at a quarter of its way.
    Frames(30);
    EXPECT_NEAR(tr.LocalPosition().x, 0.25f, 1e-4);
}

TEST_F(TweenSequenceTest, MisplacedTweensAreRefusedWithAWarning) {
    auto started = Tween::Scale(tr, 2.0f, 1.0f);
    // One frame is enough to start the tween, and from then on no sequence takes it.
    Frames(1);
    auto seq = Tween::Sequence();
    seq.Append(started);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "already started"));
    seq.Append(seq);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "cannot contain itself"));
    auto inner = Tween::Sequence();
    auto outer = Tween::Sequence();
    outer.Append(inner);
    inner.Append(outer);  // would make a loop
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Append ignored: the sequence sits in another sequence"));
    auto child = Tween::LocalMoveX(tr, 1, 0.1f);
    auto holder = Tween::Sequence();
    holder.Append(child);
    Tween::Sequence().Append(child);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "already sits in a sequence"));
    // An empty handle is treated like one whose tween has ended: a warning and no change.
    seq.Append(TweenHandle());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "has ended"));

    auto running = Tween::Sequence();
    running.AppendInterval(1);
    Frames(1);
    // Both calls are refused, and each logs its own line, hence the count of 2.
    running.AppendInterval(1).AppendCallback([] {});
    EXPECT_EQ(logs.Count("ignored: the sequence has already started"), 2);
    EXPECT_FLOAT_EQ(running.Duration(), 1) << "nothing was added";
    Frames(60);
    EXPECT_EQ(tr.LocalScale(), (Vec3{2, 2, 2})) << "the refused tween ran on its own";
}

TEST_F(TweenSequenceTest, EndlessChildBecomesOnePass) {
    auto seq = Tween::Sequence();
    // A child without end would leave no time at which the callback could follow. It is cut to a
    // single 0.25 s pass, so "after" comes at frame 15.
    seq.Append(Tween::LocalMoveX(tr, 1, 0.25f).SetLoops(-1)).AppendCallback(Note("after"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.25f);
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"after@15"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, DeadTargetDropsItsChildOnlyButABoundSequenceDiesWithIt) {
    auto& doomed = SceneObject::Create("Doomed");
    // This sequence has no target of its own, so losing Doomed removes one child without its
    // OnComplete, and the joined move and the callback keep their times.
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(doomed.GetTransform(), 1, 0.5f).OnComplete(Note("doomed")))
        .Join(Tween::LocalMoveX(tr, 1, 0.5f))
        .AppendCallback(Note("end"));
    auto& host = SceneObject::Create("Host");
    auto bound = Tween::Sequence();
    // SetTarget ties the whole sequence to host, so its callback goes with it.
    bound.AppendInterval(0.5f).AppendCallback(Note("bound")).SetTarget(host);
    Frames(5);
    Destroy(&doomed);
    Destroy(&host);
    Frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"end@30"}));
    EXPECT_EQ(tr.LocalPosition().x, 1);
    EXPECT_FALSE(bound.IsActive());
}

TEST_F(TweenSequenceTest, DesummonShrinksWhileSpinningThenRestores) {
    const Vec3 scale{1.5f, 1.5f, 1.5f};
    tr.SetLocalScale(scale);
    tr.SetLocalEulerAngles({0, 30, 0});
    // Two full turns beyond the current yaw. FullAngle makes the tween travel all of it; by the
    // shortest way the end would equal the start.
    Vec3 spinTo = tr.LocalEulerAngles() + Vec3{0, 720, 0};
    float turned = 0, yaw = tr.LocalEulerAngles().y;
    auto seq = Tween::Sequence();
    // Two seconds of waiting and two of shrinking make the 240 frames of the loop below. InBack
    // first swings the wrong way, so the object grows a little before it shrinks.
    seq.AppendInterval(2)
        .Append(Tween::Scale(tr, 0.0f, 2).SetEase(Ease::InBack))
        .Join(Tween::LocalRotate(tr, spinTo, 2, RotateMode::FullAngle))
        .AppendCallback([&] {
            // The scale has just reached 0, so it is put back for the next time the object is
            // activated.
            obj.SetActive(false);
            tr.SetLocalScale(scale);
        })
        .SetTarget(obj);
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        float now = tr.LocalEulerAngles().y;
        // Wraps the change in yaw into -180..180 so that passing 360 does not spoil the sum: from
        // 350 to 10 gives fmod(-340 + 540, 360) - 180 = 20. This needs less than half a turn per
        // frame; here the average is 720 / 120 = 6 degrees.
        float d = std::fmod(now - yaw + 540.0f, 360.0f) - 180.0f;
        turned += d;
        yaw = now;
    }
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_EQ(tr.LocalScale(), scale);
    EXPECT_NEAR(turned, 720, 1.0f);
    EXPECT_NEAR(tr.LocalEulerAngles().y, 30, 1e-2);
}

TEST_F(TweenSequenceTest, DelayedCallWaitsOnItsClock) {
    Tween::DelayedCall(0.5f, Note("called"));
    Tween::DelayedCall(0.5f, Note("real")).SetUpdate(true);
    // Set after both calls were made and still applies to them: at half speed the 0.5 s of game
    // time takes 60 frames, and the real-time call needs 30.
    Time::SetTimeScale(0.5);
    Frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"real@30", "called@60"}));
}

}  // namespace
