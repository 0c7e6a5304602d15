/*
 * Loads animator controllers from JSON and checks the resulting data: sections, sharing by path,
 * track sampling, and the file and field named by each load error. The first three tests step no
 * frames; the last two attach an Animator to scene objects and advance the engine, so that time,
 * triggers and events act on what was loaded. Tests that need their own JSON write it first and
 * then ask Content for it by a path without the extension.
 */
#include "platform/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/core/Log.h"
#include "tests/platform/anim/AnimFixture.h"

using namespace engine;

namespace {

using AnimatorControllerTest = zan::testing::AnimTest;

TEST_F(AnimatorControllerTest, LoadsAllSectionsAndIsSharedByPath) {
    auto a = Content::LoadAsset<AnimatorController>("animators/Monster");
    auto b = Content::LoadAsset<AnimatorController>("animators/Monster");
    // Compares the two handles, so the second load must give back the same controller and not an
    // equal copy.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->states.size(), 4u);
    EXPECT_EQ(a->DefaultStateIndex(), a->StateIndex("Idle"));
    const auto* speed = a->FindParameter("NormalAttackSpeed");
    // An assertion rather than an expectation, because the next lines dereference the pointer.
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->kind, AnimatorParameterKind::Float);
    EXPECT_EQ(speed->defaultValue, 1);
    const auto& attack = a->states[static_cast<std::size_t>(a->StateIndex("Attack"))];
    EXPECT_EQ(attack.exitTo, "Idle");
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].name, "Hit");
    // Transitions are picked by position, so an entry inserted ahead of these in the loaded
    // controller changes what the two checks look at.
    EXPECT_EQ(a->transitions[2].fade, 0.2f);
    EXPECT_EQ(a->transitions[3].conditions[0].mode, AnimatorConditionMode::Greater);
}

TEST_F(AnimatorControllerTest, TracksHoldTheirEndsAndEaseBetweenKeys) {
    AnimatorController::Track t;
    t.property = AnimatedProperty::Alpha;
    // A key's ease shapes the stretch that starts at it. From 1 to 2 the first key's InQuad
    // applies, so time 1.5 gives 0.5 squared, 0.25; from 2 to 3 the second key is linear, so 2.5
    // gives 0.5.
    t.keys = {{1, {0}, Ease::InQuad, 1}, {2, {1}, Ease::Linear, 1}, {3, {0}, Ease::Linear, 1}};
    struct Case {
        float time, value;
    };
    // Times 0 and 9 lie outside the keys and take the value of the nearest end, with no
    // extrapolation.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{1.5f, 0.25f}, Case{2, 1}, Case{2.5f, 0.5f}, Case{3, 0}, Case{9, 0}})
        EXPECT_NEAR(t.Sample(c.time)[0], c.value, 1e-6) << "at " << c.time;

    AnimatorController::State s;
    s.tracks = {t};
    EXPECT_EQ(s.Length(), 3);  // no duration: up to the last key
    // An explicit duration wins even when it is shorter than the tracks: 0.5 here, although the
    // last key is at 3.
    s.duration = 0.5f;
    EXPECT_EQ(s.Length(), 0.5f);
}

