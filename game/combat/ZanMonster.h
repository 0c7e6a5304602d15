#pragma once
// ZanMonster: one fighting monster, a component on a monster template. The
// fight makes one copy per fight for the enemy and one for the summoned
// player monster.
//
// Combat in short: an attack starts (the animator plays it) and lands at its
// hit moment; its cool-down starts when it lands. A blocking target takes
// BlockFactor of the damage. Every landed normal attack shortens the special
// attack's remaining cool-down by the special record's reduction share. The
// first time health reaches 0 or less the monster dies, once.
//
// Events are per monster, raised synchronously to listeners in the order they
// connected. All times are on the game clock.
//
// Sections: queries, roles and levels, fight life, targeting, attacks,
// defence and damage, events; the authored settings are private, read through
// the queries and written only by content (CombatAuthoring).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/IMonsterAnimator.h"
#include "game/combat/IMonsterEffects.h"
#include "game/combat/MonsterEvents.h"
#include "game/combat/ZanMonsterAttack.h"
#include "game/combat/ZanMonsterLevel.h"
#include "platform/locale/LocalText.h"
#include "platform/reactive/Subscription.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZanMonster : public engine::Component {
public:
    using Attack = ZanMonsterAttack;
    static constexpr float BlockFactor = 0.25f;  // share of the damage a blocking monster takes

    ZanMonster();
    ~ZanMonster() override;

    // The monster of a template, for reading its authored settings (name,
    // pattern, pictures, tables) without placing a copy in a scene. Built once
    // per template and kept for the process; null when the template carries
    // no monster.
    static const ZanMonster* OfTemplate(const engine::TemplateRef& monsterTemplate);

    // ---------------------------------------------------------- queries
    bool IsAlive() const { return _currentHP > 0; }
    float CurrentHP() const { return _currentHP; }  // may go below 0
    bool IsPlayer() const { return _isPlayer; }
    // An enemy of a kind the player can own but does not own yet (PlayerProgress).
    bool IsUnlockable() const;
    bool HasTarget() const { return static_cast<bool>(_currentTarget); }
    bool Activated() const { return _activated; }
    bool AnyAttacksAvailable() const;
    bool AttackingAny() const { return _attacking || _attackingSpecial; }
    bool Attacking() const { return _attacking; }
    bool AttackingSpecial() const { return _attackingSpecial; }
    bool Defending() const { return _defending; }
    bool Dying() const { return _dying; }
    bool IsSetUp() const { return _setup; }
    // The table of the current role (player table for the player, else NPC table).
    ZanMonsterLevel* Level() const;
    int PlayerLevel() const;  // the saved level code of this kind, from the connected PlayerProgress
    int UpgradeCost() const;

    float MaxHP() const { return _maxHP; }
    // The authored level tables (the player's is absent for kinds the player cannot own).
    const std::shared_ptr<ZanMonsterLevel>& PlayerLevels() const { return _playerLevels; }
    const std::shared_ptr<ZanMonsterLevel>& NpcLevels() const { return _npcLevels; }
    // Parts shown from level index 1 up.
    const std::vector<engine::Ref<engine::SceneObject>>& UpgradeModels() const { return _upgradeModels; }
    bool ShowsAttackLogs() const { return _showAttackLogs; }
    // The kind's identity; the object's name while none is authored.
    const std::string& Name() const;
    // The kind's name as the player reads it: the text "monster.<Name>"
    // (the kind's own name where no table has one, logged once).
    engine::LocalText ShownName() const { return ShownNameOf(Name()); }
    static engine::LocalText ShownNameOf(const std::string& kind) { return engine::LocalText::Or("monster." + kind, kind); }
    const std::string& Pattern() const { return _pattern; }
    const std::string& Sprite() const { return _sprite; }
    const std::string& CardSprite() const { return _cardSprite.empty() ? _sprite : _cardSprite; }
    Attack& NormalAttack() const { return *_normalAttack; }
    Attack& SpecialAttack() const { return *_specialAttack; }
    const std::shared_ptr<Attack>& NormalAttackRecord() const { return _normalAttack; }
    const std::shared_ptr<Attack>& SpecialAttackRecord() const { return _specialAttack; }
    ZanMonster* CurrentTarget() const { return _currentTarget.Get(); }
    MonsterEvents& Events() { return _events; }
    IMonsterAnimator* Animator() const;
    IMonsterEffects* Effects() const;

    // ------------------------------------------------- roles and levels
    // Role player; applies the saved level silently.
    void SetAsPlayer();
    // Role enemy; applies `enemyLevel` from the NPC table, not silently.
    void SetAsMonster(int enemyLevel);
    // Sets both tables' current level and applies the role's table.
    void SetMonsterLevel(int level, bool silent);
    void SetPlayerVisuals();
    // One level up on the role's table, saved as this kind's level code.
    void LevelUp();
    void ApplyMonsterLevel(ZanMonsterLevel& table, bool silent);
    void EnableUpgradedVisuals(bool enable);

    // ------------------------------------------------------- fight life
    void Initialize(ZanMonster* target);
    void Activate();
    void Deactivate();
    void Summon();
    void Desummon();

    // -------------------------------------------------------- targeting
    void Target(ZanMonster* newTarget);
    void ReleaseTarget();
    // The first monster of the open scenes other than this one, or null.
    ZanMonster* FindTarget() const;

    // ---------------------------------------------------------- attacks
    void AttackTarget(ZanMonster* target);
    void AttackCurrentTarget() { AttackTarget(CurrentTarget()); }
    void AttackSpecialTarget(ZanMonster* target);
    void AttackSpecialCurrentTarget() { AttackSpecialTarget(CurrentTarget()); }
    // The special attack if available, else the normal one if available.
    void AttackAnyCurrentTarget();
    // The share of their speed the attacks this monster starts play at from
    // now on (its AI sets it from the fight's guide); 1 as authored.
    void SetAttackPace(double pace) { _attackPace = pace > 0 ? pace : 1; }
    double AttackPace() const { return _attackPace; }

    // ----------------------------------------------- defence and damage
    void Defend(bool on);
    // Receives a hit; returns the damage applied.
    float GetAttackedBy(ZanMonster& attacker, Attack& attack);
    void TakeDamage(float damage);
    void Die();

    void SetNormalAttack(std::shared_ptr<Attack> attack);
    void SetSpecialAttack(std::shared_ptr<Attack> attack);
    void SetMaxHP(float hp);
    void OnStatsChanged() { _statsChanged(*this); }

    // ----------------------------------------------------------- events
    engine::Event<ZanMonster&, Attack&>& HitTaken() { return _hitTaken; }  // before damage
    engine::Event<ZanMonster&>& DamageTaken() { return _damageTaken; }
    engine::Event<ZanMonster&, Attack&>& PerformedAttack() { return _performedAttack; }  // at start
    engine::Event<ZanMonster&, Attack&>& PerformedAttackedSpecial() { return _performedAttackedSpecial; }
    engine::Event<ZanMonster&>& Died() { return _died; }  // once
    engine::Event<ZanMonster&>& HealthChanged() { return _healthChanged; }
    engine::Event<ZanMonster&>& StatsChanged() { return _statsChanged; }

    // The signs a pattern is spelled with.
    static constexpr std::string_view PatternSigns = "AFI";
    // Empty when `pattern` can be spelled (or is empty), else why not.
    static std::string PatternProblem(const std::string& pattern);

