#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public zan::testing::AnimTest {
protected:
    AnimatorTest() : root(MakeMonster()), anim(Animate(root)) {}
    SceneObject& Body() { return *root.Find("Body"); }
    SceneObject& Arm() { return *root.Find("Body/ArmL"); }
    CircleShape& ArmShape() { return *Arm().GetComponent<CircleShape>(); }

    SceneObject& root;
    Animator& anim;
};

TEST_F(AnimatorTest, ATriggerIsConsumedByItsTransitionAndTheOneShotExitsOnTime) {
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    anim.SetTrigger("Attack");
    EXPECT_TRUE(anim.IsTriggerSet("Attack"));
    Frames(1);  // taken in the frame it was set, and that frame already plays it
    EXPECT_EQ(anim.CurrentStateName(), "Attack");
    EXPECT_FALSE(anim.IsTriggerSet("Attack"));
    EXPECT_NEAR(anim.NormalizedTime(), 1.0 / 30, 1e-6);

    Frames(28);  // 29/60 s of a 0.5 s state
    EXPECT_EQ(anim.CurrentStateName(), "Attack");
    Frames(1);  // exactly 0.5 s: the exit
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_NEAR(anim.NormalizedTime(), 0, 1e-6);
    Frames(30);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");  // the trigger did not linger
}

TEST_F(AnimatorTest, BoolFloatAndIntConditionsDriveTransitions) {
    anim.SetBool("Defense", true);
    Frames(1);
    EXPECT_EQ(anim.CurrentStateName(), "Defend");
    Frames(10);
    EXPECT_EQ(anim.CurrentStateName(), "Defend");  // a held bool does not restart the state
    EXPECT_NEAR(anim.NormalizedTime(), 11.0 / 60, 1e-5);
    anim.SetBool("Defense", false);
    Frames(1);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_TRUE(anim.IsInTransition());
    EXPECT_EQ(anim.FadingFromName(), "Defend");

    struct Case {
        float speed;
        int mood;
        const char* state;
    };
    for (Case c : {Case{0.4f, 0, "Idle"}, Case{0.6f, 0, "Run"}, Case{0.2f, 0, "Idle"}, Case{0, 3, "Run"},
                   Case{0, 2, "Idle"}}) {
        anim.SetFloat("Speed", c.speed);
        anim.SetInteger("Mood", c.mood);
        Frames(1);
        EXPECT_EQ(anim.CurrentStateName(), c.state) << "speed " << c.speed << ", mood " << c.mood;
    }
}

TEST_F(AnimatorTest, TheSpeedParameterScalesItsState) {
    anim.SetFloat("NormalAttackSpeed", 2);
    anim.SetTrigger("Attack");
    Frames(6);
    EXPECT_NEAR(anim.NormalizedTime(), 6.0 / 60 * 2 / 0.5, 1e-5);
    Frames(8);
    EXPECT_EQ(anim.CurrentStateName(), "Attack");
    Frames(1);  // 15 frames = 0.25 s at double speed
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, TheHitEventFiresOnceAtItsMomentOnTheGameClock) {
    struct Case {
        double timeScale;
        float attackSpeed;
        long expectedFrame;  // counted from the frame the trigger is taken in (1)
    };
    // 0.3 s into the state: frame 18 at 1/60 s; twice as many frames at half
    // time scale; half as many at double attack speed.
    for (Case c : {Case{1, 1, 18}, Case{0.5, 1, 36}, Case{1, 2, 9}, Case{0.25, 0.5, 144}}) {
        anim.Play("Idle");
        Eng().SetTimeScale(c.timeScale);
        anim.SetFloat("NormalAttackSpeed", c.attackSpeed);
        std::vector<long> firedAt;
        long start = Time::FrameCount() + 1;
        Connection hit = anim.AddEventListener("Hit", [&] { firedAt.push_back(Time::FrameCount() - start + 1); });
        anim.SetTrigger("Attack");
        Frames(static_cast<int>(c.expectedFrame) + 60);
        ASSERT_EQ(firedAt.size(), 1u) << "time scale " << c.timeScale;
        EXPECT_EQ(firedAt[0], c.expectedFrame) << "time scale " << c.timeScale << ", speed " << c.attackSpeed;
        hit.Disconnect();
    }
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameStepsOverThem) {
    int hits = 0;
    std::vector<std::string> all;
    anim.AddEventListener("Hit", [&] { ++hits; });
    anim.EventReached().Add([&](const std::string& name) { all.push_back(name); });

    anim.SetTrigger("Attack");
    Eng().Step(0.25);
    EXPECT_EQ(hits, 0);
    Eng().Step(0.2);  // from 0.25 to 0.45 s: over the 0.3 s moment
    EXPECT_EQ(hits, 1);
    Eng().Step(0.2);  // past the end: back to Idle, no second hit
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(all, std::vector<std::string>{"Hit"});

    Eng().SetTimeScale(0);  // paused: nothing plays, nothing fires
    anim.SetTrigger("Attack");
    Frames(120);
    EXPECT_EQ(anim.CurrentStateName(), "Attack");
    EXPECT_EQ(anim.NormalizedTime(), 0);
    EXPECT_EQ(hits, 1);
    anim.SetUseRealTime(true);  // unless it runs on the real clock
    Frames(20);
    EXPECT_EQ(hits, 2);
}

