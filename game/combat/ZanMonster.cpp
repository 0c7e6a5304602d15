/*
 * Drives a monster through its duel: it takes a role and level, starts attacks, lands them,
 * absorbs hits and dies. SetAsPlayer or SetAsMonster has to come before Initialize or Activate,
 * because they pick the level table that fills health and attack records. An attack goes from
 * AttackTarget or AttackSpecialTarget through the animator, if there is one, to PerformAttack,
 * then into the target's GetAttackedBy, TakeDamage and Die. The target's death signal travels back
 * and clears the attacker's current target. The attacking and defending flags are shared by these
 * steps and decide which action may start.
 */
#include "game/combat/ZanMonster.h"

#include <map>
#include <sstream>

#include "game/combat/CombatAuthoring.h"
#include "game/combat/CombatHooks.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/FightGuide.h"
#include "game/combat/PlayerProgress.h"
#include "platform/content/Template.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

using engine::Log;

namespace {

// Stream formatting keeps log numbers short: 12.5 prints as "12.5", where std::to_string would
// give "12.500000".
std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

const char* Bool(bool b) { return b ? "True" : "False"; }

}  // namespace

// Both records exist from construction, so the queries and attack methods can dereference them
// without a null check, even before a level is applied.
ZanMonster::ZanMonster()
    : _normalAttack(std::make_shared<Attack>()), _specialAttack(std::make_shared<Attack>()) {
    _specialAttack->IsSpecial = true;
}

ZanMonster::~ZanMonster() = default;

const ZanMonster* ZanMonster::OfTemplate(const engine::TemplateRef& monsterTemplate) {
    if (!monsterTemplate) return nullptr;
    // Detached copies never join a scene, so no lifecycle runs on them.
    struct Prototype {
        // The map is keyed by raw address. Holding the template here stops that address from being
        // reused by a different template, which would then be handed the wrong prototype.
        std::shared_ptr<const engine::Template> source;  // keeps the key alive
        std::unique_ptr<engine::SceneObject> object;
    };
    static std::map<const engine::Template*, Prototype> prototypes;
    auto it = prototypes.find(monsterTemplate.Get());
    if (it == prototypes.end())
        it = prototypes.emplace(monsterTemplate.Get(), Prototype{monsterTemplate.Shared(), monsterTemplate->Build()})
                 .first;
    // A template without a monster keeps its map entry too, so it is not built again on the next
    // call; the answer is then null.
    return it->second.object ? it->second.object->GetComponent<ZanMonster>() : nullptr;
}

// Fixes the fallback name at creation, so a later rename of the object does not change the key
// used for saved progress. Prototypes from OfTemplate skip this step and rely on the fallback in
// Name().
void ZanMonster::OnCreate() {
    if (_name.empty()) _name = Object().Name();
}

// ------------------------------------------------------------------ queries

const std::string& ZanMonster::Name() const { return _name.empty() ? Object().Name() : _name; }

bool ZanMonster::IsUnlockable() const {
    if (IsPlayer()) return false;
    const PlayerProgress* progress = PlayerProgress::Required("IsUnlockable");
    // A negative saved level means the kind is not owned yet; level 0 already counts as owned.
    // Without a connected progress the answer is false.
    return progress && progress->IsPlayableMonster(Name()) && progress->MonsterLevel(Name()) < 0;
}

bool ZanMonster::AnyAttacksAvailable() const { return _normalAttack->IsAvailable() || _specialAttack->IsAvailable(); }

ZanMonsterLevel* ZanMonster::Level() const { return _isPlayer ? _playerLevels.get() : _npcLevels.get(); }

int ZanMonster::PlayerLevel() const {
    const PlayerProgress* progress = PlayerProgress::Required("PlayerLevel");
    return progress ? progress->MonsterLevel(Name()) : PlayerProgress::NotRecordedLevel;
}

int ZanMonster::UpgradeCost() const {
    ZanMonsterLevel* table = Level();
    return table && table->RowCount() > 0 ? table->UpgradeCost() : 0;
}

