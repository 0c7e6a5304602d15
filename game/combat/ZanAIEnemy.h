#pragma once
// ZanAIEnemy: the enemy's decisions. Every _tickInterval seconds of game time,
// while its monster is activated, it attacks when it can (the special attack
// first) and otherwise keeps its guard down. During the first-run tutorial it
// stays idle until the player's first hit has landed, reports its own first
// attack and the player's first hit to the tutorial, and blocks while close to
// defeat in the defend and pre-special steps. Outside the tutorial it never
// blocks.
//
// Sits on the enemy monster's object; the fight adds one with the defaults
// when an enemy template has none.
#include "platform/reactive/Subscription.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZanMonster;
enum class FtueState : int;

class ZanAIEnemy : public engine::Component {
public:
    engine::Ref<ZanMonster> _monster;  // the monster on the same object; filled on the first frame when empty
    float _tickInterval = 0.8f;        // seconds between two decisions

    bool IsActive() const { return _active; }
    double NextTick() const { return _nextTick; }

    // One decision at game time `t`.
    void Tick(double t);


protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FTUEStateChanged(FtueState state);
    void FTUEMonsterAttacked();
    void FTUEHitTaken();

    double _nextTick = -1;  // game time after which the next decision comes
    bool _active = true;    // decisions allowed (off during the first tutorial steps)
    engine::Subscription _ftueListener;
    engine::ScopedConnection _attackedListener;
    engine::ScopedConnection _hitListener;
};
