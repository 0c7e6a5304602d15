#pragma once
// A monster with the real presentation components, built in code around a
// small animator controller, and helpers to find what it spawned.
#include <memory>
#include <string>

#include "game/combat/presentation/ZanMonsterAnimator.h"
#include "game/combat/presentation/ZanMonsterEffects.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/content/Content.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/game/combat/CombatTestSupport.h"
#include "tests/game/flow/PlayerProgressConnection.h"

namespace presentation_test {

// Idle loops; "Attack" and "Special" are one-shot states whose speed comes
// from their speed parameter, with the "Hit" event at `hitTime` state
// seconds of `length`; "Defend" plays while "Defense" is set.
inline std::shared_ptr<engine::AnimatorController> MakeController(float hitTime = 0.31f, float length = 0.6f) {
    using engine::AnimatorController;
    using Kind = engine::AnimatorParameterKind;
    using Mode = engine::AnimatorConditionMode;
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"NormalAttackSpeed", Kind::Float, 1}, {"SpecialAttackSpeed", Kind::Float, 1},
                     {"Attack", Kind::Trigger, 0},          {"Special", Kind::Trigger, 0},
                     {"Defense", Kind::Bool, 0},            {"TakeHit", Kind::Trigger, 0}};
    AnimatorController::State idle;
    idle.name = "Idle";
    idle.duration = 1;
    idle.loop = true;
    AnimatorController::State attack;
    attack.name = "Attack";
    attack.duration = length;
    attack.speedParameter = "NormalAttackSpeed";
    attack.exitTo = "Idle";
    attack.events = {{"Hit", hitTime}};
    AnimatorController::State special = attack;
    special.name = "Special";
    special.speedParameter = "SpecialAttackSpeed";
    AnimatorController::State defend;
    defend.name = "Defend";
    defend.duration = 1;
    defend.loop = true;
    AnimatorController::State hit;
    hit.name = "Hit";
    hit.duration = 0.2f;
    hit.exitTo = "Idle";
    c->states = {idle, attack, special, defend, hit};
    c->transitions = {{"Any", "Special", {{"Special", Mode::If, 0}}, 0, false},
                      {"Any", "Attack", {{"Attack", Mode::If, 0}}, 0, false},
                      {"Idle", "Defend", {{"Defense", Mode::If, 0}}, 0, false},
                      {"Defend", "Idle", {{"Defense", Mode::IfNot, 0}}, 0, false},
                      {"Idle", "Hit", {{"TakeHit", Mode::If, 0}}, 0, false}};
    return c;
}

inline engine::TemplateRef Template(const std::string& path) {
    return engine::TemplateRef(engine::Content::LoadTemplate(path));
}

// Live roots of the active scene with this name.
inline int CountRoots(const std::string& name) {
    int n = 0;
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (!root->IsDestroyed() && root->Name() == name) ++n;
    return n;
}

inline engine::SceneObject* FindRoot(const std::string& name) {
    for (auto& root : engine::Engine::Current().Scenes().ActiveScene().Roots())
        if (!root->IsDestroyed() && root->Name() == name) return root.get();
    return nullptr;
}

struct PresentedMonster {
    ZanMonster* monster = nullptr;
    ZanMonsterEffects* effects = nullptr;
    ZanMonsterAnimator* animator = nullptr;
    engine::Animator* anim = nullptr;
    engine::SceneObject* shield = nullptr;
    engine::SceneObject* specialFx = nullptr;
    engine::SceneObject* hitPosition = nullptr;
};

// Root (ZanMonster, ZanMonsterEffects) with "Model" (Animator,
// ZanMonsterAnimator), "Shield", "SpecialFx", "HitPosition" (0, 1, 0) and
// "StrikePosition" (1, 0, 0). Effects come from the test templates when
// `withEffects`.
inline PresentedMonster MakePresentedMonster(const std::string& name, std::shared_ptr<ZanMonsterLevel> npc,
                                             std::shared_ptr<ZanMonsterLevel> player = nullptr,
                                             bool withAnimator = true, bool withEffects = true) {
    PresentedMonster p;
    p.monster = &combat_test::MakeMonster(name, std::move(npc), std::move(player));
    engine::SceneObject& root = p.monster->Object();
    p.shield = &engine::SceneObject::Create("Shield", &root);
    p.specialFx = &engine::SceneObject::Create("SpecialFx", &root);
    p.hitPosition = &engine::SceneObject::Create("HitPosition", &root);
    p.hitPosition->GetTransform().SetLocalPosition({0, 1, 0});
    auto& strike = engine::SceneObject::Create("StrikePosition", &root);
    strike.GetTransform().SetLocalPosition({1, 0, 0});
    if (withAnimator) {
        auto& model = engine::SceneObject::Create("Model", &root);
        p.anim = &model.AddComponent<engine::Animator>();
        p.anim->SetController(MakeController());
        p.animator = &model.AddComponent<ZanMonsterAnimator>();
    }
    p.effects = &root.AddComponent<ZanMonsterEffects>();
    p.effects->_shield = p.shield;
    p.effects->_specialAttackEffect = p.specialFx;
    p.effects->_hitPosition = p.hitPosition;
    p.effects->_strikePosition = &strike;
    if (withEffects) {
        p.effects->_hitEffects = Template("templates/Spark");
        p.effects->_summonEffects = Template("templates/Summon");
        p.effects->_playerSummonEffects = Template("templates/PlayerSummon");
        p.effects->_desummonEffects = Template("templates/Desummon");
        p.effects->_defeatedEffects = Template("templates/Defeat");
        p.effects->_strikeEffects = {Template("templates/Strike")};
        p.effects->_damageNumberTemplate = Template("templates/DamageNumber");
    }
    // Enabled before the fields were set: show the authored rest state.
    p.effects->Defence(false);
    p.effects->SpecialAttack(false);
    return p;
}

// Points content at this folder's test data, and combat at the player's
// data, for the life of the object.
struct TestContent {
    zan::testing::PlayerProgressConnection progress;
    TestContent() {
        engine::Content::SetRoot(ZAN_SOURCE_DIR "/tests/game/combat/presentation/data");
        engine::Content::ClearCache();
    }
    ~TestContent() {
        engine::Content::SetRoot("");
        engine::Content::ClearCache();
    }
};

}  // namespace presentation_test