// Searches the children once and remembers the hit. The interface pointer cannot tell whether its
// component still exists, so the Ref to the host is tested instead: when the host is destroyed the
// Ref turns empty and the next call searches again. While none is found, each call repeats the
// search.
IMonsterAnimator* ZanMonster::Animator() const {
    if (!_animatorHost) {
        _animator = nullptr;
        for (engine::Component* c : GetComponentsInChildren<engine::Component>(true))
            if (auto* a = dynamic_cast<IMonsterAnimator*>(c)) {
                _animatorHost = c;
                _animator = a;
                break;
            }
    }
    return _animatorHost ? _animator : nullptr;
}

// Same caching as Animator(), but it looks only at this object's own components and skips those
// already destroyed.
IMonsterEffects* ZanMonster::Effects() const {
    if (!_effectsHost) {
        _effects = nullptr;
        for (auto& c : Object().Components())
            if (auto* e = dynamic_cast<IMonsterEffects*>(c.get()); e && !c->IsDestroyed()) {
                _effectsHost = c.get();
                _effects = e;
                break;
            }
    }
    return _effectsHost ? _effects : nullptr;
}

void ZanMonster::CombatLog(const std::string& text) const {
    if (_showAttackLogs) Log::Info(text, &Object());
}

// -------------------------------------------------------- roles and levels

void ZanMonster::SetAsPlayer() {
    _isPlayer = true;
    SetMonsterLevel(PlayerLevel(), true);
    // The guide is followed only after the level is applied, since its watcher may answer at once
    // and act on the special record that the level has just put in place.
    if (FightGuide::Current().Leads()) FollowGuideAsPlayer();
}

void ZanMonster::SetAsMonster(int enemyLevel) {
    _isPlayer = false;
    SetMonsterLevel(enemyLevel, false);
    if (FightGuide::Current().Leads()) FollowGuideAsEnemy();
}

// Both tables move to the level, but only the one for the current role is applied, so the role
// flag must be set first.
void ZanMonster::SetMonsterLevel(int level, bool silent) {
    if (_playerLevels) _playerLevels->SetLevel(level);
    if (_npcLevels) _npcLevels->SetLevel(level);
    if (ZanMonsterLevel* table = Level())
        ApplyMonsterLevel(*table, silent);
    else
        Log::Error(Name() + (_isPlayer ? " has no player level table" : " has no NPC level table"), &Object());
    _setup = true;
}

void ZanMonster::SetPlayerVisuals() { SetMonsterLevel(PlayerLevel(), true); }

void ZanMonster::LevelUp() {
    ZanMonsterLevel* table = Level();
    if (!table) return;
    // Saturating addition keeps the level at the integer maximum instead of overflowing. The value
    // is read back from the table afterwards, so what is saved is what the table accepted.
    table->SetLevel(engine::SaturatingAdd(table->Level(), 1));
    // Saved before the level is applied, so listeners to StatsChanged already find the new level
    // in the progress.
    if (PlayerProgress* progress = PlayerProgress::Required("LevelUp")) progress->SetMonsterLevel(Name(), table->Level());
    SetMonsterLevel(table->Level(), false);
}

void ZanMonster::ApplyMonsterLevel(ZanMonsterLevel& table, bool silent) {
    Log::Info("Setting monster " + Name() + " to level " + std::to_string(table.Level()), &Object());
    // Runs before the empty-table exit, so the upgraded parts follow the level even when there are
    // no rows. Level 0 hides them, level 1 shows them.
    EnableUpgradedVisuals(table.Level() > 0);
    if (table.RowCount() == 0) {
        Log::Error(Name() + ": level table has no rows; keeping the authored health and attacks", &Object());
        return;
    }
    const ZanMonsterLevel::LevelDetails& row = table.GetDetails(table.Level());
    _maxHP = row.MaxHP;
    // Applying a level also refills health to the row's maximum, so doing it in mid-fight heals
    // the monster.
    _currentHP = row.MaxHP;
    // A row may leave out an attack; the record in use then stays.
    if (row.NormalAttack) _normalAttack = row.NormalAttack;
    if (row.SpecialAttack) _specialAttack = row.SpecialAttack;
    // Set again on whichever record is now in use, because PerformAttack tells special from normal
    // by this flag alone.
    _specialAttack->IsSpecial = true;
    if (!silent) _statsChanged(*this);
}

void ZanMonster::EnableUpgradedVisuals(bool enable) {
    for (auto& part : _upgradeModels)
        if (part) part->SetActive(enable);
}

// -------------------------------------------------------------- fight life