TEST_F(AnimatorControllerTest, MistakesNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* where;
        const char* what;
    };
    // A dangling reference is blamed on the field that holds it, except the default state, which
    // is reported at the states array. When two entries clash, by a repeated name, a second track
    // on the same property or a time that goes back, the later one is blamed, hence index 1 in
    // those rows.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "/transitions/0/to", "no state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Z", "to": "A"}]})", "/transitions/0/from",
         "no state 'Z'"},
        {R"({"parameters": [{"name": "Go", "kind": "Trigger"}], "states": [{"name": "A", "speedParameter": "Go"}]})",
         "/states/0/speedParameter", "is a Trigger, not a Float"},
        {R"({"states": [{"name": "A", "speedParameter": "Fast"}]})", "/states/0/speedParameter",
         "no parameter 'Fast'"},
        {R"({"states": [{"name": "A", "exitTo": "B"}]})", "/states/0/exitTo", "no state 'B'"},
        {R"({"defaultState": "B", "states": [{"name": "A"}]})", "/states", "default state 'B'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name", "declared twice"},
        {R"({"states": [{"name": "Any"}]})", "/states/0/name", "'Any'"},
        {R"({"states": [{"name": "A", "tracks": [{"path": "X", "property": "Position",
             "keys": [{"time": 0, "value": [1, 2, 3]}, {"time": 1, "value": 4}]}]}]})",
         "/states/0/tracks/0/keys/1/value", "takes 3 number(s) per key, got 1"},
        {R"({"states": [{"name": "A", "tracks": [{"path": "X", "property": "Scale",
             "keys": [{"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [1, 1, 1]}]}]}]})",
         "/states/0/tracks/0/keys/1/time", "must not go back"},
        {R"({"states": [{"name": "A", "tracks": [
             {"path": "X", "property": "Alpha", "keys": [{"time": 0, "value": 1}]},
             {"path": "X", "property": "Alpha", "keys": [{"time": 0, "value": 0}]}]}]})",
         "/states/0/tracks/1/property", "already animates"},
        {R"({"states": [{"name": "A", "tracks": [{"path": "X", "property": "Wobble", "keys": []}]}]})",
         "/states/0/tracks/0/property", "unknown AnimatedProperty 'Wobble'"},
        {R"({"states": [{"name": "A", "tracks": [{"path": "X", "property": "Alpha",
             "keys": [{"time": 0, "value": 1, "ease": "OutWobble"}]}]}]})",
         "/states/0/tracks/0/keys/0/ease", "unknown ease 'OutWobble'"},
        {R"({"parameters": [{"name": "On", "kind": "Bool"}], "states": [{"name": "A"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "On", "mode": "Greater"}]}]})",
         "/transitions/0/conditions/0/mode", "does not apply to the Bool 'On'"},
        {R"({"parameters": [{"name": "Go", "kind": "Trigger", "default": true}]})", "/parameters/0/default",
         "no default"},
        {R"({"parameters": [{"name": "N", "kind": "Int", "default": 1.5}]})", "/parameters/0/default",
         "whole number"},
        {R"({"parameters": [{"name": "N"}, {"name": "N"}]})", "/parameters/1/name", "declared twice"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Loads are shared by path, so each case gets a path of its own (Bad0, Bad1 and so on) and
        // cannot meet the result of an earlier one.
        std::string path = "animators/Bad" + std::to_string(n++);
        Write(path + ".json", c.json);
        try {
            Content::LoadAsset<AnimatorController>(path);
            // Reached only when the load did not throw. The failure is recorded and the loop goes
            // on, so one run shows every case that loads by mistake.
            ADD_FAILURE() << "loaded: " << c.json;
        } catch (const ContentError& e) {
            // The error names the file with its extension, although the load was asked for without
            // it.
            EXPECT_EQ(e.File(), path + ".json");
            EXPECT_EQ(e.JsonPath(), c.where) << e.what();
            // Only a fragment of the message is matched, which leaves the wording around it free
            // to change.
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorControllerTest, AControllerMayBeWrittenInlineInAComponent) {
    // The controller stands as an object where a path string could be. Its track has no path and
    // so animates the Animator's own object, which is why the CircleShape sits beside it.
    Write("templates/Blink.json", R"({"name": "Blink", "components": [
        {"type": "CircleShape"},
        {"type": "Animator", "_useRealTime": true, "_speed": 2, "_controller": {"states": [
            {"name": "On", "loop": true, "duration": 1, "tracks": [
                {"property": "Color", "keys": [{"time": 0, "value": [1, 0, 0]}]}]}]}}]})");
    auto& o = Content::LoadTemplate("templates/Blink")->Instantiate();
    auto* a = o.GetComponent<Animator>();
    ASSERT_TRUE(a && a->Controller());
    EXPECT_TRUE(a->UsesRealTime());
    EXPECT_EQ(a->Speed(), 2);
    // With the game clock stopped, any progress in the next frame can only come from real time.
    // One frame of 1/60 s at speed 2 is 2/60 of the one-second state.
    Eng().SetTimeScale(0);
    Frames(1);
    EXPECT_EQ(o.GetComponent<CircleShape>()->GetColor(), (Color{1, 0, 0, 1}));  // three numbers: opaque
    EXPECT_NEAR(a->NormalizedTime(), 2.0 / 60, 1e-6);  // real clock x speed 2
}

}  // namespace

