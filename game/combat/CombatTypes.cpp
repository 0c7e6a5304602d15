/*
 * Runs each part's registration in turn from a single call.
 */
#include "game/combat/CombatTypes.h"

void RegisterCombatTypes() {
    RegisterZanMonsterTypes();
    RegisterZanAIEnemyTypes();
    RegisterZanFightTypes();
    RegisterFightSceneTypes();
    RegisterLevelEnvironmentTypes();
}
