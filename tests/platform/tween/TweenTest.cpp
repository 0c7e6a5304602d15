/*
 * Exercises tweens by starting them on transforms, coloured things or plain variables, stepping
 * the engine a fixed number of frames and checking the values in between and at the end. Frame
 * counts stand for time at 60 frames a second, so 30 frames are 0.5 s, and a changed step length
 * would upset nearly all the numbers. Middle values are mostly compared with a tolerance, while
 * many end values are compared exactly, because a tween must land on its end without rounding
 * error. Later groups cover punches, delays, loops, callbacks and handles, where the order of
 * calls matters as much as the values.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A drawn thing with one colour, as shapes, images and texts are.
struct Swatch : Component, Colored {
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// The default tolerance covers rounding in interpolated values. Rotation checks pass a wider one,
// since they go through angles and back.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Signed smallest difference between two angles in degrees.
float AngleDelta(float from, float to) {
    // fmod keeps the sign of the difference and leaves it between -360 and 360, so one correction
    // by a full turn is enough. From 350 to 10 gives -340, which becomes 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

class TweenTest : public zan::testing::EngineTest {
protected:
    // tr is initialised from obj, so obj has to stay declared before it. Both are references to
    // things the scene holds, not copies.
    SceneObject& obj = SceneObject::Create("Obj");
    Transform& tr = obj.GetTransform();
    LogCapture logs;
};

// ------------------------------------------------------------- transforms

TEST_F(TweenTest, MoveReachesItsWorldTargetAndLocalMoveItsLocalOne) {
    // The parent sits at x 10, so the child starts at world (10, 0, 0). Its world target shares
    // that x, and only y moves: 2.5 after half the time, 5 at the end, which is (0, 5, 0) in local
    // terms.
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    auto& child = SceneObject::Create("Child", &parent);
    Tween::Move(child.GetTransform(), {10, 5, 0}, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMove(tr, {1, 2, 3}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(child.GetTransform().Position(), {10, 2.5f, 0});
    ExpectNear(tr.LocalPosition(), {0.5f, 1, 1.5f});
    Frames(15);
    ExpectNear(child.GetTransform().Position(), {10, 5, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 5, 0});
    EXPECT_EQ(tr.LocalPosition(), (Vec3{1, 2, 3})) << "the last step lands exactly on the end";
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::LocalMove(tr, {0, 4, 0}, 1.0f);
    Frames(30);
    // At half the time OutQuad gives 1 - (1 - 0.5)² = 0.75, so y is 3 of 4. Linear would give 2.
    EXPECT_NEAR(tr.LocalPosition().y, 4 * 0.75f, 1e-4);
}

TEST_F(TweenTest, OvershootingEasesSwingPastTheEndBeforeLandingOnIt) {
    for (Ease ease : {Ease::OutBack, Ease::OutElastic}) {
        tr.SetLocalPosition({0, 0, 0});
        Tween::LocalMoveX(tr, 100, 1.0f).SetEase(ease);
        float furthest = 0;
        // Samples 59 of the 60 frames, so the furthest point is taken from the way there and not
        // from the landing. The two frames after the loop carry the tween past its end, so the
        // next ease starts with no tween left running.
        for (int i = 0; i < 59; ++i) {
            Frames(1);
            furthest = std::max(furthest, tr.LocalPosition().x);
        }
        EXPECT_GT(furthest, 101) << "ease " << static_cast<int>(ease) << " must go beyond the end on its way";
        Frames(2);
        EXPECT_EQ(tr.LocalPosition().x, 100) << "and land exactly on it";
    }
}

TEST_F(TweenTest, SingleAxisMoveLeavesTheOtherAxesToOthers) {
    tr.SetLocalPosition({1, 1, 1});
    // Both tweens run on the same position at once. Each may write only its own axis; if one wrote
    // back a whole vector read at its start, it would undo the other. z has no tween and must stay
    // 1.
    Tween::LocalMoveY(tr, 0, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMoveX(tr, 3, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(tr.LocalPosition(), {3, 0, 1});
}

TEST_F(TweenTest, ScaleUniformAndPerAxis) {
    Tween::Scale(tr, 0.0f, 0.25f);
    Frames(15);
    EXPECT_EQ(tr.LocalScale(), Vec3::Zero());
    // The second tween starts from the zero scale the first one left, so it also shows that the
    // per-axis form can grow out of nothing.
    Tween::Scale(tr, Vec3{1, 2, 3}, 0.25f);
    Frames(15);
    EXPECT_EQ(tr.LocalScale(), (Vec3{1, 2, 3}));
}

TEST_F(TweenTest, FullAngleRotationSpinsTwiceThroughSevenHundredTwentyDegrees) {
    Vec3 start = tr.LocalEulerAngles();
    // 720 degrees in 120 frames are 6 degrees a frame. That is far below 180, so AngleDelta can't
    // mistake the direction, and the sum of the steps shows the real amount turned, which the
    // final angle alone would hide.
    Tween::LocalRotate(tr, start + Vec3{0, 720, 0}, 2.0f, RotateMode::FullAngle).SetEase(Ease::Linear);
    float turned = 0, previousYaw = tr.LocalEulerAngles().y;
    for (int frame = 1; frame <= 120; ++frame) {
        Frames(1);
        float yaw = tr.LocalEulerAngles().y;
        turned += AngleDelta(previousYaw, yaw);
        previousYaw = yaw;
        if (frame == 30) ExpectNear(tr.Forward(), {0, 0, -1}, 1e-3f);  // half a turn after a quarter of the time
        if (frame == 60) ExpectNear(tr.Forward(), {0, 0, 1}, 1e-3f);
    }
    EXPECT_NEAR(turned, 720, 0.5f) << "it really turned, twice";
    ExpectNear(tr.Forward(), {0, 0, 1}, 1e-4f);
    EXPECT_FALSE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, FastRotationTakesTheShorterWayRound) {
    // The default mode goes from 0 to 270 by way of -90, so halfway it stands at -45, read back as
    // 315.
    Tween::LocalRotate(tr, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().y, 315, 0.05f) << "from 0 it goes back 90 degrees, not forward 270";
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().y, 270, 0.05f);

    // 990 is 270 plus two whole turns, and the transform already stands at 270. The check at half
    // time would catch a tween that spins and comes back.
    Tween::LocalRotate(tr, {0, 270 + 720, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(tr.LocalEulerAngles().y, 270, 0.05f) << "whole turns are dropped";
}

TEST_F(TweenTest, WorldRotationUnderARotatedParent) {
    auto& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    auto& child = SceneObject::Create("Child", &parent);
    // The target is a world angle. Under a parent turned by 90 degrees, the child's local angle
    // has to become 180 - 90 = 90.
    Tween::Rotate(child.GetTransform(), {0, 180, 0}, 0.5f);
    Frames(30);
    EXPECT_NEAR(child.GetTransform().Rotation().EulerAngles().y, 180, 0.05f);
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().y, 90, 0.05f);
}

// ---------------------------------------------------------------- punches

struct PunchTrace {
    // maxAbove and maxBelow are distances from the start and are both zero or more. end is the raw
    // scale at the last frame, not a distance.
    float maxAbove = 0, maxBelow = 0, end = 0;
    int crossings = 0;
};

// Steps the engine itself, one frame at a time, and looks at x only. The stepping comes in as a
// function because Frames belongs to the fixture and this is a free function. start must be the
// scale before the punch, or every distance is off.
PunchTrace TraceScaleX(Transform& tr, float start, int frames, const std::function<void(int)>& stepFrame) {
    PunchTrace trace;
    float previous = 0;
    for (int i = 0; i < frames; ++i) {
        stepFrame(1);
        float d = tr.LocalScale().x - start;
        trace.maxAbove = std::max(trace.maxAbove, d);
        trace.maxBelow = std::max(trace.maxBelow, -d);
        // Counts a change of sides only between samples clearly off the start. previous is kept
        // while a sample lies within 1e-5 of it, so +0.1, 0, -0.1 still counts as one crossing,
        // and rounding noise around the start counts as none.
        if ((previous > 1e-5f && d < -1e-5f) || (previous < -1e-5f && d > 1e-5f)) ++trace.crossings;
        if (std::abs(d) > 1e-5f) previous = d;
    }
    trace.end = tr.LocalScale().x;
    return trace;
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndSettlesExactlyOnIt) {
    auto step = [this](int n) { Frames(n); };
    tr.SetLocalScale({2, 2, 2});
    Tween::PunchScale(tr, {0.3f, 0.3f, 0.3f}, 1.0f, 5, 1);
    PunchTrace elastic = TraceScaleX(tr, 2, 60, step);
    EXPECT_EQ(elastic.end, 2.0f);
    EXPECT_EQ(tr.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(elastic.maxAbove, 0.3f, 0.01f) << "the first swing goes the full punch";
    EXPECT_GT(elastic.maxBelow, 0.2f) << "elasticity 1 swings as far the other way (damped)";
    // Ten swings have nine changes of side between them. The tolerance of one allows for a last
    // swing too small or too short to be sampled.
    EXPECT_NEAR(elastic.crossings, 9, 1) << "five oscillations: ten swings";

    // Starts from the scale the first punch left, so it relies on that punch having settled on
    // exactly 2.
    Tween::PunchScale(tr, {0.3f, 0.3f, 0.3f}, 1.0f, 10, 0);
    PunchTrace stiff = TraceScaleX(tr, 2, 60, step);
    EXPECT_EQ(stiff.end, 2.0f);
    EXPECT_NEAR(stiff.maxAbove, 0.3f, 0.01f);
    EXPECT_LT(stiff.maxBelow, 1e-4f) << "elasticity 0 never goes past the start";
}

TEST_F(TweenTest, VibratoSetsTheNumberOfSwings) {
    auto step = [this](int n) { Frames(n); };
    Tween::PunchScale(tr, {0.5f, 0.5f, 0.5f}, 1.0f, 3, 1);
    PunchTrace slow = TraceScaleX(tr, 1, 60, step);
    Tween::PunchScale(tr, {0.5f, 0.5f, 0.5f}, 1.0f, 12, 1);
    PunchTrace fast = TraceScaleX(tr, 1, 60, step);
    EXPECT_NEAR(slow.crossings, 5, 1);
    // Vibrato 12 makes 24 swings and 23 crossings, but at 60 frames each swing lasts only 2.5
    // frames. A sample can miss one, hence the wider tolerance than for the slow punch with its 6
    // swings and 5 crossings.
    EXPECT_NEAR(fast.crossings, 23, 2);
    EXPECT_EQ(fast.end, 1.0f);

    // Leaves vibrato and elasticity at their defaults, so only the direction of the first swing
    // and the return to zero are checked.
    Tween::PunchPosition(tr, {0, 1, 0}, 0.5f);
    Frames(3);
    EXPECT_GT(tr.LocalPosition().y, 0.3f) << "the first swing goes the punch's way";
    Frames(27);
    EXPECT_EQ(tr.LocalPosition(), Vec3::Zero());
}

TEST_F(TweenTest, PunchRestartedFromTheBaseScaleReturnsToIt) {
    // A button pressed again mid-punch: kill, reset to the base, punch again.
    const Vec3 base{1, 1, 1};
    TweenHandle punch;
    for (int press = 0; press < 3; ++press) {
        // On the first press the handle is still empty and Kill does nothing. Later it stops a
        // punch after 2 of its 6 frames, without running OnComplete. The scale then has to be
        // reset before the new punch, because a punch returns to the scale it started from, which
        // would otherwise be one caught in mid-swing.
        punch.Kill();
        tr.SetLocalScale(base);
        punch = Tween::PunchScale(tr, {-0.1f, -0.1f, -0.1f}, 0.1f, 10, 1).OnComplete([&] { tr.SetLocalScale(base); });
        Frames(2);
        EXPECT_NE(tr.LocalScale(), base);
    }
    Frames(6);
    EXPECT_EQ(tr.LocalScale(), base);
    EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenTest, PunchRotationReturnsToTheStartAngle) {
    tr.SetLocalEulerAngles({0, 30, 0});
    Tween::PunchRotation(tr, {0, 20, 0}, 0.5f);
    Frames(5);
    // Measures the turn with AngleDelta, since an Euler angle may be read back wrapped round, and
    // a swing in either direction counts.
    EXPECT_GT(std::abs(AngleDelta(30, tr.LocalEulerAngles().y)), 5);
    Frames(25);
    EXPECT_NEAR(tr.LocalEulerAngles().y, 30, 1e-3);
}

// ------------------------------------------------------------ colours

TEST_F(TweenTest, FadeAndTintDriveAColoredComponent) {
    auto& swatch = obj.AddComponent<Swatch>();
    swatch.color = Color{1, 0, 0, 1};
    Tween::Fade(swatch, 0, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(swatch.color.a, 0.5f, 1e-4);
    EXPECT_EQ(swatch.color.r, 1.0f) << "a fade leaves the colour alone";
    Frames(15);
    EXPECT_EQ(swatch.color, (Color{1, 0, 0, 0}));

    // Starts from the transparent red the fade left, (1, 0, 0, 0). Halfway to opaque blue that is
    // 0.5 in red, blue and alpha, so unlike Fade, Tint drives alpha as well.
    Tween::Tint(swatch, Color{0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(swatch.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(swatch.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(swatch.color.a, 0.5f, 1e-4);
    Frames(15);
    EXPECT_EQ(swatch.color, (Color{0, 0, 1, 1}));
}

TEST_F(TweenTest, ColoredThatIsNoComponentStillFades) {
    // Has no scene object behind it, so the tween can reach it only through Colored. It lives on
    // the stack and must outlast the tween, which ends within the 12 frames stepped here.
    struct Plain : Colored {
        Color c = Color::White();
        Color GetColor() const override { return c; }
        void SetColor(Color v) override { c = v; }
    } plain;
    Tween::Fade(plain, 0.25f, 0.2f);
    Frames(12);
    EXPECT_EQ(plain.c.a, 0.25f);
}

// ------------------------------------------------------ getter and setter

TEST_F(TweenTest, ValueTweensDriveEveryValueType) {
    float f = 0;
    int i = 0;
    Vec2 v2{};
    Vec3 v3{};
    Color c = Color::Black();
    std::vector<int> ints;
    // The setters write to locals by reference, so these tweens have to end before the test
    // returns. The 60 frames below cover their full second.
    Tween::To<float>([&] { return f; }, [&](float v) { f = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To<int>([&] { return i; }, [&](int v) { i = v; ints.push_back(v); }, 10, 1.0f).SetEase(Ease::Linear);
    Tween::To<Vec2>([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{2, -2}, 1.0f).SetEase(Ease::Linear);
    Tween::To<Vec3>([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{1, 2, 3}, 1.0f).SetEase(Ease::Linear);
    Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color::White(), 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(f, 5, 1e-4);
    EXPECT_EQ(i, 5);
    EXPECT_NEAR(v2.x, 1, 1e-4);
    EXPECT_NEAR(v2.y, -1, 1e-4);
    ExpectNear(v3, {0.5f, 1, 1.5f});
    EXPECT_NEAR(c.g, 0.5f, 1e-4);
    EXPECT_EQ(c.a, 1.0f);
    Frames(30);
    EXPECT_EQ(f, 10.0f);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(v2, (Vec2{2, -2}));
    EXPECT_EQ(v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(c, Color::White());
    // The int tween must not step backwards through rounding. Repeated values are fine, since 60
    // frames share only 11 whole numbers.
    for (std::size_t k = 1; k < ints.size(); ++k) EXPECT_GE(ints[k], ints[k - 1]);
}

TEST_F(TweenTest, MissingGetterOrSetterGivesAnEmptyHandle) {
    float f = 0;
    // The call is refused with a warning and hands back an inactive handle, so callers can go on
    // chaining. The setter, though valid, must not run.
    auto h = Tween::To<float>(nullptr, [&](float v) { f = v; }, 1.0f, 0.1f);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "getter and setter"));
    Frames(10);
    EXPECT_EQ(f, 0);
}

TEST_F(TweenTest, FromShowsTheStartAtOnce) {
    float y = 0;
    Tween::To<float>([&] { return y; }, [&](float v) { y = v; }, 0.0f, 0.5f).From(-480.0f).SetEase(Ease::Linear);
    EXPECT_EQ(y, -480) << "shown before the first frame";
    Frames(15);
    EXPECT_NEAR(y, -240, 1e-3);
    Frames(15);
    EXPECT_EQ(y, 0);

    tr.SetLocalScale({1, 1, 1});
    // Without a value, From swaps the ends: the given 0 becomes the start, shown at once, and the
    // current scale of 1 becomes the end.
    Tween::Scale(tr, 0.0f, 0.5f).From();
    EXPECT_EQ(tr.LocalScale(), Vec3::Zero());
    Frames(30);
    EXPECT_EQ(tr.LocalScale(), Vec3::One());
}

TEST_F(TweenTest, FromOfTheWrongTypeIsRefused) {
    // The tween drives a Vec3, so a Color can't be its start. The scale must stay at one, where an
    // accepted From would have changed it at once.
    Tween::Scale(tr, 2.0f, 0.5f).From(Color::Black());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "wrong type"));
    EXPECT_EQ(tr.LocalScale(), Vec3::One());
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    tr.SetLocalPosition({1, 1, 1});
    // The given vector is added to the start: (1, 1, 1) + (0, 20, 0) = (1, 21, 1). Taken as a
    // plain target it would pull x and z to 0.
    Tween::LocalMove(tr, {0, 20, 0}, 0.5f).SetRelative();
    Frames(30);
    ExpectNear(tr.LocalPosition(), {1, 21, 1});
}

// ------------------------------------------------------------- delays

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenItEnds) {
    std::vector<std::string> events;
    Tween::LocalMoveX(tr, 10, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { events.push_back("start@" + std::to_string(Eng().FrameCount())); });
    Frames(15);
    EXPECT_EQ(tr.LocalPosition().x, 0) << "nothing moves during the delay";
    // The start is read when the delay ends, in frame 30, and not when the tween is made. From 4
    // to 10, half of the 0.5 s gives 7; a start read too early would give 5.
    tr.SetLocalPosition({4, 0, 0});  // moved by someone else meanwhile
    Frames(15);
    EXPECT_EQ(events, (std::vector<std::string>{"start@30"}));
    Frames(15);
    EXPECT_NEAR(tr.LocalPosition().x, 7, 1e-4) << "from where it was when the delay ended";
}

TEST_F(TweenTest, ShapeCannotChangeOnceStarted) {
    auto h = Tween::Scale(tr, 2.0f, 1.0f);
    Frames(1);
    // One frame is enough to start the tween. From then on delay and loops are fixed, and each
    // refused setter logs once, so the duration stays 1 and does not become 3.
    h.SetDelay(5).SetLoops(3);
    EXPECT_EQ(logs.Count("SetDelay ignored"), 1);
    EXPECT_EQ(logs.Count("SetLoops ignored"), 1);
    EXPECT_EQ(h.Delay(), 0);
    EXPECT_EQ(h.Duration(), 1.0f);
}

// ---------------------------------------------------------------- loops

TEST_F(TweenTest, RestartLoopsJumpBackAndCountPasses) {
    int passes = 0, completes = 0;
    auto h = Tween::LocalMoveX(tr, 1, 0.25f)
                 .SetEase(Ease::Linear)
                 .SetLoops(3)
                 .OnStepComplete([&] { ++passes; })
                 .OnComplete([&] { ++completes; });
    // Duration and Elapsed count all loops by default and a single pass when given false. One pass
    // is 15 frames, so after 18 frames the total is 0.3 s, the pass stands at 0.05 s, and x is
    // 0.05 / 0.25 = 0.2.
    EXPECT_EQ(h.Duration(), 0.75f);
    EXPECT_EQ(h.Duration(false), 0.25f);
    Frames(15);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(h.CompletedLoops(), 1);
    Frames(3);
    EXPECT_NEAR(tr.LocalPosition().x, 0.2f, 1e-4) << "the second pass starts over";
    EXPECT_NEAR(h.Elapsed(false), 0.05f, 1e-4);
    EXPECT_NEAR(h.Elapsed(), 0.3f, 1e-4);
    Frames(27);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tr.LocalPosition().x, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, YoyoLoopsRunEverySecondPassBackwards) {
    // Two passes end where they began, so the final value is 0 and not the target 1.
    Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frames(30);
    EXPECT_NEAR(tr.LocalPosition().x, 1, 1e-4);
    Frames(15);
    EXPECT_NEAR(tr.LocalPosition().x, 0.5f, 1e-4);
    Frames(15);
    EXPECT_EQ(tr.LocalPosition().x, 0);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int passes = 0, kills = 0;
    auto h = Tween::PunchScale(tr, {0.2f, 0.2f, 0.2f}, 0.2f)
                 .SetLoops(-1)
                 .OnStepComplete([&] { ++passes; })
                 .OnKill([&] { ++kills; });
    EXPECT_TRUE(std::isinf(h.Duration()));
    Seconds(3);
    EXPECT_TRUE(h.IsPlaying());
    // 3 s hold 15 passes of 0.2 s. The last one ends right at the boundary, where rounding may put
    // it a frame later.
    EXPECT_NEAR(passes, 15, 1);
    h.Kill(true);  // an endless tween has no end to jump to: it just stops
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h.IsActive());
}

// ------------------------------------------------------------ callbacks

TEST_F(TweenTest, CallbacksRunInOrderAndOnce) {
    std::vector<std::string> events;
    int updates = 0;
    Tween::Scale(tr, 2.0f, 0.1f)
        .SetDelay(0.05f)
        .OnStart([&] { events.push_back("start"); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    Frames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    Frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete", "kill"}));
    // Frame 3 both ends the delay and makes a first step at time zero. The 0.1 s then take six
    // more frames, which makes seven updates.
    EXPECT_EQ(updates, 7) << "the delay ends on frame 3; frames 3 to 9 step the tween";
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    std::vector<std::string> events;
    auto record = [&](TweenHandle h, const std::string& tag) {
        // tag is captured by value because it is gone when the callbacks run. The handle is passed
        // by value too, yet its callbacks still land on the caller's tween.
        h.OnComplete([&events, tag] { events.push_back(tag + ":complete"); })
            .OnKill([&events, tag] { events.push_back(tag + ":kill"); });
        return h;
    };
    auto& other = SceneObject::Create("Other");
    auto stop = record(Tween::LocalMoveX(tr, 10, 1.0f).SetEase(Ease::Linear), "stop");
    // The 5 s delay is still running after 30 frames, so Kill(true) meets a tween that has not
    // started. It must still jump to the end and report complete before kill.
    auto finish = record(Tween::LocalMoveX(other.GetTransform(), 10, 1.0f).SetDelay(5), "finish");
    Frames(30);
    stop.Kill();
    finish.Kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"stop:kill", "finish:complete", "finish:kill"}));
    EXPECT_NEAR(tr.LocalPosition().x, 5, 1e-4) << "killed where it was";
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 10) << "completed to its end, delay and all";
    stop.Kill(true);
    Frames(5);
    EXPECT_EQ(events.size(), 3u) << "a handle to an ended tween does nothing";
}

TEST_F(TweenTest, CallbackMayKillItsOwnTweenOrChainANewOne) {
    TweenHandle h;
    int updates = 0;
    // h is captured by reference because it gets its value only after the lambda is built. The
    // first update comes in a later frame, when h already names this tween.
    h = Tween::LocalMoveX(tr, 10, 1.0f).OnUpdate([&] {
        if (++updates == 3) h.Kill();
    });
    Frames(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(h.IsActive());

    std::vector<long> frames;
    Tween::Scale(tr, 2.0f, 0.05f).OnComplete([&] {
        frames.push_back(Eng().FrameCount());
        // Adds a tween while the engine is still stepping the tweens. The new one must wait for
        // the next frame, and it takes over from the scale of 2 just reached.
        Tween::Scale(tr, 1.0f, 0.05f).OnStart([&] { frames.push_back(Eng().FrameCount()); });
    });
    Frames(10);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1) << "a tween made in a callback starts in the next frame";
    EXPECT_EQ(tr.LocalScale(), Vec3::One());
}

TEST_F(TweenTest, PauseHoldsTheTweenWhereItIs) {
    auto h = Tween::LocalMoveX(tr, 1, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // These 30 paused frames would be enough to finish the tween. They must not count, so after
    // Play the remaining half still takes 15 frames.
    Frames(30);
    EXPECT_NEAR(tr.LocalPosition().x, 0.5f, 1e-4);
    h.Play();
    Frames(15);
    EXPECT_EQ(tr.LocalPosition().x, 1);
}

// -------------------------------------------------------- handles

TEST_F(TweenTest, HandlesOutliveTheirTweensSafely) {
    TweenHandle empty;
    // An empty handle accepts the whole chain and does nothing, so callers need no check before
    // using one.
    empty.SetEase(Ease::InBack).OnComplete([] {}).Kill(true);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.Duration(), 0);

    auto h = Tween::Scale(tr, 2.0f, 0.1f);
    TweenHandle copy = h;
    EXPECT_TRUE(copy == h);
    Frames(6);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(h.Elapsed(), 0);
    // After its 6 frames the tween is over for h and its copy alike. Setters and Kill(true) on the
    // old handle must neither revive it nor call the new callback.
    h.SetLoops(3).OnComplete([] { FAIL() << "an ended tween never calls back"; }).Kill(true);
    Frames(10);
    EXPECT_EQ(tr.LocalScale(), (Vec3{2, 2, 2}));
}

}  // namespace