protected:
    void OnCreate() override;

private:
    // Content documents write the authored settings through it; so do test
    // fixtures that author a monster in code.
    friend struct CombatAuthoring;

    // Authored settings (CombatAuthoring registers them for content).
    MonsterEvents _events;
    std::string _name;
    std::string _pattern;      // summoning signs 'A', 'F', 'I'
    std::string _sprite;       // portrait picture (content path)
    std::string _cardSprite;   // roster card picture; falls back to _sprite
    std::shared_ptr<ZanMonsterLevel> _playerLevels;  // absent for kinds the player cannot own
    std::shared_ptr<ZanMonsterLevel> _npcLevels;     // required
    float _maxHP = 100;
    std::shared_ptr<Attack> _normalAttack;
    std::shared_ptr<Attack> _specialAttack;
    bool _showAttackLogs = false;
    std::vector<engine::Ref<engine::SceneObject>> _upgradeModels;

    void PerformAttack(const std::shared_ptr<Attack>& attack, const engine::Ref<ZanMonster>& target);
    void OnTargetDeath(ZanMonster& target);
    // What the fight's guide asks of this monster (FightGuide).
    void FollowGuideAsPlayer();
    void FollowGuideAsEnemy();
    // The owner and role that a raised hook hands its authored actions.
    engine::HookCall HookCallOf();
    void CombatLog(const std::string& text) const;

    engine::Ref<ZanMonster> _currentTarget;
    engine::ScopedConnection _targetDied;
    bool _attacking = false;
    bool _attackingSpecial = false;
    double _attackPace = 1;
    bool _defending = false;
    bool _activated = false;
    bool _dying = false;
    bool _isPlayer = false;
    bool _setup = false;
    float _currentHP = 0;

    // Following the fight's guide.
    engine::Subscription _guideWatch;
    engine::ScopedConnection _guideSpecialStarted;
    engine::ScopedConnection _finishingHit;

    // Presentation found on demand (children / same object).
    mutable engine::Ref<engine::Component> _animatorHost;
    mutable IMonsterAnimator* _animator = nullptr;
    mutable engine::Ref<engine::Component> _effectsHost;
    mutable IMonsterEffects* _effects = nullptr;

    engine::Signal<ZanMonster&, Attack&> _hitTaken;
    engine::Signal<ZanMonster&> _damageTaken;
    engine::Signal<ZanMonster&, Attack&> _performedAttack;
    engine::Signal<ZanMonster&, Attack&> _performedAttackedSpecial;
    engine::Signal<ZanMonster&> _died;
    engine::Signal<ZanMonster&> _healthChanged;
    engine::Signal<ZanMonster&> _statsChanged;
};
