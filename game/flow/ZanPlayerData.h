#pragma once
// ZanPlayerData: the player's coins and the level code of every monster kind,
// kept in saved values (one process-wide copy; no instance is needed).
//
// Level codes in "unlockedMonsters" (kind name -> int):
//   no entry (reads -2)  Locked     not owned, not offered
//   -1                   Available  offered for unlocking (beaten as an enemy)
//   0 or more            Unlocked   owned at that level index (shown as + 1)
// Kinds are identified by their monster Name, compared as exact strings.
//
// Events are raised after the saved file was written, synchronously, to
// listeners in the order they connected.
#include <functional>
#include <string>

#include "game/flow/MonsterUnlockStatus.h"
#include "framework/saved/SavedValue.h"
#include "platform/core/Event.h"

class ZanMonster;
class MonsterCatalog;

class ZanPlayerData {
public:
    static constexpr int DefaultMoney = 200;
    static constexpr int NotRecordedLevel = -2;   // what a kind without entry reads as
    static constexpr int UnlockableLevel = -1;

    // (coins after the change, signed change)
    static engine::Event<int, int>& MoneyChanged();
    // Raised by GrantMonster with the granted kind.
    static engine::Event<const ZanMonster&>& MonsterUnlocked();

    static int Money();
    static bool CanAfford(int cost);
    // False, changing nothing and raising nothing, when Money < amount.
    static bool UseMoney(int amount);
    // Any amount, negative too; the count stays within 0 and the largest int.
    static void GiveMoney(int amount);

    static int GetMonsterLevel(const std::string& name);
    static int GetMonsterLevel(const ZanMonster& monster);
    // Rewrites the whole dictionary with the entry set or added.
    static void SetMonsterLevel(const std::string& name, int level);
    static bool IsMonsterUnlocked(const ZanMonster& monster);
    static bool IsMonsterAvailableForUnlock(const ZanMonster& monster);
    static MonsterUnlockStatus GetMonsterUnlockStatus(const ZanMonster& monster);
    static void GrantMonster(const ZanMonster& monster, int level);
    // Sets the code to -1 whatever it was; raises nothing.
    static void MakeMonsterUnlockable(const ZanMonster& monster);
    // The player catalog holds a kind with the same Name.
    static bool IsPlayableMonster(const ZanMonster& monster);
    static bool IsPlayableMonster(const std::string& name);

    // Where IsPlayableMonster finds the player catalog: the game controls
    // connect their authored catalog here. Without a source no kind is playable.
    using CatalogSource = std::function<const MonsterCatalog*()>;
    static void SetPlayerCatalogSource(CatalogSource source);

    static SavedValue<int>& MoneyAmount();                  // "money", default 200
    static SavedValue<SavedIntDictionary>& PlayerMonsters();  // "unlockedMonsters", default empty
};
