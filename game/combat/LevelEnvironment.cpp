/*
 * Gives a scenery its name and its list of arenas, filling in on creation whatever the content
 * left empty. An authored arena list is kept as it is by OnCreate.
 */
#include "game/combat/LevelEnvironment.h"

#include "game/combat/CombatTypes.h"
#include "game/combat/FightScene.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

const std::string& LevelEnvironment::Name() const {
    // Covers calls made before OnCreate has stored the object's name.
    return _environmentName.empty() ? Object().Name() : _environmentName;
}

void LevelEnvironment::OnCreate() {
    if (_environmentName.empty()) _environmentName = Object().Name();
    if (_fightScenes.empty()) FindFightScenes();
}

void LevelEnvironment::FindFightScenes() {
    _fightScenes.clear();
    for (FightScene* scene : GetComponentsInChildren<FightScene>(true)) _fightScenes.emplace_back(scene);
}

FightScene& LevelEnvironment::CreateNewFightScene() {
    FightScene& scene = FightScene::New(Object());
    // Rebuilds the whole list, so an authored selection is replaced by every arena found.
    FindFightScenes();
    return scene;
}

void RegisterLevelEnvironmentTypes() {
    engine::RegisterComponent<LevelEnvironment>("LevelEnvironment")
        .Field("_environmentName", &LevelEnvironment::_environmentName)
        .Field("_levelCamera", &LevelEnvironment::_levelCamera)
        .Field("_fightScenes", &LevelEnvironment::_fightScenes);
}
