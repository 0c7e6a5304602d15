#pragma once
// ZanMonsterLevel: an authored level table, one row per level index. Tables
// are shared assets (one object per content path), so the current level and
// the attack records of the rows are shared by every monster using the table.
#include <memory>
#include <string>
#include <vector>

#include "game/combat/ZanMonsterAttack.h"

class ZanMonsterLevel {
public:
    struct LevelDetails {
        float MaxHP = 100;
        std::shared_ptr<ZanMonsterAttack> NormalAttack = std::make_shared<ZanMonsterAttack>();
        std::shared_ptr<ZanMonsterAttack> SpecialAttack = std::make_shared<ZanMonsterAttack>();
        int UpgradeCost = 0;  // coins from this level to the next
    };

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    operator int() const { return _level; }
    // The player-facing level number: _level + 1.
    std::string ToString() const;

    // Row clamp(lvl, 0, rows - 1); the level itself is never clamped.
    const LevelDetails& GetDetails(int lvl) const;
    std::size_t RowCount() const { return _levelDetails.size(); }

    float MaxHP() const { return GetMaxHP(_level); }
    const std::shared_ptr<ZanMonsterAttack>& NormalAttack() const { return GetNormalAttack(_level); }
    const std::shared_ptr<ZanMonsterAttack>& SpecialAttack() const { return GetSpecialAttack(_level); }
    int UpgradeCost() const { return GetUpgradeCost(_level); }
    float GetMaxHP(int l) const { return GetDetails(l).MaxHP; }
    const std::shared_ptr<ZanMonsterAttack>& GetNormalAttack(int l) const { return GetDetails(l).NormalAttack; }
    const std::shared_ptr<ZanMonsterAttack>& GetSpecialAttack(int l) const { return GetDetails(l).SpecialAttack; }
    int GetUpgradeCost(int l) const { return GetDetails(l).UpgradeCost; }
    bool IsMax() const { return _level >= static_cast<int>(_levelDetails.size()) - 1; }

    // Authoring-time hook.
    void LevelChanged(int value) { _level = value; }

private:
    friend struct CombatAuthoring;  // content documents and code-authoring fixtures

    std::vector<LevelDetails> _levelDetails;  // index = level index; at least one row
    int _level = 0;                           // current level index (run-time)
};
