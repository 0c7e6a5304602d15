#pragma once
// Shared set-up of the animator tests: a private content folder, a small
// figure (Monster / Body / ArmL with a coloured shape) and the controller
// every test plays unless it writes its own.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/content/Content.h"
#include "platform/core/SceneObject.h"
#include "platform/graphics/CircleShape.h"
#include "tests/support/TestEngine.h"

namespace zan::testing {

// Idle (loop, nothing animated), Attack (one-shot 0.5 s, speed from
// "NormalAttackSpeed", "Hit" at 0.3 s, back to Idle), Defend (loop, a turn
// of the body), Run (loop); reached by a trigger, a bool, a float and an int.
inline const char* MonsterController = R"({
    "type": "AnimatorController",
    "defaultState": "Idle",
    "parameters": [
        {"name": "Attack", "kind": "Trigger"},
        {"name": "NormalAttackSpeed", "kind": "Float", "default": 1},
        {"name": "Defense", "kind": "Bool"},
        {"name": "Speed", "kind": "Float"},
        {"name": "Mood", "kind": "Int"}
    ],
    "states": [
        {"name": "Idle", "loop": true, "duration": 1},
        {"name": "Attack", "duration": 0.5, "speedParameter": "NormalAttackSpeed", "exitTo": "Idle",
         "events": [{"name": "Hit", "time": 0.3}],
         "tracks": [
            {"path": "Body/ArmL", "property": "Position", "keys": [
                {"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [2, 0, 0]}, {"time": 0.5, "value": [0, 0, 0]}]},
            {"path": "Body", "property": "Scale", "keys": [
                {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]},
            {"path": "Body/ArmL", "property": "Color", "keys": [
                {"time": 0, "value": "#ffffff", "ease": "OutQuad"}, {"time": 0.5, "value": "#ff000080"}]}
         ]},
        {"name": "Defend", "loop": true, "duration": 1,
         "tracks": [{"path": "Body", "property": "Rotation", "keys": [
            {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 720]}]}]},
        {"name": "Run", "loop": true, "duration": 0.5,
         "tracks": [{"path": ".", "property": "Alpha", "keys": [{"time": 0, "value": 0.5}]}]}
    ],
    "transitions": [
        {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
        {"from": "Idle", "to": "Defend", "conditions": [{"parameter": "Defense"}]},
        {"from": "Defend", "to": "Idle", "conditions": [{"parameter": "Defense", "mode": "IfNot"}], "fade": 0.2},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.5}]},
        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Mood", "mode": "Equals", "threshold": 3}]},
        {"from": "Run", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.5},
                                                     {"parameter": "Mood", "mode": "NotEqual", "threshold": 3}]}
    ]
})";

class AnimTest : public EngineTest {
protected:
    TempDir dir;
    AnimTest() {
        engine::Content::SetRoot(dir.Path());
        Write("animators/Monster.json", MonsterController);
    }
    ~AnimTest() override {
        engine::Content::ClearCache();
        engine::Content::SetRoot("");
    }
    void Write(const std::string& rel, const std::string& text) {
        auto p = std::filesystem::path(dir.Path()) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }

    // Monster (with a shape of its own) / Body / ArmL (a circle at (0.5, 0, 0)).
    engine::SceneObject& MakeMonster() {
        auto& root = engine::SceneObject::Create("Monster");
        root.AddComponent<engine::CircleShape>();
        auto& body = engine::SceneObject::Create("Body", &root);
        auto& arm = engine::SceneObject::Create("ArmL", &body);
        arm.GetTransform().SetLocalPosition({0.5f, 0, 0});
        arm.AddComponent<engine::CircleShape>();
        return root;
    }
    engine::Animator& Animate(engine::SceneObject& root, const std::string& controller = "animators/Monster") {
        auto& a = root.AddComponent<engine::Animator>();
        a.SetController(engine::Content::LoadAsset<engine::AnimatorController>(controller));
        return a;
    }
};

}  // namespace zan::testing
