/*
 * Gives content and code a way to fill in monsters, their level tables and their attacks. The
 * small setters write members of an existing object directly and check nothing, whereas the
 * registration binds content keys to those members together with the ranges that values must keep.
 * A limit that matters to a fight thus holds for values read from content, while callers of the
 * setters must keep to it themselves.
 */
#include "game/combat/CombatAuthoring.h"

#include <string>
#include <utility>

#include "game/combat/ZanMonster.h"
#include "platform/content/HookActions.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/SceneObject.h"

// Rows are appended, so they stand in the table in the order of the calls.
void CombatAuthoring::AddRow(ZanMonsterLevel& table, ZanMonsterLevel::LevelDetails row) {
    table._levelDetails.push_back(std::move(row));
}

// Both parameters have the same type, so swapped arguments would compile: the enemy's table comes
// first, the player's second. A table given to two monsters is shared, and a row added to it later
// shows up for both.
void CombatAuthoring::SetLevelTables(ZanMonster& monster, std::shared_ptr<ZanMonsterLevel> npc,
                                     std::shared_ptr<ZanMonsterLevel> player) {
    monster._npcLevels = std::move(npc);
    monster._playerLevels = std::move(player);
}

void CombatAuthoring::SetShowAttackLogs(ZanMonster& monster, bool show) { monster._showAttackLogs = show; }

// Adds to the parts already there, unlike the setters above, which replace.
void CombatAuthoring::AddUpgradeModel(ZanMonster& monster, engine::Ref<engine::SceneObject> part) {
    monster._upgradeModels.push_back(std::move(part));
}

void CombatAuthoring::RegisterMonsterFields() {
    // Negative damage would heal, a negative cool-down or health would break
    // the fight's timing and its end; an attack of speed 0 never lands.
    using engine::FieldRange;
    // The strings here and below are the keys content uses, so renaming one cuts off the content
    // written with it.
    engine::RegisterRecord<ZanMonsterAttack>("ZanMonster.Attack")
        .Custom("OnPerformed",
                [](ZanMonsterAttack& a, const engine::ContentJson& j, engine::ReadContext& ctx) {
                    // Read by hand because the actions need the attack's own hook site as well as
                    // the JSON.
                    a.OnPerformedActions = engine::HookActions::Read(j, ctx, ZanMonsterAttack::Site());
                })
        .Field("IsSpecial", &ZanMonsterAttack::IsSpecial)
        .Field("Damage", &ZanMonsterAttack::Damage, FieldRange::AtLeast(0))
        .Field("Cooldown", &ZanMonsterAttack::Cooldown, FieldRange::AtLeast(0))
        // A share of the cool-down: the design clamps it into 0..1 where it is used.
        .ClampedField("CooldownReductionPerAttack", &ZanMonsterAttack::CooldownReductionPerAttack,
                      FieldRange::Between(0, 1))
        .Field("AttackSpeed", &ZanMonsterAttack::AttackSpeed, FieldRange::Above(0));
    // Health must be above 0, but an upgrade cost of exactly 0 is accepted.
    engine::RegisterRecord<ZanMonsterLevel::LevelDetails>("ZanMonsterLevel.LevelDetails")
        .Field("MaxHP", &ZanMonsterLevel::LevelDetails::MaxHP, FieldRange::Above(0))
        .Field("NormalAttack", &ZanMonsterLevel::LevelDetails::NormalAttack)
        .Field("SpecialAttack", &ZanMonsterLevel::LevelDetails::SpecialAttack)
        .Field("UpgradeCost", &ZanMonsterLevel::LevelDetails::UpgradeCost, FieldRange::AtLeast(0));
    engine::RegisterRecord<ZanMonsterLevel>("ZanMonsterLevel")
        .Field("_levelDetails", &ZanMonsterLevel::_levelDetails)
        .Field("_level", &ZanMonsterLevel::_level);
    RegisterMonsterEventsTypes();
    engine::RegisterComponent<ZanMonster>("ZanMonster")
        .Field("_events", &ZanMonster::_events)
        .Field("_name", &ZanMonster::_name)
        .Custom("_pattern",
                [](ZanMonster& m, const engine::ContentJson& j, engine::ReadContext& ctx) {
                    // A pattern no sign sequence spells would leave the summon waiting for ever.
                    std::string pattern;
                    // Read into a local first, so that the check comes before the monster's own
                    // pattern is touched.
                    engine::ReadValue(pattern, j, ctx);
                    // An empty answer means the pattern can be summoned; otherwise the answer is
                    // the reason, passed on in the message along with the pattern.
                    if (std::string problem = ZanMonster::PatternProblem(pattern); !problem.empty())
                        ctx.Fail("pattern \"" + pattern + "\" cannot be summoned: " + problem);
                    m._pattern = pattern;
                })
        .Field("_sprite", &ZanMonster::_sprite)
        .Field("_cardSprite", &ZanMonster::_cardSprite)
        .Field("_playerLevels", &ZanMonster::_playerLevels)
        .Field("_npcLevels", &ZanMonster::_npcLevels)
        .Field("_maxHP", &ZanMonster::_maxHP, FieldRange::Above(0))
        .Field("_normalAttack", &ZanMonster::_normalAttack)
        .Field("_specialAttack", &ZanMonster::_specialAttack)
        .Field("_showAttackLogs", &ZanMonster::_showAttackLogs)
        .Field("_upgradeModels", &ZanMonster::_upgradeModels);
}
