/*
 * Switches an arena's cameras, raises its enter and exit hooks, builds a default arena and
 * registers its content fields. The summon camera serves previewing and summoning, the fight
 * camera runs from EnterFight until ExitScene. ExitFight touches neither camera, so the fight view
 * stays on after the end is announced.
 */
#include "game/combat/FightScene.h"

#include "game/combat/CombatTypes.h"
#include "platform/content/HookActions.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

void FightScene::Switch(const engine::Ref<engine::SceneObject>& camera, bool on) {
    // An arena may lack a camera, as one built by New lacks its summon camera; an empty reference
    // is skipped.
    if (camera) camera->SetActive(on);
}

void FightScene::OnFirstFrame() {
    // Preview can run before the first frame and sets this flag; without the check, the first
    // frame would turn the summon camera off again.
    if (_initialized) return;
    Switch(FightSceneCamera, false);
    Switch(SummonCamera, false);
    _initialized = true;
}

void FightScene::EnterScene() { Switch(SummonCamera, true); }

void FightScene::Preview() {
    Switch(FightSceneCamera, false);
    Switch(SummonCamera, true);
    _initialized = true;
}

void FightScene::EnterFight() {
    Switch(SummonCamera, false);
    Switch(FightSceneCamera, true);
    // Both cameras are switched before the listeners run, so they find the fight view already in
    // place.
    _onFightEntered();
    RunAuthored(_fightEnteredActions);
}

void FightScene::ExitFight() {
    _onFightExited();
    RunAuthored(_fightExitedActions);
}

void FightScene::RunAuthored(const engine::AuthoredHook& hook) {
    engine::HookCall call;
    call.owner = &Object();
    hook.Run(call);
}

void FightScene::ExitScene() {
    Switch(FightSceneCamera, false);
    Switch(SummonCamera, false);
}

FightScene& FightScene::New(engine::SceneObject& parent) {
    auto& arena = engine::SceneObject::Create("Fight Scene", &parent);
    arena.GetTransform().SetLocalPosition({0, 0, 0});
    auto& player = engine::SceneObject::Create("Player Position", &arena);
    player.GetTransform().SetLocalPosition({-5, 0, 0});
    auto& enemy = engine::SceneObject::Create("Enemy Position", &arena);
    enemy.GetTransform().SetLocalPosition({5, 0, 0});
    auto& camera = engine::SceneObject::Create("Fight Camera", &arena);
    camera.GetTransform().SetLocalPosition({0, 3.5f, -10});
    auto& scene = arena.AddComponent<FightScene>();
    scene.PlayerPosition = &player;
    scene.MainEnemyPosition = &enemy;
    scene.FightSceneCamera = &camera;
    return scene;
}

void RegisterFightSceneTypes() {
    engine::RegisterComponent<FightScene>("FightScene")
        .Field("PlayerPosition", &FightScene::PlayerPosition)
        .Field("MainEnemyPosition", &FightScene::MainEnemyPosition)
        .Field("FightSceneCamera", &FightScene::FightSceneCamera)
        .Field("SummonCamera", &FightScene::SummonCamera)
        .Custom("OnFightEntered",
                [](FightScene& f, const engine::ContentJson& j, engine::ReadContext& ctx) {
                    // Read with a default site, since the call that runs these actions is given
                    // just an owner, with no role or bool.
                    f._fightEnteredActions = engine::HookActions::Read(j, ctx, {});
                })
        .Custom("OnFightExited", [](FightScene& f, const engine::ContentJson& j, engine::ReadContext& ctx) {
            f._fightExitedActions = engine::HookActions::Read(j, ctx, {});
        });
}