namespace {

// The controllers the game ships, played the way the fight and the summoning hands drive them.
TEST_F(AnimatorControllerTest, TheShippedControllersLoadAndAnswerTheGamesParameters) {
    // Asset names resolve against the source tree's content folder from here on, so this comes
    // before the first load.
    Content::SetRoot(std::string(ZAN_SOURCE_DIR) + "/content");
    const std::filesystem::path root = std::string(ZAN_SOURCE_DIR) + "/content";
    for (const auto& f : std::filesystem::recursive_directory_iterator(root / "animators")) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        // Turns a file into the name it is loaded by: content/animators/Monster.json becomes
        // animators/Monster.
        std::string path = std::filesystem::relative(f.path(), root).replace_extension().string();
        EXPECT_NO_THROW(Content::LoadAsset<AnimatorController>(path)) << f.path();
    }

    // Created after the loading loop, so the check for warnings at the end is about the playback
    // below.
    LogCapture log;
    auto& monster = SceneObject::Create("Monster");
    // A track whose target is missing logs a warning, which would fail the last check, so the
    // children are created along with their parent. The hands below get theirs for the same
    // reason.
    SceneObject::Create("Body", &monster);
    auto& a = Animate(monster, "animators/Monster");
    int hits = 0;
    a.AddEventListener("Hit", [&] { ++hits; });
    a.SetFloat("NormalAttackSpeed", 1.5f);
    a.SetTrigger("Attack");
    // 90 frames are 1.5 s, enough for the attack to land its hit and exit to Idle by itself.
    Frames(90);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    a.SetFloat("SpecialAttackSpeed", 1);
    a.SetTrigger("Special");
    Frames(2);
    EXPECT_EQ(a.CurrentStateName(), "Special");
    Frames(120);
    // The counter runs on from the attack, so 2 means that the special fired its own Hit exactly
    // once.
    EXPECT_EQ(hits, 2);
    a.SetBool("Defense", true);
    Frames(2);
    EXPECT_EQ(a.CurrentStateName(), "Defend");
    a.SetBool("Defense", false);
    Frames(20);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    // Back in Idle, the body must be at its rest scale again, with nothing left over from the
    // states played before.
    EXPECT_EQ(monster.Find("Body")->GetTransform().LocalScale(), Vec3::One());

    auto& hands = SceneObject::Create("Hands");
    SceneObject::Create("HandL", &hands);
    SceneObject::Create("HandR", &hands);
    auto& h = Animate(hands, "animators/SummonHands");
    // Only the first pair spells out its type; the braced ones after it are converted to it. Each
    // sign is entered straight from the one before, without passing through Rest, and Reset comes
    // last so that the next steps start from Rest.
    for (auto [trigger, state] : {std::pair{"1", "Sign1"}, {"2", "Sign2"}, {"3", "Sign3"}, {"Reset", "Rest"}}) {
        h.SetTrigger(trigger);
        Frames(1);
        EXPECT_EQ(h.CurrentStateName(), state) << trigger;
    }
    h.SetTrigger("Reset");  // showing the panel resets every sign: taken, not left pending
    h.SetTrigger("1");
    Frames(1);
    h.SetTrigger("Reset");
    Frames(1);
    // A trigger left pending could start a transition later, when nobody asked for it, so both
    // must be clear by now.
    EXPECT_FALSE(h.IsTriggerSet("Reset"));
    EXPECT_FALSE(h.IsTriggerSet("1"));
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

}  // namespace
