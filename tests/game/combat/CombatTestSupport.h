/*
 * Lets combat tests build monsters without content files and see what the monsters ask of their
 * animation and effects. MakeMonster ties the helpers together: it takes tables from MakeTable,
 * whose attacks come from MakeAttack, and returns a monster that still needs a role. The fakes are
 * components a test adds to the monster or to a child of it. They write each call as a string in
 * order, and FakeAnimator also keeps an attack from landing until the test calls Hit.
 */
#pragma once
// Stand-ins for the systems combat calls into (animation, effects, the
// fight guide) and helpers that build monsters in code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/combat/FakeGuide.h"
#include "game/combat/CombatAuthoring.h"
#include "game/combat/IMonsterAnimator.h"
#include "game/combat/IMonsterEffects.h"
#include "game/combat/ZanMonster.h"
#include "game/combat/ZanMonsterLevel.h"
#include "platform/core/SceneObject.h"

namespace combat_test {

// Holds one pending hit callback, as the real animator does.
struct FakeAnimator : engine::Component, IMonsterAnimator {
    std::vector<std::string> calls;
    // There is one slot: an attack started before Hit replaces the waiting callback, and the
    // earlier one never lands.
    std::function<void()> pending;
    bool hasSpecial = false;
    void NormalAttack(float speed, std::function<void()> hit) override {
        // std::to_string writes a float with six decimals, so speed 1 is logged as
        // "normal:1.000000".
        calls.push_back("normal:" + std::to_string(speed));
        pending = std::move(hit);
    }
    void SpecialAttack(float speed, std::function<void()> hit) override {
        calls.push_back("special:" + std::to_string(speed));
        pending = std::move(hit);
    }
    bool HasSpecial() const override { return hasSpecial; }
    void Defend(bool on, float) override { calls.push_back(on ? "defend:on" : "defend:off"); }
    void TakeHit() override { calls.push_back("takeHit"); }
    // The hit moment of the animation.
    void Hit() {
        // The slot is emptied before the callback runs, so a callback that starts the next attack
        // can fill it again. A second Hit with nothing pending does nothing.
        if (auto p = std::exchange(pending, nullptr)) p();
    }
};

struct FakeEffects : engine::Component, IMonsterEffects {
    std::vector<std::string> calls;
    void OnSummoned() override { calls.push_back("summoned"); }
    void OnDesummoned() override { calls.push_back("desummoned"); }
    void OnDefeated() override { calls.push_back("defeated"); }
    // The amount is cut to a whole number, not rounded: 19.9 is logged as "hit:19".
    void OnHit(float d) override { calls.push_back("hit:" + std::to_string(static_cast<int>(d))); }
    void OnStrike(float) override { calls.push_back("strike"); }
};

// Tests fill this by position, so the order of the fields matters: {5, 1, 0, 1} is 5 damage, 1 s
// cool-down, no reduction, speed 1.
struct AttackSpec {
    float damage = 20, cooldown = 1, reduction = 0, speed = 1;
};

inline std::shared_ptr<ZanMonsterAttack> MakeAttack(AttackSpec s) {
    auto a = std::make_shared<ZanMonsterAttack>();
    a->Damage = s.damage;
    a->Cooldown = s.cooldown;
    a->CooldownReductionPerAttack = s.reduction;
    a->AttackSpeed = s.speed;
    return a;
}

// A table with one row per entry of `hp`, every row with the same attacks.
inline std::shared_ptr<ZanMonsterLevel> MakeTable(std::vector<float> hp, AttackSpec normal = {},
                                                  AttackSpec special = {40, 8, 0.25f, 1}) {
    auto t = std::make_shared<ZanMonsterLevel>();
    for (std::size_t i = 0; i < hp.size(); ++i) {
        ZanMonsterLevel::LevelDetails row;
        row.MaxHP = hp[i];
        // Each row gets attack objects of its own, so changing one row's attack leaves the others
        // alone.
        row.NormalAttack = MakeAttack(normal);
        row.SpecialAttack = MakeAttack(special);
        // The cost grows with the row: 10, 20, 30 and so on.
        row.UpgradeCost = 10 * static_cast<int>(i + 1);
        CombatAuthoring::AddRow(*t, row);
    }
    return t;
}

// The monster's object belongs to the scene and the reference does not own it. Without a player
// table a null one is set, which suits monsters that only play the enemy.
inline ZanMonster& MakeMonster(const std::string& name, std::shared_ptr<ZanMonsterLevel> npc,
                               std::shared_ptr<ZanMonsterLevel> player = nullptr) {
    auto& o = engine::SceneObject::Create(name);
    auto& m = o.AddComponent<ZanMonster>();
    CombatAuthoring::SetLevelTables(m, std::move(npc), std::move(player));
    return m;
}

}  // namespace combat_test
