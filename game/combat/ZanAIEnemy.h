#pragma once
// ZanAIEnemy: the enemy's decisions. Every _tickInterval seconds of game time,
// while its monster is activated and the fight's guide lets the enemy act, it
// attacks when it can (the special attack first) and otherwise keeps its
// guard down. When the guide asks for it, it blocks instead while close to
// defeat; it never blocks otherwise. It reports its monster's attacks and
// hurts to the guide (FightGuide), and a hurt may hold its next decision.
//
// Sits on the enemy monster's object; the fight adds one with the defaults
// when an enemy template has none.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class ZanMonster;

class ZanAIEnemy : public engine::Component {
public:
    engine::Ref<ZanMonster> _monster;  // the monster on the same object; filled on the first frame when empty
    float _tickInterval = 0.8f;        // seconds between two decisions

    // Decisions are allowed now (the guide may hold them back).
    bool IsActive() const;
    double NextTick() const { return _nextTick; }

    // One decision at game time `t`.
    void Tick(double t);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnHurt();

    double _nextTick = -1;  // game time after which the next decision comes
    engine::ScopedConnection _attackedListener;
    engine::ScopedConnection _hurtListener;
};
