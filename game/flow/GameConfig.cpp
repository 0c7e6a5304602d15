#include "game/flow/GameConfig.h"

#include "platform/content/TypeRegistry.h"

ZAN_REGISTER_TYPES {
    engine::RegisterRecord<PlayerConfig>("PlayerConfig")
        .Field("speed", &PlayerConfig::speed)
        .Field("summonCooldown", &PlayerConfig::summonCooldown);
    engine::RegisterRecord<GameConfig>("GameConfig")
        .Field("playerConfig", &GameConfig::playerConfig)
        .Field("strongElementMultiplier", &GameConfig::strongElementMultiplier)
        .Field("weakElementMultiplier", &GameConfig::weakElementMultiplier);
}
