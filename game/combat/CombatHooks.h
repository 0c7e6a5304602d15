#pragma once
// CombatHooks: the calls combat makes into systems that present the fight
// (the special-attack camera) and into haptics. Each is empty until that
// system connects itself; combat works the same without them. The camera
// shakes of hits and specials are the monsters' authored hooks
// (MonsterEvents), bound in their templates.
//
// Events are raised by combat only; listeners connect and are called
// synchronously in the order they connected.
#include <functional>
#include <memory>

#include "platform/core/Event.h"

class ZanMonster;

// The haptic cues of a fight.
enum class FightHaptic {
    Summon,         // the summoned monster has entered
    EnemyDied,
    LightImpact,    // every attack tap, every defend press and release
    PlayerSpecial,  // every special-attack tap
};

// Held by a special attack record while its camera shows; opaque to combat.
using SpecialCamToken = std::shared_ptr<void>;

class CombatHooks {
public:
    static engine::Event<FightHaptic>& HapticCue();

    // The special-attack camera: shown for (attacker, victim) when a special
    // attack starts on a monster whose animator has a special animation; the
    // token comes back to Hide when the attack lands or is cut short.
    using ShowCamera = std::function<SpecialCamToken(const ZanMonster& attacker, const ZanMonster& victim)>;
    using HideCamera = std::function<void(const SpecialCamToken&)>;
    static void ConnectSpecialCamera(ShowCamera show, HideCamera hide);

private:
    friend class ZanMonster;
    friend class ZanMonsterAttack;
    friend class ZanFight;
    static void Haptic(FightHaptic cue);
    static SpecialCamToken ShowSpecialCamera(const ZanMonster& attacker, const ZanMonster& victim);
    static void HideSpecialCamera(const SpecialCamToken& token);
};
