#pragma once
// PlayerDataProgress: the player's progress as combat sees it, answered from
// ZanPlayerData (the saved level codes and the player catalog). Connect()
// hands the one process-wide instance to combat; the game does so at launch,
// and tests whose monsters read or save levels do so in their fixture.
#include <string>

#include "game/combat/PlayerProgress.h"

class PlayerDataProgress final : public PlayerProgress {
public:
    int MonsterLevel(const std::string& kind) const override;
    void SetMonsterLevel(const std::string& kind, int level) override;
    bool IsPlayableMonster(const std::string& kind) const override;

    // Connects the one instance to combat (PlayerProgress::Connect(nullptr) undoes it).
    static void Connect();
};
