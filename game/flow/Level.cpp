/*
 * Places a level's scenery in the world and pairs each fight entry with one of its arenas. The
 * scenery reference is static and shared by all levels, while the arena index, the fight index and
 * the last won fight belong to each record. GetFight loads the scenery when there is none.
 */
#include "game/flow/Level.h"

#include "game/combat/FightScene.h"
#include "game/combat/LevelEnvironment.h"
#include "game/flow/FlowTypes.h"
#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

using engine::Log;

const std::string& Level::Name() const {
    static const std::string fallback = "Level";
    return _name.empty() ? fallback : _name;
}

// Without an authored title the key comes from the name: a record named Cave gives "level.Cave",
// with "Cave" as the fallback.
engine::LocalText Level::Title() const { return engine::LocalText::Or(_title.empty() ? "level." + Name() : _title, Name()); }

// With 3 fights this is 3 while none is won (-1) and 0 once fight 2 is.
int Level::FightsLeft() const { return static_cast<int>(Fights.size()) - 1 - _lastCompletedFight; }

LevelEnvironment* Level::EnvironmentInstance() { return _environmentInstance.Get(); }

void Level::ClearEnvironment() {
    if (LevelEnvironment* env = _environmentInstance.Get()) engine::Destroy(&env->Object());
    _environmentInstance.Reset();
}

LevelEnvironment* Level::Load() {
    // Takes the arenas and every monster parented to them along.
    ClearEnvironment();
    _currentFightSceneIndex = FirstFightSceneIndex;
    // No fight has index -1, so after a direct Load even fight 0 counts as a change and moves the
    // arena on.
    _currentFightIndex = -1;
    if (!_environmentTemplate) {
        Log::Error("Level " + Name() + " has no environment template");
        return nullptr;
    }
    engine::SceneObject& object = _environmentTemplate->Instantiate();
    auto* env = object.GetComponent<LevelEnvironment>();
    if (!env) {
        Log::Error("Level " + Name() + ": the template " + _environmentTemplate.Path() + " has no LevelEnvironment",
                   &object);
        // The copy is already in the world, so it must be destroyed here or it would stay with
        // nothing referring to it.
        engine::Destroy(&object);
        return nullptr;
    }
    _environmentInstance = env;
    return env;
}

Level::FightPair Level::GetFight(int index) {
    Log::Info("Getting fight: " + std::to_string(index));
    // Checked first, so a bad index neither loads scenery nor moves the arena.
    if (index < 0 || index >= static_cast<int>(Fights.size())) return {};

    LevelEnvironment* env = _environmentInstance.Get();
    if (!env) {
        env = Load();
    } else if (index != _currentFightIndex) {
        const int arenas = static_cast<int>(env->FightScenes().size());
        if (arenas > 0) _currentFightSceneIndex = (_currentFightSceneIndex + 1) % arenas;
    }
    // Set after Load, which puts it back to -1. Asking for the same fight again then keeps its
    // arena.
    _currentFightIndex = index;
    if (!env) return {};

    const auto& arenas = env->FightScenes();
    if (arenas.empty()) {
        Log::Error("Level " + Name() + ": the scenery has no arena", &env->Object());
        return {};
    }
    // An authored start index outside the arena list still picks an arena.
    const int n = static_cast<int>(arenas.size());
    // The remainder of a negative number is negative in C++, hence the second step: with 3 arenas,
    // -1 gives 2 and 5 gives 2.
    const int arena = ((_currentFightSceneIndex % n) + n) % n;
    return {arenas[arena].Get(), Fights[index]};
}

Level::FightPair Level::NextFight() {
    if (FightsLeft() <= 0) return {};
    ++_currentFightIndex;
    return GetFight(_currentFightIndex);
}

void RegisterLevelTypes() {
    engine::RegisterRecord<Level>("Level")
        .Field("_name", &Level::_name)
        .Field("_title", &Level::_title)
        .Field("_environmentTemplate", &Level::_environmentTemplate)
        .Field("FirstFightSceneIndex", &Level::FirstFightSceneIndex)
        .Field("Fights", &Level::Fights);
}