TEST_F(AnimatorTest, ALoopFiresItsEventsEveryPassAndOneUpdateMaySpanSeveral) {
    Write("animators/Loop.json", R"({"type": "AnimatorController", "states": [
        {"name": "Walk", "loop": true, "duration": 0.5,
         "events": [{"name": "Step", "time": 0.1}, {"name": "Start", "time": 0}]}]})");
    auto& o = SceneObject::Create("Walker");
    auto& a = Animate(o, "animators/Loop");
    std::vector<std::string> seen;
    a.EventReached().Add([&](const std::string& n) { seen.push_back(n); });
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Start"}));  // a moment at 0 fires as the state starts
    a.Update(1.0);  // to 1/60 s into the third pass
    EXPECT_EQ(seen, (std::vector<std::string>{"Start", "Step", "Start", "Step", "Start"}));
    EXPECT_NEAR(a.NormalizedTime(), (1.0 + 1.0 / 60) / 0.5, 1e-5);
}

TEST_F(AnimatorTest, TracksMoveScaleAndTintThenValuesReturnToRest) {
    ArmShape().SetColor({1, 1, 1, 1});
    anim.SetTrigger("Attack");
    Frames(15);  // 0.25 s: the arm's peak, halfway through scale and tint
    EXPECT_NEAR(Arm().GetTransform().LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(Body().GetTransform().LocalScale().y, 1.5, 1e-4);
    Color c = ArmShape().GetColor();
    EXPECT_NEAR(c.r, 1, 1e-4);
    EXPECT_NEAR(c.g, 0.25, 1e-3);  // OutQuad at half-time has gone three quarters of the way
    EXPECT_NEAR(c.a, 1 - 0.75 * (1 - 128 / 255.0), 1e-3);

    Frames(15);  // the exit to Idle, which animates none of them
    EXPECT_EQ(Arm().GetTransform().LocalPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(Body().GetTransform().LocalScale(), Vec3::One());
    EXPECT_EQ(ArmShape().GetColor(), (Color{1, 1, 1, 1}));

    // Left alone once restored: another system may own the value meanwhile.
    Body().GetTransform().SetLocalScale({3, 3, 3});
    Frames(10);
    EXPECT_EQ(Body().GetTransform().LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(AnimatorTest, RotationTurnsThroughFullAnglesAndFadesBackToRest) {
    anim.SetBool("Defense", true);
    Frames(1);
    anim.Update(0.125 - 1.0 / 60);  // 0.125 s of 1 s: 90 degrees of the 720
    Vec3 turn = Body().GetTransform().LocalRotation() * Vec3::Right();
    EXPECT_NEAR(turn.x, 0, 1e-4);
    EXPECT_NEAR(turn.y, 1, 1e-4);
    anim.Update(0.25);  // 0.375 s: 270 degrees
    turn = Body().GetTransform().LocalRotation() * Vec3::Right();
    EXPECT_NEAR(turn.y, -1, 1e-4);

    anim.SetBool("Defense", false);  // back to Idle with a 0.2 s fade from 270 degrees to rest
    anim.Update(0.1);
    EXPECT_TRUE(anim.IsInTransition());
    turn = Body().GetTransform().LocalRotation() * Vec3::Right();
    // Defend has moved on to 0.475 s (342 degrees) and the blend is halfway to 0.
    EXPECT_NEAR(std::atan2(turn.y, turn.x) * Rad2Deg, -9, 0.5);
    anim.Update(0.1);
    EXPECT_FALSE(anim.IsInTransition());
    EXPECT_EQ(Body().GetTransform().LocalRotation(), Quat::Identity());
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheCurrentPoseAndAnInterruptedFadeDoesNotJump) {
    anim.Play("Attack", 0.5);  // arm at 2
    anim.Update(0);
    EXPECT_NEAR(Arm().GetTransform().LocalPosition().x, 2, 1e-4);
    anim.SetBool("Defense", true);  // keeps Defend playing once there
    anim.CrossFade("Defend", 0.4);  // Defend does not move the arm: it fades to rest (0.5)
    anim.Update(0.1);
    // Attack has moved on to 0.35 s (arm at 1.2); a quarter of the way to 0.5.
    EXPECT_NEAR(Arm().GetTransform().LocalPosition().x, 1.2 * 0.75 + 0.5 * 0.25, 1e-3);
    float before = Arm().GetTransform().LocalPosition().x;
    anim.SetBool("Defense", false);
    anim.CrossFade("Idle", 0.2);  // interrupts: starts from the blended pose
    anim.Update(0);
    EXPECT_NEAR(Arm().GetTransform().LocalPosition().x, before, 1e-4);
    anim.Update(0.2);
    EXPECT_EQ(Arm().GetTransform().LocalPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ListenersMayDeactivateTheObjectMidUpdate) {
    anim.AddEventListener("Hit", [&] { root.SetActive(false); });
    anim.SetTrigger("Attack");
    Frames(18);
    EXPECT_FALSE(root.ActiveSelf());
    // Switched off mid-attack: the tree is back at rest, not frozen in the swing.
    EXPECT_EQ(Arm().GetTransform().LocalPosition(), (Vec3{0.5f, 0, 0}));
    EXPECT_EQ(Body().GetTransform().LocalScale(), Vec3::One());

    anim.SetFloat("NormalAttackSpeed", 3);
    root.SetActive(true);  // starts over: default state, default parameters
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_EQ(anim.GetFloat("NormalAttackSpeed"), 1);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesWarnOnceAndChangeNothing) {
    LogCapture log;
    anim.SetTrigger("Atack");
    anim.SetTrigger("Atack");
    anim.SetBool("Speed", true);  // a float
    anim.Play("Fly");
    Frames(2);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_EQ(log.Count("no parameter 'Atack'"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "parameter 'Speed' is of another kind"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Fly'"));
    EXPECT_EQ(anim.GetFloat("Speed"), 0);
}

TEST_F(AnimatorTest, AMissingTrackTargetIsReportedAndTheRestStillPlays) {
    Write("animators/Stray.json", R"({"type": "AnimatorController", "states": [
        {"name": "Wave", "loop": true, "duration": 1, "tracks": [
            {"path": "Body/ArmR", "property": "Position", "keys": [{"time": 0, "value": [9, 9, 9]}]},
            {"path": "Body/ArmL", "property": "Position", "keys": [{"time": 0, "value": [1, 2, 3]}]},
            {"path": "Body", "property": "Color", "keys": [{"time": 0, "value": [1, 0, 0]}]}]}]})");
    LogCapture log;
    auto& other = MakeMonster();
    Animate(other, "animators/Stray");
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no object 'Body/ArmR'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Body' has nothing coloured to tint"));
    EXPECT_EQ(other.Find("Body/ArmL")->GetTransform().LocalPosition(), (Vec3{1, 2, 3}));
}

TEST_F(AnimatorTest, CopiesOfATemplateShareTheControllerButNotTheirPlayback) {
    Write("templates/Imp.json", R"({"name": "Imp",
        "components": [{"type": "Animator", "_controller": "animators/Monster"}],
        "children": [{"name": "Body", "children": [{"name": "ArmL",
            "components": [{"type": "CircleShape"}]}]}]})");
    auto tmpl = Content::LoadTemplate("templates/Imp");
    auto* a = tmpl->Instantiate().GetComponent<Animator>();
    auto* b = tmpl->Instantiate().GetComponent<Animator>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Controller(), b->Controller());
    a->SetTrigger("Attack");
    Frames(3);
    EXPECT_EQ(a->CurrentStateName(), "Attack");
    EXPECT_EQ(b->CurrentStateName(), "Idle");
}

}  // namespace