void ZanMonster::Initialize(ZanMonster* target) {
    // Resets the monster for a duel: full health, no action under way and both cool-downs
    // triggered. Clearing the dying flag is what lets it die again. A null target keeps the
    // current one, which is how Activate calls it.
    _currentHP = _maxHP;
    if (target) Target(target);
    _attacking = _attackingSpecial = _defending = _dying = false;
    _normalAttack->TriggerCooldown();
    _specialAttack->TriggerCooldown();
    if (!_setup) Log::Error(Name() + " has not been set up as Player or Enemy!", &Object());
}

void ZanMonster::Activate() {
    _activated = true;
    Initialize(nullptr);
}

void ZanMonster::Deactivate() {
    _activated = false;
    // Only a survivor is desummoned; a dead monster has already raised its defeated hook in Die.
    if (IsAlive()) Desummon();
}

engine::HookCall ZanMonster::HookCallOf() {
    engine::HookCall call;
    call.owner = &Object();
    call.conditions["role"] = _isPlayer ? "player" : "enemy";
    return call;
}

void ZanMonster::Summon() {
    MonsterEvents::Raise(_events._onSummoned, _events._authored.onSummoned, HookCallOf());
    if (IMonsterEffects* fx = Effects()) fx->OnSummoned();
}

void ZanMonster::Desummon() {
    MonsterEvents::Raise(_events._onDesummoned, _events._authored.onDesummoned, HookCallOf());
    if (IMonsterEffects* fx = Effects()) fx->OnDesummoned();
}

// --------------------------------------------------------------- targeting

void ZanMonster::Target(ZanMonster* newTarget) {
    if (newTarget)
        CombatLog(Object().Name() + " switching target to " + newTarget->Object().Name());
    else
        CombatLog("Target was null for " + Object().Name());
    // The old target is released first, which also drops the listener on its death. Passing null
    // therefore just leaves the monster without a target.
    if (_currentTarget) ReleaseTarget();
    _currentTarget = newTarget;
    if (newTarget) _targetDied = newTarget->Died().Add([this](ZanMonster& t) { OnTargetDeath(t); });
}

void ZanMonster::OnTargetDeath(ZanMonster&) {
    _targetDied.Disconnect();
    ReleaseTarget();
}

void ZanMonster::ReleaseTarget() {
    CombatLog(Object().Name() + " releasing current target");
    // The old target's death must not clear a target chosen after it.
    _targetDied.Disconnect();
    _currentTarget.Reset();
}

ZanMonster* ZanMonster::FindTarget() const {
    for (ZanMonster* m : engine::FindComponents<ZanMonster>())
        if (m != this) return m;
    return nullptr;
}

// ----------------------------------------------------------------- attacks

void ZanMonster::AttackTarget(ZanMonster* target) {
    // A normal attack waits for a running attack of either kind, while a special may start during
    // a normal one.
    if (_attacking || _attackingSpecial || !target || !_normalAttack->IsAvailable()) return;
    // Set before the attack is handed on: without an animator PerformAttack runs inside this call
    // and clears the flag, and setting it afterwards would leave the monster attacking for good.
    _attacking = true;
    _defending = false;  // the block ends silently
    CombatLog(Object().Name() + " attacking " + target->Object().Name());
    // The hit may land much later. These Refs turn empty if either monster is destroyed meanwhile,
    // where raw pointers would dangle.
    engine::Ref<ZanMonster> targetRef(target);
    if (IMonsterAnimator* animator = Animator()) {
        engine::Ref<ZanMonster> self(this);
        animator->NormalAttack(_normalAttack->AttackSpeed, [self, targetRef] {
            // The record is read at the hit moment, so a level applied during the swing decides
            // which record lands.
            if (self) self->PerformAttack(self->_normalAttack, targetRef);
        });
    } else {
        PerformAttack(_normalAttack, targetRef);
    }
    // With no animator the hit, and perhaps the target's death, has already happened when
    // listeners hear of the attack.
    _performedAttack(*this, *_normalAttack);
}

