/*
 * Binds the tuning structs' members to the field names that content uses, with one record nested
 * in the other.
 */
#include "game/flow/GameConfig.h"

#include "game/flow/FlowTypes.h"
#include "platform/content/TypeRegistry.h"

void RegisterGameConfigTypes() {
    engine::RegisterRecord<PlayerConfig>("PlayerConfig")
        .Field("speed", &PlayerConfig::speed)
        .Field("summonCooldown", &PlayerConfig::summonCooldown);
    // playerConfig holds the record registered just above, so its two values are nested under that
    // one field.
    engine::RegisterRecord<GameConfig>("GameConfig")
        .Field("playerConfig", &GameConfig::playerConfig)
        .Field("strongElementMultiplier", &GameConfig::strongElementMultiplier)
        .Field("weakElementMultiplier", &GameConfig::weakElementMultiplier);
}
