/*
 * Reads and writes the player's coins and monster level codes through two saved values, each built
 * on first use inside its accessor. A coin change stores the new count and then raises the signal,
 * so a listener that asks for Money() gets the new total. The unlock queries rest on
 * GetMonsterLevel, and grants and offers write through SetMonsterLevel; of these two, only a grant
 * raises an event.
 */
#include "game/flow/ZanPlayerData.h"

#include "game/combat/ZanMonster.h"
#include "game/flow/MonsterCatalog.h"
#include "game/saved/SavedKeys.h"
#include "platform/core/Math.h"

namespace {
engine::Signal<int, int>& MoneyChangedSignal() {
    static engine::Signal<int, int> s;
    return s;
}
engine::Signal<const ZanMonster&>& MonsterUnlockedSignal() {
    static engine::Signal<const ZanMonster&> s;
    return s;
}
ZanPlayerData::CatalogSource& Catalog() {
    static ZanPlayerData::CatalogSource source;
    return source;
}
}  // namespace

engine::Event<int, int>& ZanPlayerData::MoneyChanged() { return MoneyChangedSignal(); }
engine::Event<const ZanMonster&>& ZanPlayerData::MonsterUnlocked() { return MonsterUnlockedSignal(); }

SavedValue<int>& ZanPlayerData::MoneyAmount() {
    static SavedValue<int> value(SavedKeys::Money, DefaultMoney);
    return value;
}

SavedValue<SavedIntDictionary>& ZanPlayerData::PlayerMonsters() {
    static SavedValue<SavedIntDictionary> value(SavedKeys::UnlockedMonsters, {});
    return value;
}

int ZanPlayerData::Money() { return MoneyAmount().Value(); }

bool ZanPlayerData::CanAfford(int cost) { return Money() >= cost; }

// With 200 coins, an amount of 50 stores 150 and raises (150, -50), while 250 is refused. An
// amount equal to the count passes and leaves 0.
bool ZanPlayerData::UseMoney(int amount) {
    const int money = Money();
    if (money < amount) return false;
    const int left = engine::SaturatingSub(money, amount);
    MoneyAmount().SetValue(left);
    MoneyChangedSignal()(left, engine::SaturatingSub(0, amount));
    return true;
}

void ZanPlayerData::GiveMoney(int amount) {
    // Saturates: a stored count near the limit plus a reward stays at the limit.
    const int money = engine::SaturatingAdd(Money(), amount);
    MoneyAmount().SetValue(money);
    MoneyChangedSignal()(money, amount);
}

int ZanPlayerData::GetMonsterLevel(const std::string& name) {
    return PlayerMonsters().Read([&](const SavedIntDictionary& levels) {
        // A missing kind reads as -2, which keeps it distinct from one that is offered at -1; the
        // lookup adds no entry.
        auto it = levels.find(name);
        return it == levels.end() ? NotRecordedLevel : it->second;
    });
}

int ZanPlayerData::GetMonsterLevel(const ZanMonster& monster) { return GetMonsterLevel(monster.Name()); }

void ZanPlayerData::SetMonsterLevel(const std::string& name, int level) {
    // Works on a copy: nothing is stored until SetValue, and the entries of the other kinds go
    // back unchanged.
    SavedIntDictionary levels = PlayerMonsters().Value();
    levels[name] = level;
    PlayerMonsters().SetValue(levels);
}

bool ZanPlayerData::IsMonsterUnlocked(const ZanMonster& monster) { return GetMonsterLevel(monster) >= 0; }

bool ZanPlayerData::IsMonsterAvailableForUnlock(const ZanMonster& monster) {
    return GetMonsterLevel(monster) == UnlockableLevel;
}

MonsterUnlockStatus ZanPlayerData::GetMonsterUnlockStatus(const ZanMonster& monster) {
    const int code = GetMonsterLevel(monster);
    // Level 0 already counts as owned. Codes 3, -1 and -2 give Unlocked, Available and Locked; a
    // code below -2 also ends as Locked.
    if (code >= 0) return MonsterUnlockStatus::Unlocked;
    if (code == UnlockableLevel) return MonsterUnlockStatus::Available;
    return MonsterUnlockStatus::Locked;
}

// Overwrites whatever code was there: a kind owned at level 4 and granted at 0 drops to 0, so a
// caller that must keep levels checks first.
void ZanPlayerData::GrantMonster(const ZanMonster& monster, int level) {
    SetMonsterLevel(monster.Name(), level);
    MonsterUnlockedSignal()(monster);
}

void ZanPlayerData::MakeMonsterUnlockable(const ZanMonster& monster) { SetMonsterLevel(monster.Name(), UnlockableLevel); }

bool ZanPlayerData::IsPlayableMonster(const ZanMonster& monster) { return IsPlayableMonster(monster.Name()); }

bool ZanPlayerData::IsPlayableMonster(const std::string& name) {
    // Calling an empty std::function throws, so the source is tested before it is asked. It is
    // asked again on each call, and a null catalog makes the kind not playable.
    const MonsterCatalog* catalog = Catalog() ? Catalog()() : nullptr;
    return catalog && catalog->Contains(name);
}

void ZanPlayerData::SetPlayerCatalogSource(CatalogSource source) { Catalog() = std::move(source); }
