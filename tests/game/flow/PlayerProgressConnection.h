#pragma once
// Connects the player's data to combat for the lifetime of a test fixture,
// as the game's launch does, and leaves combat unconnected again after it.
#include "game/combat/PlayerProgress.h"
#include "game/flow/PlayerDataProgress.h"

namespace zan::testing {

struct PlayerProgressConnection {
    PlayerProgressConnection() { PlayerDataProgress::Connect(); }
    ~PlayerProgressConnection() { PlayerProgress::Connect(nullptr); }
    PlayerProgressConnection(const PlayerProgressConnection&) = delete;
    PlayerProgressConnection& operator=(const PlayerProgressConnection&) = delete;
};

}  // namespace zan::testing