void ZanMonster::AttackSpecialTarget(ZanMonster* target) {
    if (_attackingSpecial || !target || !_specialAttack->IsAvailable()) return;
    _attackingSpecial = true;
    _defending = false;
    MonsterEvents::Raise(_events._onSpecialAttackCharging, _events._authored.onSpecialAttackCharging, HookCallOf(), true);
    CombatLog(Object().Name() + " doing a special attack on " + target->Object().Name());
    engine::Ref<ZanMonster> targetRef(target);
    IMonsterAnimator* animator = Animator();
    // The camera is requested before the animation starts, so a hit that lands at once finds the
    // token it has to hide.
    if (animator && animator->HasSpecial())
        _specialAttack->SetCamToken(CombatHooks::ShowSpecialCamera(*this, *target));
    if (animator) {
        engine::Ref<ZanMonster> self(this);
        animator->SpecialAttack(_specialAttack->AttackSpeed, [self, targetRef] {
            if (self) self->PerformAttack(self->_specialAttack, targetRef);
        });
    } else {
        PerformAttack(_specialAttack, targetRef);
    }
    _performedAttackedSpecial(*this, *_specialAttack);
}

void ZanMonster::AttackAnyCurrentTarget() {
    if (_specialAttack->IsAvailable())
        AttackSpecialCurrentTarget();
    else if (_normalAttack->IsAvailable())
        AttackCurrentTarget();
}

void ZanMonster::PerformAttack(const std::shared_ptr<Attack>& attackRecord, const engine::Ref<ZanMonster>& target) {
    // Hold the record: a level applied by a listener may swap it meanwhile.
    std::shared_ptr<Attack> attack = attackRecord;
    // This tests the current target, while the damage goes to the monster passed in. A death
    // clears the current target, so a swing that outlasts its victim lands nothing.
    const bool hasTarget = HasTarget();
    const bool available = attack->IsAvailable();
    if (hasTarget && available) {
        attack->Perform(&Object());
        // A record with zero damage still counts as performed, but the target gets no hit event.
        if (attack->Damage > 0 && target) target->GetAttackedBy(*this, *attack);
        // A landed special ends its charging hook; a landed normal attack shortens the special's
        // cool-down, even if it dealt no damage.
        if (attack->IsSpecial)
            MonsterEvents::Raise(_events._onSpecialAttackCharging, _events._authored.onSpecialAttackCharging,
                                 HookCallOf(), false);
        else
            _specialAttack->ReduceCooldown(_specialAttack->CooldownReductionPerAttack);
    } else {
        CombatLog(Object().Name() + " tried attacking. Has target: " + Bool(hasTarget) +
                  ", attack available: " + Bool(available));
    }
    // From here on the steps also run for a failed attack; otherwise the camera would stay up and
    // the flags would block later attacks.
    attack->HideSpecialCam();
    if (IMonsterEffects* fx = Effects()) fx->OnStrike(attack->Damage);
    _attacking = false;
    _attackingSpecial = false;
}

// ------------------------------------------------------- defence and damage

void ZanMonster::Defend(bool on) {
    if (on) {
        // Raising the block drops an attack under way and its camera. Lowering it leaves the
        // attack flags alone.
        _attacking = false;
        _attackingSpecial = false;
        _specialAttack->HideSpecialCam();
    }
    _defending = on;
    MonsterEvents::Raise(_events._onDefence, _events._authored.onDefence, HookCallOf(), on);
    if (IMonsterAnimator* animator = Animator()) animator->Defend(on, 1.0f);
    CombatLog(Object().Name() + " defending: " + Bool(on));
}

float ZanMonster::GetAttackedBy(ZanMonster& attacker, Attack& attack) {
    float damage = attack.Damage;
    CombatLog(Object().Name() + " getting attacked by " + attacker.Object().Name() + " with damage " + Number(damage));
    // The hook receives true for an unblocked hit and false for a blocked one.
    MonsterEvents::Raise(_events._onHit, _events._authored.onHit, HookCallOf(), !_defending);
    _hitTaken(*this, attack);
    if (_defending) {
        CombatLog(Object().Name() + " defended!");
        // A hit of 20 on a blocking monster costs 5 health. The block is read after the hit
        // listeners ran, so one that changes it affects this hit.
        damage = damage * BlockFactor;
    }
    TakeDamage(damage);
    return damage;
}

void ZanMonster::TakeDamage(float damage) {
    // Health is not clamped: 10 health and 30 damage leave -20, and listeners see that value
    // before the death is handled.
    _currentHP -= damage;
    CombatLog(Object().Name() + " took " + Number(damage) + " damage, current HP: " + Number(_currentHP));
    _damageTaken(*this);
    _healthChanged(*this);
    if (_currentHP <= 0) {
        Die();
    } else {
        if (IMonsterEffects* fx = Effects()) fx->OnHit(damage);
        if (IMonsterAnimator* animator = Animator()) animator->TakeHit();
    }
}

