#pragma once
// ZanMonsterEffects: what a monster shows when it is summoned and leaves,
// when it strikes, is hit and is defeated, while it blocks and while its
// special attack charges. A component on the monster's root object, next to
// its ZanMonster; combat calls it through IMonsterEffects.
//
// Sequences, all on the game clock and bound to the monster's object:
// (times and distances are those of _tuning, the defaults given here)
//   enemy summon   scale 0 -> authored scale over 1 s (OutBack), summon effect
//   player summon  player summon effect; hidden 10 units below its place for
//                  0.25 s, then rises back over 1 s (linear): in place before
//                  the fight goes live (ZanFight::StartDelay after the
//                  summon), so it is never hit while still rising
//   desummon       desummon effect; 2 s later shrinks to 0 while turning
//                  720 degrees about up over 2 s (InBack); then hidden, the
//                  effect removed and the scale restored
//   defeat         defeat effect; shrinks to 0 over 0.4 s (InBack, overshoot
//                  1.5); then hidden and the scale restored
// Effects are free-standing scene objects; apart from the desummon effect,
// each effect template removes itself.
//
// The component is armed for one summon effect per enable.
#include <vector>

#include "game/combat/IMonsterEffects.h"
#include "game/combat/presentation/MonsterEffectsTuning.h"
#include "platform/content/ContentRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class ZanMonster;

class ZanMonsterEffects : public engine::Component, public IMonsterEffects {
public:
    // IMonsterEffects
    void OnSummoned() override;
    // The pop-in, for player and enemy alike: a stage has no ground to rise through.
    void OnShown() override;
    void OnDesummoned() override;
    void OnDefeated() override;
    void OnHit(float damage) override;
    void OnStrike(float damage) override;

    void PopInSummon();
    void SpawnDamageNumber(float damage, engine::Vec3 position);
    void Defence(bool on);        // the shield shows exactly while on
    void SpecialAttack(bool on);  // the special effect (if any) shows exactly while on
    bool IsSummoned() const { return _isSummoned; }

    // Each returns the new instance, or null when no template is given.
    // Without a location, the effects object's own transform is used.
    engine::SceneObject* SpawnEffect(const engine::TemplateRef& effect, const engine::SceneObject* location);
    engine::SceneObject* SpawnEffect(const std::vector<engine::TemplateRef>& effects,
                                     const engine::SceneObject* location);
    engine::SceneObject* SpawnEffect(const std::vector<engine::TemplateRef>& effects, engine::Vec3 position,
                                     engine::Quat rotation);
    engine::SceneObject* SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 position, engine::Quat rotation);

    // Authoring action: a child "HitPosition" at the centre of the first
    // shape below the monster, used as _hitPosition.
    void ResetHitPosition();

    // Authored settings.
    engine::Ref<ZanMonster> _parentMonster;  // filled from the same object when left empty
    engine::TemplateRef _defeatedEffects;
    engine::TemplateRef _hitEffects;
    std::vector<engine::TemplateRef> _strikeEffects;  // one at random per strike
    engine::TemplateRef _summonEffects;               // enemy summon
    engine::TemplateRef _playerSummonEffects;
    engine::TemplateRef _desummonEffects;
    engine::TemplateRef _damageNumberTemplate;  // optional
    engine::Ref<engine::SceneObject> _hitPosition;
    engine::Ref<engine::SceneObject> _strikePosition;       // optional
    engine::Ref<engine::SceneObject> _shield;               // shown while blocking
    engine::Ref<engine::SceneObject> _specialAttackEffect;  // optional; shown while a special charges
    engine::AssetRef<MonsterEffectsTuning> _tuning;         // the defaults when empty

    const MonsterEffectsTuning& Tuning() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec3 HitPoint() const;

    bool _isSummoned = false;
    engine::ScopedConnection _onDefence, _onSpecialCharging;
    double _lastNumberTime = -1e9;  // game seconds of the previous damage number
    int _numberSlot = 0;
};
