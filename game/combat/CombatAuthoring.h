#pragma once
// CombatAuthoring: writes the authored settings of the fight's types as a
// content document does. The content registration (RegisterMonsterFields,
// called by RegisterZanMonsterTypes) goes through it, and so does code that
// authors a monster or a level table without a document (test fixtures).
// Nothing else writes those settings: everyone else reads them through the
// types' queries.
#include <memory>

#include "game/combat/ZanMonsterLevel.h"
#include "platform/core/Ref.h"

class ZanMonster;
namespace engine {
class SceneObject;
}

struct CombatAuthoring {
    // The content fields of ZanMonster, ZanMonsterLevel and their records.
    static void RegisterMonsterFields();

    static void AddRow(ZanMonsterLevel& table, ZanMonsterLevel::LevelDetails row);
    static void SetLevelTables(ZanMonster& monster, std::shared_ptr<ZanMonsterLevel> npc,
                               std::shared_ptr<ZanMonsterLevel> player);
    static void SetShowAttackLogs(ZanMonster& monster, bool show);
    static void AddUpgradeModel(ZanMonster& monster, engine::Ref<engine::SceneObject> part);
};
