/*
 * Checks how the manager steps tweens over engine frames, where one frame advances the clock by
 * 1/60 s. Expected values are therefore frame counts turned into progress, mostly with a linear
 * ease to keep the sums simple. The tests cover when a tween gets its first step, which clock it
 * follows, in what order tweens write, and how it ends: by completing, by a kill, by a throwing
 * callback or by the death of its target.
 */
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// The smallest thing that can be faded: a component that just stores its colour, so a test can
// read the result directly.
struct Swatch : Component, Colored {
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Starts a tween from its OnFrame on a chosen frame.
struct Starter : Component {
    long onFrame = 0;
    float* value = nullptr;
    // Starts at -1 so that a frame in which nothing was recorded cannot pass for the expected 0.
    float valueAtEndOfFrame = -1;

protected:
    void OnFrame() override {
        if (Time::FrameCount() == onFrame)
            Tween::To<float>([this] { return *value; }, [this](float v) { *value = v; }, 1.0f, 1.0f)
                .SetEase(Ease::Linear);
    }
    void OnLateFrame() override {
        // Runs late in the frame that made the tween, so a step taken in that same frame would
        // show up here.
        if (Time::FrameCount() == onFrame) valueAtEndOfFrame = *value;
    }
};

// The log capture is a member, so it is open for the whole test body.
class TweenManagerTest : public zan::testing::EngineTest {
protected:
    SceneObject& obj = SceneObject::Create("Obj");
    Transform& tr = obj.GetTransform();
    LogCapture logs;
};

TEST_F(TweenManagerTest, TweenMadeDuringAFrameStartsInTheNext) {
    float value = 0;
    auto& s = obj.AddComponent<Starter>();
    s.value = &value;
    // The tween is made during frame 3 and takes its first step in frame 4, which gives 1/60 after
    // one second's worth of linear travel has begun.
    s.onFrame = 3;
    Frames(3);
    EXPECT_EQ(s.valueAtEndOfFrame, 0) << "not stepped in the frame that made it";
    Frames(1);
    EXPECT_NEAR(value, 1 / 60.0f, 1e-5);

    // Made between frames: the next frame is its first step.
    auto h = Tween::Scale(tr, 2.0f, 0.3f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(h.Elapsed(), 1 / 60.0f, 1e-6);
    // 1 + 16 steps leave the 0.3 s tween one frame short; the next makes 18 x 1/60 = 0.3 s and
    // ends it.
    Frames(16);
    EXPECT_TRUE(h.IsActive());
    Frames(1);
    EXPECT_FALSE(h.IsActive()) << "0.3 s takes exactly 18 frames";
}

TEST_F(TweenManagerTest, GameClockTweensFollowTheTimeScaleAndRealTimeOnesDoNot) {
    auto& a = SceneObject::Create("A").GetTransform();
    auto& b = SceneObject::Create("B").GetTransform();
    Tween::LocalMoveX(a, 1, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMoveX(b, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    // 30 frames are half a second of real time and none of game time, so only b moves.
    Frames(30);
    EXPECT_EQ(a.LocalPosition().x, 0) << "the game clock stands still";
    EXPECT_NEAR(b.LocalPosition().x, 0.5f, 1e-4) << "the real clock runs on while paused";
    Time::SetTimeScale(0.5);
    // At half speed these 30 frames add 0.25 s of game time, which takes a to 0.25. For b they are
    // the second half of its one second.
    Frames(30);
    EXPECT_NEAR(a.LocalPosition().x, 0.25f, 1e-4);
    EXPECT_EQ(b.LocalPosition().x, 1);
}

TEST_F(TweenManagerTest, LaterTweenOnTheSameValueIsTheOneShown) {
    float shown = 0;
    auto get = [&] { return shown; };
    auto set = [&](float v) { shown = v; };
    Tween::To<float>(get, set, 100.0f, 1.0f).SetEase(Ease::Linear);
    Frames(10);
    Tween::To<float>(get, set, 50.0f, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    // Frame 11: the first tween writes 100 x 11/60, then the later one reads
    // that as its start and writes its first step over it.
    float start = 100 * 11 / 60.0f;
    // In numbers: start is 18.33, and one thirtieth of the way from there to 50 gives 19.39. A 0.5
    // s tween has 30 steps.
    float expectedLater = start + (50 - start) / 30.0f;
    EXPECT_NEAR(shown, expectedLater, 1e-3);
    // This completes the later tween's 30 steps. In that frame, the 40th, the first tween writes
    // about 66.7 and the later one puts 50 over it, so the order of creation decides what is seen.
    Frames(29);
    EXPECT_EQ(shown, 50);
}

TEST_F(TweenManagerTest, TweensDieSilentlyWithTheirTarget) {
    auto& swatch = obj.AddComponent<Swatch>();
    auto& holder = SceneObject::Create("Holder");
    auto& owner = holder.AddComponent<Swatch>();
    std::vector<std::string> calls;
    float value = 0;
    auto move = Tween::LocalMoveX(tr, 5, 1.0f).OnComplete([&] { calls.push_back("move"); }).OnKill([&] {
        calls.push_back("move-kill");
    });
    auto fade = Tween::Fade(swatch, 0, 1.0f).OnKill([&] { calls.push_back("fade-kill"); });
    // This tween works on a plain variable, so nothing but SetTarget ties it to owner. The
    // variable outlives owner, which lets the test see whether writing stops.
    auto bound = Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(owner);
    Frames(10);
    Destroy(&obj);
    // Destroys just the component; its object Holder stays, and that is enough to end the bound
    // tween.
    Destroy(&owner);
    EXPECT_TRUE(move.IsActive()) << "destruction takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(bound.IsActive());
    float frozen = value;
    Frames(60);  // the sanitizer catches any write into the destroyed objects
    // Neither OnComplete nor OnKill runs when the target dies, so cleanup placed in OnKill must
    // not be counted on in that case.
    EXPECT_TRUE(calls.empty()) << "no callback reaches into a dead target";
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, CompletingAfterTheTargetDiedTouchesNothing) {
    // The target is gone at the end of a frame; the tweens learn it at their
    // next step, but a kill or a looping sequence may reach them before that.
    auto& doomed = SceneObject::Create("Doomed");
    int calls = 0, seqPasses = 0;
    auto single = Tween::Scale(doomed.GetTransform(), 2.0f, 1.0f).OnComplete([&] { ++calls; });
    auto seq = Tween::Sequence();
    seq.Append(Tween::LocalMoveX(doomed.GetTransform(), 1, 0.1f)).SetLoops(3).OnStepComplete([&] { ++seqPasses; });
    auto all = Tween::LocalMoveY(doomed.GetTransform(), 1, 1.0f).OnKill([&] { ++calls; });
    // Five frames are 0.083 s, so the sequence is still in its first 0.1 s pass when the target is
    // destroyed.
    Frames(5);
    Destroy(&doomed);
    Frames(1);
    // Asks for completion, which would normally jump to the end value and call OnComplete. With
    // the target dead, both have to be skipped.
    single.Kill(true);
    Tween::KillAll(true);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(all.IsActive());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(seqPasses, 3) << "the sequence itself is bound to nothing: it completes, its passes rewinding nothing";
}

TEST_F(TweenManagerTest, KillTweensEndsEveryTweenOfATargetOnly) {
    auto& other = SceneObject::Create("Other");
    auto& swatch = obj.AddComponent<Swatch>();
    Tween::LocalMoveX(tr, 5, 1.0f);
    Tween::Scale(tr, 2.0f, 1.0f);
    Tween::Fade(swatch, 0, 1.0f);
    auto seq = Tween::Sequence();
    // The interval comes first, but the nested move already counts as a tween of tr before its
    // turn.
    seq.AppendInterval(0.1f).Append(Tween::LocalMoveY(tr, 3, 1.0f));
    auto others = Tween::LocalMoveX(other.GetTransform(), 5, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(obj));
    EXPECT_TRUE(Tween::IsTweening(swatch));
    EXPECT_EQ(Tween::KillTweens(tr), 3) << "two own tweens and one inside a sequence";
    // The fade on swatch is still running at this point. Tweens of the transform count for its
    // object, but those of another component on the same object do not.
    EXPECT_FALSE(Tween::IsTweening(obj));
    EXPECT_EQ(Tween::KillTweens(swatch, true), 1);
    EXPECT_EQ(swatch.color.a, 0) << "completed to its end";
    Frames(60);
    // The tweens were killed without completing and before any frame had run, so position and
    // scale keep their initial values.
    EXPECT_EQ(tr.LocalPosition(), Vec3::Zero());
    EXPECT_EQ(tr.LocalScale(), Vec3::One());
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 5);
    EXPECT_EQ(Tween::KillTweens(obj), 0);
}

TEST_F(TweenManagerTest, ThrowingCallbackStopsOnlyItsTween) {
    float good = 0;
    // Throws on the tween's first step. The other tween, made later, must still be stepped in that
    // frame and in the ones after it.
    Tween::Scale(tr, 2.0f, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween::To<float>([&] { return good; }, [&](float v) { good = v; }, 1.0f, 0.5f);
    Frames(30);
    // One message over 30 frames shows that the tween was removed, not retried on each frame.
    EXPECT_EQ(logs.Count("boom"), 1) << "logged once, then the tween is gone";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Scale tween"));
    EXPECT_EQ(good, 1);
}

TEST_F(TweenManagerTest, KillAllAndManyTweens) {
    std::vector<SceneObject*> objects;
    int completed = 0;
    for (int i = 0; i < 500; ++i) {
        auto& o = SceneObject::Create("O" + std::to_string(i));
        // Durations run from 0.1 s to 0.599 s, so the tweens finish in many different frames while
        // others are still being stepped, and all of them within the second below.
        Tween::LocalMove(o.GetTransform(), {1, 1, 1}, 0.1f + 0.001f * i).OnComplete([&] { ++completed; });
        objects.push_back(&o);
    }
    EXPECT_EQ(Tween::ActiveCount(), 500u);
    Seconds(1);
    EXPECT_EQ(completed, 500);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    for (auto* o : objects) EXPECT_EQ(o->GetTransform().LocalPosition(), (Vec3{1, 1, 1}));

    int kills = 0;
    // No frame runs before KillAll, so tweens that never took a step must report their kill too.
    for (int i = 0; i < 10; ++i) Tween::Scale(objects[i]->GetTransform(), 2.0f, 1).OnKill([&] { ++kills; });
    Tween::KillAll();
    EXPECT_EQ(kills, 10);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, QueriesWithoutAnyTweenDoNothing) {
    // Must come before any tween is made in this test, since the first one creates the manager.
    EXPECT_EQ(TweenManager::Find(), nullptr) << "no manager until the first tween";
    EXPECT_EQ(Tween::KillTweens(obj), 0);
    EXPECT_FALSE(Tween::IsTweening(obj));
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    EXPECT_EQ(TweenManager::Find(), nullptr) << "queries create nothing";
    Tween::Scale(tr, 2.0f, 1);
    EXPECT_EQ(TweenManager::Find(), &TweenManager::Get());
}

}  // namespace
