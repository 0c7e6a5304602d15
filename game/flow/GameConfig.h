#pragma once
// GameConfig: authored tuning, registered as a shared instance at start-up.
// Nothing in the live game reads these values yet.

struct PlayerConfig {
    float speed = 0;
    float summonCooldown = 0;
};

struct GameConfig {
    PlayerConfig playerConfig;
    float strongElementMultiplier = 1.15f;
    float weakElementMultiplier = 0.85f;
};
