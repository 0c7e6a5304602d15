/*
 * Lets code without a reference to the level manager drive fights and levels through static calls,
 * which go to the one registered component. Registering also hands the player catalog and the last
 * completed level to ZanPlayerData and ZanFight as callbacks, and grants the default monsters.
 * OnDestroy takes the callbacks back. Without a manager the fight and level commands log a warning
 * and do nothing.
 */
#include "game/flow/ZanGameControls.h"

#include <string>

#include "game/combat/ZanFight.h"
#include "game/combat/ZanMonster.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "framework/saved/SavedValue.h"
#include "game/flow/ZanLevelManager.h"
#include "game/flow/ZanPlayerData.h"
#include "platform/content/Template.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

using engine::Log;

void ZanGameControls::OnCreate() {
    // An authored reference wins; the component lookup only fills an empty one.
    if (!_levelManager) _levelManager = GetComponent<ZanLevelManager>();
    if (!_fightManager) _fightManager = GetComponent<ZanFight>();
}

void ZanGameControls::OnFirstFrame() { Register(); }

void ZanGameControls::Register() {
    // Later calls do nothing, so the reset listener is connected once per component.
    if (_registered) return;
    _registered = true;
    _instance = this;
    // Both callbacks capture nothing and look the instance up on each call, so they hold no
    // pointer to a destroyed component.
    ZanPlayerData::SetPlayerCatalogSource([] { return ZanGameControls::MonsterCatalog(); });
    ZanFight::SetLastCompletedLevelSource([] { return ZanGameControls::LastCompletedLevel(); });
    GrantDefaultMonsters();
    // A reset of the saved progress (the debug reset) leaves a new player,
    // who must own the default monsters at once, not from the next launch.
    _reset = SavedValue<>::WasReset().Add([this] { GrantDefaultMonsters(); });
}

void ZanGameControls::OnDestroy() {
    // Comes before the instance check: the listener captures this component and must go even when
    // a newer one has taken over.
    _reset.Disconnect();
    // A component that was replaced must leave its successor's callbacks in place.
    if (_instance != this) return;
    _instance = nullptr;
    ZanPlayerData::SetPlayerCatalogSource(nullptr);
    ZanFight::SetLastCompletedLevelSource(nullptr);
}

void ZanGameControls::GrantDefaultMonsters() {
    for (const engine::TemplateRef& t : _defaultMonsters) {
        const ZanMonster* monster = ZanMonster::OfTemplate(t);
        if (!monster) {
            // A bad entry is reported and skipped, so the ones after it are still granted.
            Log::Error("Default monster " + (t ? t.Path() : std::string("(none)")) + " has no ZanMonster", &Object());
            continue;
        }
        // Makes repeated grants harmless: a monster at level 3 keeps it, while one at -1, only
        // offered so far, is set to 0.
        if (ZanPlayerData::GetMonsterLevel(*monster) >= 0) continue;
        Log::Info("Monster " + t->Name() + " wasn't unlocked yet! Unlocking.", &Object());
        ZanPlayerData::GrantMonster(*monster, 0);
    }
}

ZanLevelManager* ZanGameControls::Manager(const char* operation) {
    ZanLevelManager* manager = _instance ? _instance->_levelManager.Get() : nullptr;
    if (!manager) Log::Warning(std::string("ZanGameControls.") + operation + ": no level manager is registered");
    return manager;
}

// Looks the manager up without Manager(), since having none is an ordinary case here and needs no
// warning.
int ZanGameControls::LastCompletedLevel() {
    if (ZanLevelManager* manager = _instance ? _instance->_levelManager.Get() : nullptr)
        return manager->LastCompletedLevel();
    // The key is shared with MetaService, but the default differs: here it stands for no level won
    // yet, not for level 0.
    static SavedValue<int> lastCompleted(SavedKeys::CurrentLevel, SavedKeys::LastCompletedLevelDefault,
                                         SavedKeys::CurrentLevelRange);
    return lastCompleted.Value();
}

const MonsterCatalog* ZanGameControls::MonsterCatalog() {
    // Null while no component is registered or it has no catalog, so callers must check.
    return _instance ? _instance->_playerMonsterCatalog.get() : nullptr;
}

void ZanGameControls::NextFight() {
    // The saturating add keeps the largest int from overflowing.
    if (ZanLevelManager* m = Manager("NextFight")) m->StartFight(engine::SaturatingAdd(m->CurrentFight(), 1));
}

void ZanGameControls::ReplayFight() {
    if (ZanLevelManager* m = Manager("ReplayFight")) {
        // Loading comes first, and the fight number is read again afterwards, so the fight started
        // is the one the manager holds after the load.
        m->LoadLevel(m->CurrentLevelIndex(), m->CurrentFight());
        m->StartFight(m->CurrentFight());
    }
}

void ZanGameControls::ReplayLevel() {
    if (ZanLevelManager* m = Manager("ReplayLevel")) m->RestartLevel();
}

void ZanGameControls::NextLevel() {
    if (ZanLevelManager* m = Manager("NextLevel")) m->NextLevel();
}

void RegisterZanGameControlsTypes() {
    engine::RegisterComponent<ZanGameControls>("ZanGameControls")
        .Field("_levelManager", &ZanGameControls::_levelManager)
        .Field("_fightManager", &ZanGameControls::_fightManager)
        .Field("_playerMonsterCatalog", &ZanGameControls::_playerMonsterCatalog)
        .Field("_defaultMonsters", &ZanGameControls::_defaultMonsters);
}