void ZanMonster::Die() {
    if (_dying) return;
    // Set before the signals go out, so further damage dealt by a listener cannot raise a second
    // death.
    _dying = true;
    Log::Info(Object().Name() + " freaking DIES \u2620\uFE0F\u2620\uFE0F\u2620\uFE0F", &Object());
    _died(*this);
    MonsterEvents::Raise(_events._onDefeated, _events._authored.onDefeated, HookCallOf());
    if (IMonsterEffects* fx = Effects()) fx->OnDefeated();
}

void ZanMonster::SetNormalAttack(std::shared_ptr<Attack> attack) {
    if (attack) _normalAttack = std::move(attack);
}

void ZanMonster::SetSpecialAttack(std::shared_ptr<Attack> attack) {
    if (!attack) return;
    _specialAttack = std::move(attack);
    _specialAttack->IsSpecial = true;
}

void ZanMonster::SetMaxHP(float hp) {
    _maxHP = hp;
    // Also refills health, without raising an event.
    _currentHP = hp;
}

// ------------------------------------------------------------- fight guide

void ZanMonster::FollowGuideAsPlayer() {
    // The first time the guide offers the special attack, it is made ready;
    // starting it is reported.
    auto done = std::make_shared<bool>(false);
    engine::Ref<ZanMonster> self(this);
    _guideWatch = FightGuide::Current().Watch([self, done](const FightGuide::Answers& answers) {
        // Answers can arrive repeatedly, so the shared flag limits this to the first offer, and
        // the Ref covers a monster that is already gone.
        if (!self || *done || !answers.offersSpecial) return;
        *done = true;
        ZanMonster& m = *self;
        m._specialAttack->MakeAvailable();
        m._attacking = false;
        m._guideSpecialStarted = m._performedAttackedSpecial.Add([&m](ZanMonster&, Attack&) {
            // Disconnects before reporting, so only the first special start is told to the guide.
            m._guideSpecialStarted.Disconnect();
            FightGuide::Current().Report(FightGuide::Moment::PlayerSpecialStarted);
        });
        m._guideWatch.Dispose();
    });
    // Delivered at once inside Watch: the handle only exists now.
    if (*done) _guideWatch.Dispose();
}

void ZanMonster::FollowGuideAsEnemy() {
    // Once the guide asks for it, the first special hit defeats the enemy
    // whatever its health.
    engine::Ref<ZanMonster> self(this);
    _guideWatch = FightGuide::Current().Watch([self](const FightGuide::Answers& answers) {
        if (!self || !answers.finishingSpecial) return;
        ZanMonster& m = *self;
        // Repeated answers must not add a second listener or report again. The connection is
        // stored before the report below, so an answer triggered by that report stops here too.
        if (m._finishingHit.Connected()) return;
        m._finishingHit = m._hitTaken.Add([&m](ZanMonster&, Attack& attack) {
            if (!attack.IsSpecial) return;
            // The watch ends first; once the hit listener is disconnected, a further answer would
            // arm it again.
            m._guideWatch.Dispose();
            m._finishingHit.Disconnect();
            // Removes exactly the remaining health. The ordinary damage still follows in
            // GetAttackedBy: at 80 health, an unblocked special of 30 takes 80, the enemy dies at
            // 0, and the 30 then brings it to -30 without a second death.
            m.TakeDamage(m._currentHP);
        });
        FightGuide::Current().Report(FightGuide::Moment::FinishingBlowArmed);
    });
}

// ------------------------------------------------------------------ content

std::string ZanMonster::PatternProblem(const std::string& pattern) {
    // Reports the first foreign character only: "AFX" gives "'X' is not a sign (the signs are
    // AFI)". An empty pattern passes.
    for (const char c : pattern) {
        if (PatternSigns.find(c) == std::string_view::npos)
            return "'" + std::string(1, c) + "' is not a sign (the signs are " + std::string(PatternSigns) + ")";
    }
    return {};
}

// Delegated because the authored fields are private and CombatAuthoring is the friend allowed to
// write them.
void RegisterZanMonsterTypes() { CombatAuthoring::RegisterMonsterFields(); }
