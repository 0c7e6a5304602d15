/*
 * Forwards combat's progress calls to the static functions of ZanPlayerData and holds no data of
 * its own.
 */
#include "game/flow/PlayerDataProgress.h"

#include "game/flow/ZanPlayerData.h"

// Levels pass through unconverted, so the build stops if the two constants differ.
static_assert(PlayerProgress::NotRecordedLevel == ZanPlayerData::NotRecordedLevel,
              "combat and the player data read a kind without entry alike");

int PlayerDataProgress::MonsterLevel(const std::string& kind) const { return ZanPlayerData::GetMonsterLevel(kind); }

void PlayerDataProgress::SetMonsterLevel(const std::string& kind, int level) {
    ZanPlayerData::SetMonsterLevel(kind, level);
}

bool PlayerDataProgress::IsPlayableMonster(const std::string& kind) const {
    return ZanPlayerData::IsPlayableMonster(kind);
}

void PlayerDataProgress::Connect() {
    // Lives until the program ends, and repeated calls connect the same object.
    static PlayerDataProgress progress;
    PlayerProgress::Connect(&progress);
}
