#pragma once
// PlayerProgress: how combat sees the player's progress — the saved level
// code of a monster kind, the write of a new one at an upgrade, and whether a
// kind is one the player can own. The level flow connects the one
// implementation (over the player data) where the game is composed, and
// tests that need it connect it themselves.
//
// Until one is connected, combat reads every kind as not recorded, offers
// nothing for unlocking and saves no level, and the first use says so with
// one logged error (again after each new Connect): a combat that differs from
// the game must never do so silently.
#include <string>

class PlayerProgress {
public:
    // What a kind without a saved level code reads as.
    static constexpr int NotRecordedLevel = -2;

    virtual ~PlayerProgress() = default;

    // Level codes: NotRecordedLevel = not owned, -1 = offered for unlocking,
    // 0 or more = owned at that level index. Kinds are monster Names.
    virtual int MonsterLevel(const std::string& kind) const = 0;
    virtual void SetMonsterLevel(const std::string& kind, int level) = 0;
    // The player catalog holds the kind.
    virtual bool IsPlayableMonster(const std::string& kind) const = 0;

    // The connected progress, or null. The caller keeps it alive while connected.
    static PlayerProgress* Connected();
    static void Connect(PlayerProgress* progress);
    // The connected progress; null, with the one logged error, when there is none.
    // `use` names what combat was doing, for the log.
    static PlayerProgress* Required(const char* use);
};
